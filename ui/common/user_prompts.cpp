/*
 * Each entry point first checks its test hook, held in a function-local static. When a hook is
 * set, it gives the answer and nothing is shown. Otherwise ShowMessage runs a modal QMessageBox,
 * OpenWithShell hands local files to xdg-open or passes the address to the desktop service, and
 * ChooseFile runs a Qt file dialog.
 */
#include "ui/common/user_prompts.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>

namespace corvane {

namespace {

std::function<MsgAnswer(const MessageRequest&)>& Responder() {
  static std::function<MsgAnswer(const MessageRequest&)> responder;
  return responder;
}

std::function<bool(const QUrl&)>& Opener() {
  static std::function<bool(const QUrl&)> opener;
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
    // MsgIcon::None, and any value not listed, shows no icon.
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

MsgAnswer ShowMessage(const MessageRequest& request) {
  if (Responder()) return Responder()(request);
  QString text = request.text;
  // Callers separate lines with '\r'; QMessageBox needs '\n'.
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const auto buttons = request.buttons == MsgButtons::YesNo      ? QMessageBox::Yes | QMessageBox::No
                       : request.buttons == MsgButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                                 : QMessageBox::Ok;
  QMessageBox box(QtIcon(request.icon), request.caption, text, buttons, request.owner);
  QCheckBox* check = nullptr;
  // The check box needs both a caption and a place to write its state back; it is owned by the
  // box.
  if (!request.checkBoxText.isEmpty() && request.checked) {
    check = new QCheckBox(request.checkBoxText, &box);
    check->setChecked(*request.checked);
    box.setCheckBox(check);
  }
  const int answer = box.exec();
  // The state is written back after any way of closing, whichever button was pressed.
  if (check) *request.checked = check->isChecked();
  switch (request.buttons) {
    // A box with only OK answers Ok however it was closed.
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::OkCancel: return answer == QMessageBox::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    case MsgButtons::YesNo: break;
  }
  // For Yes/No, anything but Yes, including Esc, counts as No.
  return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

void ShowSimpleMessage(const QString& text, QWidget* owner) {
  ShowMessage({owner, kAppTitle, text, MsgIcon::None, MsgButtons::Ok});
}

void OpenWithShell(const QUrl& url, QObject* context, std::function<void()> failed) {
  if (Opener()) {
    if (!Opener()(url) && failed) failed();
    return;
  }
  // xdg-open says whether a program took the file; the desktop service
  // only says that xdg-open started. It is asked without waiting for it.
  if (url.isLocalFile() && failed && context) {
    auto* opener = new QProcess(context);
    // A crash or a nonzero exit counts as no program opening the file. The process belongs to
    // context, and the handler runs on context's thread.
    QObject::connect(opener, &QProcess::finished, context, [opener, failed](int code, QProcess::ExitStatus status) {
      if (status != QProcess::NormalExit || code != 0) failed();
      opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::errorOccurred, context, [opener, url, failed](QProcess::ProcessError error) {
      // finished is not emitted after a failed start, so this branch handles that case and frees
      // the process itself.
      if (error != QProcess::FailedToStart) return;
      if (!QDesktopServices::openUrl(url)) failed();  // no xdg-open: what the desktop service can do
      opener->deleteLater();
    });
    opener->start(QStringLiteral("xdg-open"), {url.toLocalFile()});
    return;
  }
  if (!QDesktopServices::openUrl(url) && failed) failed();
}

QString ChooseFile(const FileRequest& request) {
  if (Chooser()) return Chooser()(request);
  if (request.kind == FileDialogKind::Save) {
    QFileDialog dialog(request.owner, request.caption, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Cancelling, or closing with no file selected, gives the empty string that callers treat as a
    // cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
  }
  // The static open dialog also returns an empty string on cancel.
  return QFileDialog::getOpenFileName(request.owner, request.caption, request.folder, request.filter);
}

// An empty function makes the check in ChooseFile fail, so the real dialog comes back.
void SetFileChooser(std::function<QString(const FileRequest&)> chooser) { Chooser() = std::move(chooser); }

void SetMessageResponder(std::function<MsgAnswer(const MessageRequest&)> responder) {
  Responder() = std::move(responder);
}

void SetShellOpener(std::function<bool(const QUrl&)> opener) { Opener() = std::move(opener); }

}  // namespace corvane
