#pragma once
// "Diary": the practice diary, rich text with bold and italic, kept in
// "ZKUserLog.rtf" in the data folder. OK, Esc and the title bar's close all
// save; closing the program saves what changed. A change made to the file
// elsewhere is shown when nothing is typed here, and kept beside ours when
// both changed.
#include <QDialog>
#include <filesystem>
#include <memory>

#include "auxiliary/diary_file.h"
#include "auxiliary/rtf.h"

class QTextEdit;
class QToolButton;
class QPushButton;

namespace corvane {

class TfrmLogDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmLogDialog(QWidget* owner);

  // Writes the diary through a temporary file. On failure says why, keeps
  // the window's text and returns false.
  bool Save();
  // At the program's end: saves what changed; when the data folder cannot
  // take it, a copy goes to the home folder and the user is told where.
  // When neither can, the window stays with its text and the user is asked:
  // false when the program should not close.
  bool SaveOnExit();
  // Appends a plain paragraph at the end, as the date button does, and
  // saves; false, after saying why, when the save failed (the line stays).
  bool AppendLine(const QString& text);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Esc acts as OK
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void Load();
  void Show(const DiaryRead& read);
  void ReloadIfChangedOnDisk();
  std::string Rtf() const;  // the editor's text as the file holds it
  void ToolButton1Click();  // bold
  void ToolButton2Click();  // italic
  void ToolButton4Click();  // today's date as a new last paragraph
  void BitBtn1Click();      // OK: save and hide
  void ShowFormat();

  std::unique_ptr<DiaryFile> diaryFile_;  // none: the data folder could not be had
  bool locked_ = false;  // the file could not be read: nothing is written to it
  RtfDocument shape_;  // the file's tables and kept groups, for writing it back
  bool keepBadCopy_ = false;  // the file on disk could not be read: keep it before writing over it
  QTextEdit* RichEdit = nullptr;
  QToolButton* ToolButton1 = nullptr;
  QToolButton* ToolButton2 = nullptr;
  QToolButton* ToolButton4 = nullptr;
  QPushButton* BitBtn1 = nullptr;
};

}  // namespace corvane
