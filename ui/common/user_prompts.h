#pragma once
// Message boxes and opening documents go through here, so that tests can
// answer the boxes and see what would have been opened.
#include <QString>
#include <QUrl>
#include <functional>

class QObject;
class QWidget;

namespace corvane {

enum class MsgIcon { None, Information, Warning, Error };
enum class MsgButtons { Ok, YesNo, OkCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
  MessageRequest(QWidget* owner, QString caption, QString text, MsgIcon icon, MsgButtons buttons,
                 QString checkBoxText = {}, bool* checked = nullptr)
      : owner(owner), caption(std::move(caption)), text(std::move(text)), icon(icon), buttons(buttons),
        checkBoxText(std::move(checkBoxText)), checked(checked) {}

  QWidget* owner = nullptr;
  QString caption;
  QString text;  // lines separated by '\r'
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::Ok;
  // A check box under the text ("Don't show me again"): shown when the text
  // is not empty; its state is read from and written back to *checked.
  QString checkBoxText;
  bool* checked = nullptr;
};

inline const QString kAppTitle = QStringLiteral("Corvane Metronome");

MsgAnswer ShowMessage(const MessageRequest& request);
// A plain message with the application's title and an OK button.
void ShowSimpleMessage(const QString& text, QWidget* owner = nullptr);

// Asks the desktop to open a file or a web address. When no program opens
// it, failed runs later on context's thread (failures are ignored without one).
void OpenWithShell(const QUrl& url, QObject* context = nullptr, std::function<void()> failed = {});

enum class FileDialogKind { Open, Save };
struct FileRequest {
  QWidget* owner = nullptr;
  FileDialogKind kind = FileDialogKind::Open;
  QString folder;      // where the dialog opens, or a proposed file for Save
  QString filter;      // "Name (*.a *.b)", entries separated by ";;"
  QString caption = {};
  QString defaultSuffix = {};  // Save: added to a name typed without one, before the overwrite question
};
// The chosen file, or empty when the user cancels.
QString ChooseFile(const FileRequest& request);

// Tests: answer message boxes and file dialogs and catch shell requests
// instead of showing them. An empty function restores the real behaviour.
void SetMessageResponder(std::function<MsgAnswer(const MessageRequest&)> responder);
void SetShellOpener(std::function<bool(const QUrl&)> opener);  // true: a program opened it
void SetFileChooser(std::function<QString(const FileRequest&)> chooser);

}  // namespace corvane
