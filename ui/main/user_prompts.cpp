/*
 * Shows message boxes, file dialogs and URLs through free functions. Each first checks a
 * replaceable handler set by SetMessageResponder, SetFileChooser or SetShellOpener, and uses Qt's
 * own dialogs or QDesktopServices only when no handler is set. The handlers are function-local
 * statics, so they exist at first use; setting an empty function restores the Qt behaviour.
 */
#include "ui/main/user_prompts.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace corvane {

namespace {

std::function<MsgAnswer(const MessageRequest&)>& Responder() {
  static std::function<MsgAnswer(const MessageRequest&)> responder;
  return responder;
}

std::function<void(const QUrl&)>& Opener() {
  static std::function<void(const QUrl&)> opener;
  return opener;
}

std::function<QString(const FileRequest&)>& Chooser() {
  static std::function<QString(const FileRequest&)> chooser;
  return chooser;
}

QMessageBox::Icon QtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    // Any other MsgIcon, such as None, shows no icon.
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

MsgAnswer ShowMessage(const MessageRequest& request) {
  if (Responder()) return Responder()(request);
  QString text = request.text;
  // Each carriage return becomes a newline, so "\r\n" gives two line breaks.
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const auto buttons = request.buttons == MsgButtons::YesNo      ? QMessageBox::Yes | QMessageBox::No
                       : request.buttons == MsgButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                                 : QMessageBox::Ok;
  QMessageBox box(QtIcon(request.icon), request.caption, text, buttons, request.owner);
  QCheckBox* check = nullptr;
  // A check box is added only when it has a caption and a place (request.checked) to write its
  // state back.
  if (!request.checkBoxText.isEmpty() && request.checked) {
    check = new QCheckBox(request.checkBoxText, &box);
    check->setChecked(*request.checked);
    box.setCheckBox(check);
  }
  const int answer = box.exec();
  // The check box's state is written back however the box was closed.
  if (check) *request.checked = check->isChecked();
  switch (request.buttons) {
    // An Ok-only box always reports Ok, even when closed with Escape.
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::OkCancel: return answer == QMessageBox::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    case MsgButtons::YesNo: break;
  }
  // For YesNo, any answer but Yes, including closing the box, counts as No.
  return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

void ShowSimpleMessage(const QString& text, QWidget* owner) {
  ShowMessage({owner, kAppTitle, text, MsgIcon::None, MsgButtons::Ok});
}

void OpenWithShell(const QUrl& url) {
  if (Opener()) {
    Opener()(url);
    return;
  }
  QDesktopServices::openUrl(url);
}

QString ChooseFile(const FileRequest& request) {
  if (Chooser()) return Chooser()(request);
  if (request.kind == FileDialogKind::Save) {
    QFileDialog dialog(request.owner, request.caption, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Cancelling, or accepting with no file selected, returns an empty string, as a cancelled open
    // dialog does.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
  }
  return QFileDialog::getOpenFileName(request.owner, request.caption, request.folder, request.filter);
}

void SetFileChooser(std::function<QString(const FileRequest&)> chooser) { Chooser() = std::move(chooser); }

void SetMessageResponder(std::function<MsgAnswer(const MessageRequest&)> responder) {
  Responder() = std::move(responder);
}

void SetShellOpener(std::function<void(const QUrl&)> opener) { Opener() = std::move(opener); }

}  // namespace corvane
