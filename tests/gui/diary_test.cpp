// The diary, driven as a user would, with its file in a private data folder.
#include <QDate>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include "gui_fixture.h"
#include "base/atomic_file.h"
#include "ui/auxiliary/diary_dialog.h"
#include "rtf_looks.h"
#include "auxiliary/rtf.h"

using namespace corvane;
using namespace corvane::testing;

// Each slot builds the main window with Create, opens the diary with the D key, and checks what
// reached the file in the sandbox's data folder.
class DiaryTest : public WindowTest {
  Q_OBJECT

  TfrmLogDialog* diary = nullptr;

  // Saved and Beside read from this folder, so the diary must save exactly here.
  std::filesystem::path File() const { return sandbox->dir / "data" / "Corvane Metronome" / "ZKUserLog.rtf"; }
  void Open() {
    // The D key on the main window opens the diary; the dialog is then found among the window's
    // children.
    QTest::keyClick(window, Qt::Key_D);
    diary = window->findChild<TfrmLogDialog*>();
    QVERIFY(diary && diary->isVisible());
  }
  QTextEdit* Edit() { return FindControl<QTextEdit>(diary, "RichEdit"); }
  void Click(const char* button) { FindControl<QAbstractButton>(diary, button)->click(); }
  // A missing file gives no paragraphs; a file that is not rich text gives one marker run, so a
  // comparison with expected looks fails and shows why.
  Paragraphs Saved() {
    std::string bytes;
    if (!ReadWholeFile(File(), bytes)) return {};
    const std::optional<RtfDocument> read = ReadRtf(bytes);
    return read ? BoldAndItalic(*read) : Paragraphs{{Look("<not rtf>", false, false)}};
  }
  // A file kept beside the diary: the one whose name starts so and ends in `ending`.
  std::filesystem::path Beside(const std::string& ending, const std::string& start = "ZKUserLog.rtf.") {
    // The first match found is returned, or an empty path when no file in the folder matches.
    for (const auto& e : std::filesystem::directory_iterator(File().parent_path())) {
      const std::string name = e.path().filename().string();
      if (name.rfind(start, 0) == 0 && name.size() > ending.size() && name.substr(name.size() - ending.size()) == ending &&
          name != "ZKUserLog.rtf")
        return e.path();
    }
    return {};
  }
  // Selects characters [from, to) of the text.
  void Select(int from, int to) {
    // from becomes the anchor and to the position, so the selection covers the characters between
    // them.
    QTextCursor c = Edit()->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    Edit()->setTextCursor(c);
  }

 private slots:
  void boldAndItalicOnAndOff() {
    Create();
    Open();
    QTest::keyClicks(Edit(), "slow scales");
    // "slow" is characters 0 to 4 and "scales" 5 to 11; the saved looks show ToolButton1 sets bold
    // and ToolButton2 italic.
    Select(0, 4);
    Click("ToolButton1");
    QVERIFY(FindControl<QToolButton>(diary, "ToolButton1")->isChecked());
    Select(5, 11);
    Click("ToolButton2");
    Click("BitBtn1");  // OK saves and hides
    QVERIFY(!diary->isVisible());
    QCOMPARE(Saved(), (Paragraphs{{Look("slow", true, false), Look(" ", false, false), Look("scales", false, true)}}));
    Select(0, 4);
    // Toggling the same selections again clears both looks, and the file then holds one plain run.
    Click("ToolButton1");  // again: plain
    Select(5, 11);
    Click("ToolButton2");
    Click("BitBtn1");
    QCOMPARE(Saved(), (Paragraphs{{Look("slow scales", false, false)}}));
  }

  void typingAtTheCaretTakesTheToggledLook() {
    Create();
    Open();
    QTest::keyClicks(Edit(), "a");
    // With no selection the toggle changes only the look typed next, so only "b", typed between
    // the two toggles, is bold.
    Click("ToolButton1");  // no selection: the look at the caret
    QTest::keyClicks(Edit(), "b");
    Click("ToolButton1");
    QTest::keyClicks(Edit(), "c");
    Click("BitBtn1");
    QCOMPARE(Saved(), (Paragraphs{{Look("a", false, false), Look("b", true, false), Look("c", false, false)}}));
  }

  void theDateGoesAtTheEndWhereverTheCaretIs() {
    Create();
    Open();
    QTest::keyClicks(Edit(), "first");
    QTest::keyClick(Edit(), Qt::Key_Return);
    QTest::keyClicks(Edit(), "second");
    Edit()->moveCursor(QTextCursor::Start);
    // The caret is at the start, yet the date goes into a new block after "second".
    Click("ToolButton4");
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    QCOMPARE(Edit()->document()->lastBlock().text(), today + " ");
    // "first", "second" and the date line make three blocks.
    QCOMPARE(Edit()->document()->blockCount(), 3);
    // characterCount includes the final block separator, so one less is the end of the text.
    QCOMPARE(Edit()->textCursor().position(), Edit()->document()->characterCount() - 1);  // write on after it
    // Typing into the focus widget proves the focus went back to the text after the button.
    QTest::keyClicks(diary->focusWidget(), "scales");
    QCOMPARE(Edit()->document()->lastBlock().text(), today + " scales");
  }

  void itOpensReadyToWriteAtTheEnd() {
    Create();
    Open();
    QTest::keyClicks(Edit(), "Monday");
    Click("BitBtn1");
    // The caret is moved to the start first, so reopening must be what puts it back at the end.
    Edit()->moveCursor(QTextCursor::Start);
    Open();  // again: the text and the caret at its end have the focus
    QCOMPARE(diary->focusWidget(), static_cast<QWidget*>(Edit()));
    QTest::keyClicks(diary->focusWidget(), " Scales at 96 BPM");
    QCOMPARE(Edit()->toPlainText(), QString("Monday Scales at 96 BPM"));
    // The text at the end is plain, so the bold button opens unchecked.
    QVERIFY(!FindControl<QToolButton>(diary, "ToolButton1")->isChecked());
  }

  void aNewDiaryWindowShowsTheSameFormatting() {
    Create();
    Open();
    QTest::keyClicks(Edit(), "tempo ");
    Click("ToolButton1");
    QTest::keyClicks(Edit(), "96");
    Click("BitBtn1");
    // Closing the window and destroying the program stand for a full restart; the new diary can
    // only get its looks from the file.
    window->close();
    program.reset();  // the next run
    Create();
    Open();
    const QTextBlock block = Edit()->document()->firstBlock();
    QCOMPARE(block.text(), QString("tempo 96"));
    auto it = block.begin();
    // "tempo " is not bold and "96" is: the look survived the save and the reload.
    QVERIFY(it.fragment().charFormat().fontWeight() < QFont::Bold);
    ++it;
    QCOMPARE(it.fragment().text(), QString("96"));
    QCOMPARE(it.fragment().charFormat().fontWeight(), int(QFont::Bold));
  }

  void closingByTheTitleBarOrTheProgramSaves() {
    Create();
    Open();
    QTest::keyClicks(Edit(), "closed with the cross");
    // Closing the dialog itself must save, as the OK button does.
    diary->close();  // the title bar's close
    QVERIFY(!diary->isVisible());
    QCOMPARE(Saved(), (Paragraphs{{Look("closed with the cross", false, false)}}));
    Open();
    QTest::keyClicks(Edit(), ", then the program ended");
    // Closing the main window saves the open diary's text as well.
    window->close();
    QCOMPARE(Saved(), (Paragraphs{{Look("closed with the cross, then the program ended", false, false)}}));
  }

  void aFailedSaveKeepsTheWindowAndItsText() {
    Create();
    Open();
    QTest::keyClicks(Edit(), "precious");
    // A folder where the temporary file would go makes the save fail.
    std::filesystem::create_directories(File().string() + ".tmp" + std::to_string(QCoreApplication::applicationPid()));
    Click("BitBtn1");
    // After a failed save the window stays open with its text, and one message says why.
    QVERIFY(diary->isVisible());
    QCOMPARE(Edit()->toPlainText(), QString("precious"));
    QCOMPARE(sandbox->messages.size(), 1);
    QVERIFY(sandbox->messages[0].startsWith("The diary could not be saved:"));
  }

  void aFileThatIsNotRichTextIsKept() {
    std::filesystem::create_directories(File().parent_path());
    // Plain UTF-8 lines, not rich text.
    QVERIFY(WriteFileAtomically(File(), "Monday: scales\nTuesday: \xc3\xa9tudes"));
    Create();
    Open();
    QCOMPARE(Edit()->toPlainText(), QString::fromUtf8("Monday: scales\nTuesday: \xc3\xa9tudes"));
    // One message at opening reports the file is not rich text.
    QCOMPARE(sandbox->messages.size(), 1);
    window->close();  // nothing changed: nothing written
    std::string kept;
    QVERIFY(ReadWholeFile(File(), kept));
    QCOMPARE(kept, std::string("Monday: scales\nTuesday: \xc3\xa9tudes"));
    program.reset();
    Create();
    Open();
    QTest::keyClicks(Edit(), "!");
    Click("BitBtn1");
    // Once the text is changed, saving keeps the old file beside the diary under a name ending in
    // .bad and writes the text as rich text, its two lines as two paragraphs.
    QVERIFY(ReadWholeFile(Beside(".bad"), kept));
    QCOMPARE(kept, std::string("Monday: scales\nTuesday: \xc3\xa9tudes"));
    QCOMPARE(Saved().size(), size_t(2));  // the text, now as rich text
  }

  void anEditElsewhereIsShownOrKeptBesideOurs() {
    Create();
    Open();
    QTest::keyClicks(Edit(), "mine");
    Click("BitBtn1");
    // Another window adds a line while nothing is typed here: shown when the
    // diary opens again.
    QVERIFY(WriteFileAtomically(File(), WriteRtf(Doc({{Look("mine", false, false)}, {Look("theirs", false, false)}}))));
    // Nothing was typed since the last save, so opening again shows the other window's line.
    Open();
    QCOMPARE(Edit()->toPlainText(), QString("mine\ntheirs"));
    // Both change: ours goes beside theirs, and we are told.
    QTest::keyClicks(Edit(), " and more");
    // A change on disk after our own edit makes the save a conflict.
    QVERIFY(WriteFileAtomically(File(), WriteRtf(Doc({{Look("a word processor's", false, false)}}))));
    Click("BitBtn1");
    // The file keeps the other program's text; ours goes to a ZKUserLog…rtf file beside it, which
    // Beside finds while skipping the diary's own name.
    QCOMPARE(Saved(), (Paragraphs{{Look("a word processor's", false, false)}}));
    std::string ours;
    QVERIFY(ReadWholeFile(Beside(".rtf", "ZKUserLog."), ours));
    QCOMPARE(BoldAndItalic(*ReadRtf(ours)),
             (Paragraphs{{Look("mine", false, false)}, {Look("theirs and more", false, false)}}));
    QCOMPARE(sandbox->messages.size(), 1);
    QVERIFY(sandbox->messages[0].startsWith("The diary was changed by another program"));
    // The window then shows the text now in the file.
    QCOMPARE(Edit()->toPlainText(), QString("a word processor's"));
  }

  void theFileKeepsItsLinkAndItsModeAndANewOneIsPrivate() {
    Create();
    Open();
    QTest::keyClicks(Edit(), "private");
    Click("BitBtn1");
    // A diary created by the save is readable and writable by its owner only.
    QCOMPARE(std::filesystem::status(File()).permissions() & std::filesystem::perms::all,
             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Kept in a synced folder through a link: the link stays a link.
    const std::filesystem::path synced = sandbox->dir / "synced.rtf";
    // The file is moved away, given mode 0644, and replaced by a link to it.
    std::filesystem::rename(File(), synced);
    std::filesystem::permissions(synced, std::filesystem::perms(0644));
    std::filesystem::create_symlink(synced, File());
    QTest::keyClicks(Edit(), " again");
    Click("BitBtn1");
    // The save writes through the link: the link stays, and its target holds the new text and
    // keeps mode 0644.
    QVERIFY(std::filesystem::is_symlink(File()));
    QCOMPARE(Saved(), (Paragraphs{{Look("private again", false, false)}}));
    QCOMPARE(std::filesystem::status(synced).permissions() & std::filesystem::perms::all, std::filesystem::perms(0644));
  }

  void aDiaryTooLargeToOpenIsLeftAlone() {
    std::filesystem::create_directories(File().parent_path());
    // 17 << 20 is 17,825,792 characters of text, more than the diary opens.
    const std::string huge = "{\\rtf1 " + std::string(17 << 20, 'x') + "}";
    QVERIFY(WriteFileAtomically(File(), huge));
    Create();
    Open();
    QCOMPARE(sandbox->messages.size(), 1);
    QVERIFY(sandbox->messages[0].contains("is too large"));
    // The text is read-only; OK and closing the program must leave the file byte for byte as it
    // was.
    QVERIFY(Edit()->isReadOnly());
    Click("BitBtn1");
    window->close();
    std::string kept;
    QVERIFY(ReadWholeFile(File(), kept));
    QVERIFY(kept == huge);
  }

  void whenTheTextCanBeSavedNowhereTheUserDecides() {
    Create();
    Open();
    QTest::keyClicks(Edit(), "the last copy");
    // The diary is hidden, so only the main window's close can save its text.
    diary->hide();
    // Neither the data folder (a folder where the temporary file would go)
    // nor the home folder (not a folder) takes it.
    std::filesystem::create_directories(File().string() + ".tmp" + std::to_string(QCoreApplication::applicationPid()));
    const QByteArray home = qgetenv("HOME");
    // HOME is restored when the slot ends, even if a check fails and returns early.
    const auto restore = qScopeGuard([home] { qputenv("HOME", home); });
    qputenv("HOME", "/dev/null");
    // The close raises message boxes that take these answers in order; No keeps the program, the
    // diary and its text open, Yes lets it close.
    sandbox->answers = {MsgAnswer::Ok, MsgAnswer::No};
    window->show();
    window->close();
    QVERIFY(window->isVisible());  // kept open, with the text
    QVERIFY(diary->isVisible());
    QCOMPARE(Edit()->toPlainText(), QString("the last copy"));
    QVERIFY(sandbox->messages.last().contains("could not be saved anywhere"));
    sandbox->answers = {MsgAnswer::Ok, MsgAnswer::Yes};
    window->close();
    QVERIFY(!window->isVisible());
  }

  void aWordProcessorsFileKeepsItsLook() {
    // Saved by LibreOffice with fonts, sizes, colours, underline, alignment,
    // a style sheet and a link; the diary adds a line and saves.
    std::string original;
    // A fixture file saved by a word processor, read as it was written.
    QVERIFY(ReadWholeFile(CORVANE_FIXTURES "/libreoffice-formatted.rtf", original));
    QVERIFY(WriteFileAtomically(File(), original));
    Create();
    Open();
    QTest::keyClicks(Edit(), " Done.");
    Click("BitBtn1");
    std::string bytes;
    QVERIFY(ReadWholeFile(File(), bytes));
    std::optional<RtfDocument> saved = ReadRtf(bytes), expected = ReadRtf(original);
    QVERIFY(saved && expected);
    RtfRun& last = expected->paragraphs.back().runs.back();
    // The expected document gains the typed text in the last run, as the diary is to add it.
    last.text += " Done.";  // typed at the end, in the look of the text before it
    QCOMPARE(saved->paragraphs == expected->paragraphs, true);
    // The font table, colour table and header must come back unchanged along with the paragraphs.
    QCOMPARE(saved->fontTable, expected->fontTable);
    QCOMPARE(saved->colourTable, expected->colourTable);
    QCOMPARE(saved->header, expected->header);
  }
};

QTEST_MAIN(DiaryTest)
#include "diary_test.moc"
