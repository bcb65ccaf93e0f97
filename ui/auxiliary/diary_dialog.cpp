/*
 * Shows and edits the diary file in a rich-text editor with bold, italic and add-date buttons. The
 * constructor builds the controls and then loads the file through DiaryFile. Show puts each read
 * into the editor and sets the state that Save consults: whether the file could not be read at all
 * (then nothing is written), whether an unreadable file must first be moved aside, and shape_ from
 * the last good read. OK, Esc and the title bar's close all go through Save, and the window stays
 * open when it fails. Showing the window, activating it and appending a line each reload the text
 * first if the file changed on disk and nothing has been typed.
 */
#include "ui/auxiliary/diary_dialog.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <system_error>

#include "base/app_paths.h"
#include "base/aside_name.h"
#include "base/atomic_file.h"
#include "auxiliary/diary_file.h"
#include "ui/auxiliary/rich_text.h"
#include "auxiliary/rtf.h"
#include "ui/common/named_widget.h"
#include "ui/common/user_prompts.h"

namespace corvane {

namespace {

// Draws a letter on a transparent 22 by 22 pixmap, for the icons of the bold and italic buttons.
QPixmap Glyph(const QString& letter, bool bold, bool italic) {
  QPixmap pix(22, 22);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setPixelSize(16);
  f.setBold(bold);
  f.setItalic(italic);
  p.setFont(f);
  p.setPen(QColor(40, 44, 48));
  p.drawText(pix.rect(), Qt::AlignCenter, letter);
  return pix;
}

// Draws the date button's 22 by 22 icon: a calendar with a red top band and six day squares, with
// a clock over its lower right corner.
QPixmap Calendar() {
  QPixmap pix(22, 22);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 44, 48), 1.2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(2.5, 4.5, 14, 13), 1.5, 1.5);
  p.fillRect(QRectF(3, 5, 13, 3.5), QColor(200, 70, 50));
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) p.fillRect(QRectF(5 + c * 3.5, 10.5 + r * 3, 2, 2), QColor(90, 96, 100));
  p.setBrush(QColor(250, 250, 245));  // a clock over the corner
  p.drawEllipse(QRectF(11.5, 11.5, 9, 9));
  p.drawLine(QPointF(16, 16), QPointF(16, 13.5));
  p.drawLine(QPointF(16, 16), QPointF(18, 16));
  return pix;
}

}  // namespace

TfrmLogDialog::TfrmLogDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmLogDialog"));
  setWindowTitle(tr("Diary"));
  CreateControls();
  setMinimumSize(355, 295);  // the designed size, and the window may grow
  resize(460, 420);
  move(0, 0);
  // Comes last, since Show fills and configures RichEdit, which CreateControls makes.
  Load();
}

void TfrmLogDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->setSpacing(6);
  auto* toolbar = new QHBoxLayout;
  toolbar->setSpacing(2);
  // Makes a flat, fixed-size toolbar button with the picture as its icon and the tip as its
  // tooltip, and adds it to the toolbar in call order.
  auto tool = [this, toolbar](const char* name, const QPixmap& picture, const QString& tip) {
    auto* b = Named(new QToolButton(this), name);
    b->setIcon(QIcon(picture));
    b->setIconSize(QSize(22, 22));
    b->setFixedSize(29, 28);
    b->setAutoRaise(true);
    b->setToolTip(tip);
    // "Bold (Ctrl+B)" gives "Bold".
    b->setAccessibleName(tip.section(QStringLiteral(" ("), 0, 0));  // the tip without its key
    toolbar->addWidget(b);
    return b;
  };
  ToolButton1 = tool("ToolButton1", Glyph(tr("B"), true, false), tr("Bold (Ctrl+B)"));
  ToolButton2 = tool("ToolButton2", Glyph(tr("I"), false, true), tr("Italic (Ctrl+I)"));
  ToolButton1->setCheckable(true);
  ToolButton2->setCheckable(true);
  toolbar->addSpacing(10);
  ToolButton4 = tool("ToolButton4", Calendar(), tr("Add today's date"));
  toolbar->addStretch();
  layout->addLayout(toolbar);

  RichEdit = Named(new QTextEdit, "RichEdit");
  RichEdit->setAccessibleName(tr("Diary"));
  RichEdit->setAcceptRichText(false);  // pasted text takes the diary's look
  RichEdit->setLineWrapMode(QTextEdit::WidgetWidth);
  RichEdit->setTabChangesFocus(false);
  QFont page(QStringLiteral("DejaVu Sans"));
  page.setPixelSize(14);
  RichEdit->setFont(page);
  RichEdit->document()->setDocumentMargin(10);
  RichEdit->setStyleSheet(QStringLiteral("QTextEdit { background: #fffdf6; color: #22262a; }"));
  layout->addWidget(RichEdit, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BitBtn1 = Named(new QPushButton(tr("OK")), "BitBtn1");
  BitBtn1->setDefault(false);  // Enter makes a new line in the text
  BitBtn1->setAutoDefault(false);
  buttons->addWidget(BitBtn1);
  layout->addLayout(buttons);

  connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
  connect(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(); });
  connect(ToolButton4, &QToolButton::clicked, this, [this] { ToolButton4Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  // At once, not as a button's animated click: the next letter typed must
  // already take the new look.
  connect(new QShortcut(QKeySequence::Bold, this), &QShortcut::activated, this, [this] { ToolButton1Click(); });
  connect(new QShortcut(QKeySequence::Italic, this), &QShortcut::activated, this, [this] { ToolButton2Click(); });
  // Whenever the cursor's format changes, by moving or by a toggle, the two buttons show whether
  // it is bold and italic.
  connect(RichEdit, &QTextEdit::currentCharFormatChanged, this, [this] { ShowFormat(); });
}

// If DiaryFile's constructor throws, the error is shown and diaryFile_ stays empty. The editor
// then stays empty and editable, and Save reports that the data folder path is missing.
void TfrmLogDialog::Load() {
  try {
    diaryFile_ = std::make_unique<DiaryFile>(std::filesystem::path(AppDataPath()) / kDiaryFileName);
  } catch (const std::exception& e) {
    ShowMessage({this, kAppTitle, QString::fromStdString(e.what()), MsgIcon::Error, MsgButtons::Ok});
    return;
  }
  Show(diaryFile_->Load());
}

void TfrmLogDialog::Show(const DiaryRead& read) {
  const QString file = QString::fromStdString(diaryFile_->File().string());
  // Only a file that could not be read locks the editor; a missing file simply starts an empty
  // diary.
  locked_ = read.status == DiaryRead::Status::CannotRead;
  RichEdit->setReadOnly(locked_);
  keepBadCopy_ = false;
  // Cleared first and set again only from a good read, so a diary that was missing or not rich
  // text is never written with an earlier read's shape.
  shape_ = {};
  RichEdit->clear();
  switch (read.status) {
    case DiaryRead::Status::Missing:
      break;
    case DiaryRead::Status::Read:
      ToTextDocument(read.document, RichEdit);
      shape_ = read.document;
      break;
    case DiaryRead::Status::NotRichText: {
      // Shown as plain text, as an editor would, and the file itself is kept
      // before anything writes over it.
      const QString text = QString::fromUtf8(read.text);
      // UTF-8 decoding turns invalid bytes into replacement characters; when any appear, the bytes
      // are decoded as Latin-1 instead, which maps each byte to one character.
      RichEdit->setPlainText(text.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(read.text) : text);
      keepBadCopy_ = true;
      ShowMessage({this, kAppTitle,
                   tr("The diary \"%1\" could not be read as rich text. It is shown as plain text; when it "
                                  "is saved, the file as it was is kept beside it, with the date in its name and \".bad\" "
                                  "at the end.")
                       .arg(file),
                   MsgIcon::Warning, MsgButtons::Ok});
      break;
    }
    case DiaryRead::Status::CannotRead:
      ShowMessage({this, kAppTitle,
                   tr("The diary \"%1\" %2.\r\rIt is left as it is, and nothing is written to it.")
                       .arg(file, QString::fromStdString(read.error)),
                   MsgIcon::Warning, MsgButtons::Ok});
      break;
  }
  // Loading counts as no edit: the modified flag is what ReloadIfChangedOnDisk and SaveOnExit test
  // for unsaved typing.
  RichEdit->document()->setModified(false);
  RichEdit->moveCursor(QTextCursor::End);
}

void TfrmLogDialog::ReloadIfChangedOnDisk() {
  // Written elsewhere (a second window, a word processor) while nothing is
  // typed here: shown as it is now.
  if (diaryFile_ && !RichEdit->document()->isModified() && diaryFile_->ChangedOnDisk()) Show(diaryFile_->Load());
}

// Builds the RTF from the editor's document together with shape_ from the last good read.
std::string TfrmLogDialog::Rtf() const { return WriteRtf(FromTextDocument(*RichEdit->document(), shape_)); }

// Returns true when there was nothing to write or the write succeeded. On failure the error is
// shown and the text stays in the editor.
bool TfrmLogDialog::Save() {
  if (locked_) return true;  // nothing of it shown, nothing written
  std::string error;
  if (!diaryFile_) {
    error = "Error: cannot get Application Data folder path.";
  } else if (keepBadCopy_) {
    // This fails only when nothing was moved aside and the file is still there; if the file is
    // gone, there is no old copy to keep.
    if (MoveAside(diaryFile_->File()).empty() && StampOf(diaryFile_->File()).exists)
      error = "the unreadable diary could not be kept beside it";
  }
  DiaryFile::Saved saved;
  if (error.empty()) {
    saved = diaryFile_->Save(Rtf());
    error = saved.error;
  }
  if (saved.ok) {
    keepBadCopy_ = false;
    RichEdit->document()->setModified(false);
    // A non-empty besideFile means the file had changed on disk. The user's text went to
    // besideFile, the diary file holds the other version, and that version is then loaded into the
    // editor.
    if (!saved.besideFile.empty()) {
      ShowMessage({this, kAppTitle,
                   tr("The diary was changed by another program while it was open here. Both are kept: "
                                  "yours in \"%1\", the other one in \"%2\", which the diary shows now.")
                       .arg(QString::fromStdString(saved.besideFile.string()),
                            QString::fromStdString(diaryFile_->File().string())),
                   MsgIcon::Information, MsgButtons::Ok});
      Show(diaryFile_->Load());
    }
    return true;
  }
  ShowMessage({this, kAppTitle,
               tr("The diary could not be saved:\r%1\r\rYour text is still in the diary window.")
                   .arg(QString::fromStdString(error)),
               MsgIcon::Warning, MsgButtons::Ok});
  return false;
}

// Called when the program is ending; true means it may close. Unmodified text or a successful Save
// ends it at once. Otherwise the RTF goes to a rescue file under the home folder that only the
// user can read and write (0600).
bool TfrmLogDialog::SaveOnExit() {
  if (!RichEdit->document()->isModified() || Save()) return true;
  const std::filesystem::path rescue = RescueName(QDir::homePath().toStdString());
  std::string error;
  if (WriteFileAtomically(rescue, Rtf(), &error, 0600)) {
    ShowMessage({this, kAppTitle,
                 tr("The diary's changes were saved in \"%1\" instead.").arg(QString::fromStdString(rescue.string())),
                 MsgIcon::Information, MsgButtons::Ok});
    return true;
  }
  // Nowhere to keep the text: the window stays, with it, unless the user
  // says to lose it.
  show();
  raise();
  // Yes lets the program close and lose the changes; No returns false and leaves the window shown.
  return ShowMessage({this, kAppTitle,
                      tr("The diary's changes could not be saved anywhere: not in the data folder, and not "
                                     "as \"%1\" (%2).\r\rClose the program all the same, and lose them?")
                          .arg(QString::fromStdString(rescue.string()), QString::fromStdString(error)),
                      MsgIcon::Warning, MsgButtons::YesNo}) == MsgAnswer::Yes;
}

void TfrmLogDialog::ShowFormat() {
  const QTextCharFormat format = RichEdit->currentCharFormat();
  // Bold means a weight at or above QFont::Bold, so a heavier weight counts as bold too.
  ToolButton1->setChecked(format.fontWeight() >= QFont::Bold);
  ToolButton2->setChecked(format.fontItalic());
}

void TfrmLogDialog::ToolButton1Click() {
  QTextCharFormat change;
  // Toggles from the current format. The merge applies to a selection, or, without one, to the
  // text typed next. The editor then takes the focus back so typing goes on.
  change.setFontWeight(RichEdit->currentCharFormat().fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
  RichEdit->mergeCurrentCharFormat(change);
  ShowFormat();
  RichEdit->setFocus();
}

void TfrmLogDialog::ToolButton2Click() {
  QTextCharFormat change;
  change.setFontItalic(!RichEdit->currentCharFormat().fontItalic());
  RichEdit->mergeCurrentCharFormat(change);
  ShowFormat();
  RichEdit->setFocus();
}

void TfrmLogDialog::ToolButton4Click() {
  QTextCursor cursor(RichEdit->document());
  cursor.movePosition(QTextCursor::End);
  // The date goes on a new paragraph at the end, unless the diary is empty.
  if (!RichEdit->document()->isEmpty()) cursor.insertBlock();
  // Starts from the current format so font and colour stay, but drops bold and italic so a toggled
  // button does not carry into the date.
  QTextCharFormat plain = RichEdit->currentCharFormat();
  plain.setFontWeight(QFont::Normal);
  plain.setFontItalic(false);
  // The trailing space lets the entry go on straight after the date.
  cursor.insertText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) + QLatin1Char(' '), plain);
  RichEdit->setTextCursor(cursor);  // go on writing after the date
  RichEdit->setFocus();
}

bool TfrmLogDialog::AppendLine(const QString& text) {
  // Reloads first, so the line goes onto the file's latest text when nothing has been typed here;
  // any unsaved typing is kept and saved along with the line.
  ReloadIfChangedOnDisk();
  QTextCursor cursor(RichEdit->document());
  cursor.movePosition(QTextCursor::End);
  if (!RichEdit->document()->isEmpty()) cursor.insertBlock();
  QTextCharFormat plain = cursor.charFormat();
  plain.setFontWeight(QFont::Normal);
  plain.setFontItalic(false);
  cursor.insertText(text, plain);
  // The result is Save's; on failure the line stays in the editor.
  return Save();
}

void TfrmLogDialog::BitBtn1Click() {
  if (Save()) hide();  // a failed save keeps the window and its text
}

// Esc saves and hides, just as OK does.
void TfrmLogDialog::reject() { BitBtn1Click(); }

void TfrmLogDialog::showEvent(QShowEvent* event) {
  ReloadIfChangedOnDisk();
  QDialog::showEvent(event);
  // Ready to write on: the first word typed goes into the text, after what
  // is there, never to a tool button (where a space would toggle bold).
  RichEdit->moveCursor(QTextCursor::End);
  RichEdit->setFocus();
}

void TfrmLogDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Coming back to the window picks up a change made elsewhere, just as showing it does.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ReloadIfChangedOnDisk();
}

void TfrmLogDialog::closeEvent(QCloseEvent* event) {
  // The title bar's close saves as OK does.
  if (Save())
    event->accept();
  else
    event->ignore();
}

}  // namespace corvane
