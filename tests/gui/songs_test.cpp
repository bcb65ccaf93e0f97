// The songs window, the song on the display and the keys that step through
// a set list, driven as a user would.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "gui_fixture.h"
#include "songs/song_file.h"
#include "ui/main/press_label.h"
#include "ui/songs/songs_window.h"

using namespace corvane;
using namespace corvane::testing;

class SongsTest : public WindowTest {
  Q_OBJECT

  std::filesystem::path SongFile() const { return sandbox->dir / "data" / "Corvane Metronome" / kSongFileName; }

  TfrmSongs* Open() {
    QTest::keyClick(window, Qt::Key_S);
    auto* songs = window->findChild<TfrmSongs*>();
    if (!songs || !songs->isVisible()) qFatal("the songs window did not open");
    return songs;
  }

  // Plays `seconds` of the playback, heard at once, and lets the window show it.
  void Hear(double seconds) {
    program->backend.Device()->Pull(static_cast<uint32_t>(seconds * 44100), nullptr, 0);
    QTest::qWait(50);
  }

  QString BarText() { return Control<PressLabel>("lblBar")->accessibleName(); }

  static void Type(QTableWidget* table, int row, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c)
      if (c != 4 && !cells[c].isNull()) table->item(row, c)->setText(cells[c]);
  }

 private slots:
  void theEditorBuildsASongThatPlaysWithItsLabels() {
    Create();
    window->show();
    TfrmSongs* songs = Open();
    FindControl<QPushButton>(songs, "btnNewSong")->click();
    auto* table = FindControl<QTableWidget>(songs, "tblSections");
    QCOMPARE(table->rowCount(), 1);  // a section in the metronome's rhythm
    FindControl<QPushButton>(songs, "btnAddSection")->click();
    FindControl<QPushButton>(songs, "btnAddSection")->click();
    QCOMPARE(table->rowCount(), 3);
    auto* name = FindControl<QLineEdit>(songs, "edtSongName");
    name->setText(QStringLiteral("Tune"));
    emit name->editingFinished();
    Type(table, 0, {"Intro", "1", "150", "", {}, "Xxx", "1", "", "100"});
    Type(table, 1, {"Verse 2", "8", "120", "", {}, "XxXx", "1", "", "80"});
    Type(table, 2, {"Out", "2", "100", "80", {}, "3+2", {}, "", "100"});
    qobject_cast<QComboBox*>(table->cellWidget(2, 4))->setCurrentIndex(1);  // each bar
    QCOMPARE(FindControl<QLabel>(songs, "lblProblem")->text(), QString());

    // Saved as it was typed: a formula becomes its cells and beat.
    SongFileLoad saved = LoadSongFile(SongFile());
    QCOMPARE(saved.book.songs.size(), size_t{1});
    const Song& tune = saved.book.songs[0];
    QCOMPARE(tune.name, std::string("Tune"));
    QCOMPARE(tune.sections.size(), size_t{3});
    QCOMPARE(tune.sections[1].volume, 0.8);
    QCOMPARE(tune.sections[2].meter, std::string("XxxXx"));  // 3+2
    QCOMPARE(tune.sections[2].endBpm, 80.0);
    QVERIFY(tune.sections[2].ramp == SongSection::Ramp::PerBar);

    // A cell that cannot be read is named, and nothing is saved.
    table->item(1, 2)->setText(QStringLiteral("fast"));
    QVERIFY(FindControl<QLabel>(songs, "lblProblem")->text().startsWith(QStringLiteral("Section 2:")));
    QCOMPARE(LoadSongFile(SongFile()).book, saved.book);
    table->item(1, 2)->setText(QStringLiteral("120"));

    // From the second section: its label and bar on the display, its meter.
    table->selectRow(1);
    FindControl<QPushButton>(songs, "btnPlayFromSection")->click();
    QVERIFY(M().IsPlaying());
    Hear(0.1);
    QTRY_COMPARE(BarText(), QStringLiteral("Verse 2 · 1/8"));
    QCOMPARE(Control<PressLabel>("lblMeter")->text(), QStringLiteral("2+2"));
    Hear(2);  // a bar of four beats at 120
    QTRY_COMPARE(BarText(), QStringLiteral("Verse 2 · 2/8"));
    QTest::keyClick(window, Qt::Key_N, Qt::ShiftModifier);  // the next section, straight in
    Hear(0.1);
    QTRY_COMPARE(BarText(), QStringLiteral("Out · 1/2"));
    QCOMPARE(Control<PressLabel>("lblMeter")->text(), QStringLiteral("3+2"));
    QCOMPARE(S().BPM.load(), 100.0);  // the section's tempo shown
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(!M().IsPlaying());
    QCOMPARE(S().BPM.load(), 120.0);  // and the user's back
    QCOMPARE(Control<PressLabel>("lblMeter")->text(), QStringLiteral("4"));
    QCOMPARE(BarText(), QStringLiteral("Tune · Out"));  // what a start would play
    FindControl<QPushButton>(songs, "btnNoSong")->click();  // the plain rhythm again
    QVERIFY(!M().Songs().Current());
    QVERIFY(!Control<PressLabel>("lblBar")->isVisible());
  }

  void aKeyStepsThroughASetListAndThePlainRhythmCountsBars() {
    Create();
    SongBook book;
    book.songs.push_back({"A", 1, {{"a", 2, 120, 120, SongSection::Ramp::PerBeat, "Xx", 1, "", 1}}});
    book.songs.push_back({"B", 0, {{"b", 3, 90, 90, SongSection::Ramp::PerBeat, "Xxx", 1, "", 1}}});
    book.setLists.push_back({"Gig", {"B", "A"}});
    std::string error;
    std::filesystem::create_directories(SongFile().parent_path());
    QVERIFY(SaveSongFile(SongFile(), book, &error));
    window->show();

    // The plain rhythm shows its bars.
    QTest::keyClick(window, Qt::Key_Space);
    Hear(2.1);
    QTRY_COMPARE(BarText(), QStringLiteral("BAR 2"));
    QTest::keyClick(window, Qt::Key_Space);

    TfrmSongs* songs = Open();
    FindControl<QComboBox>(songs, "cmbSetList")->setCurrentIndex(1);
    auto* list = FindControl<QListWidget>(songs, "lstSongs");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("B"));
    list->setCurrentRow(0);
    FindControl<QPushButton>(songs, "btnPlay")->click();
    Hear(0.1);
    QTRY_COMPARE(BarText(), QStringLiteral("b · 1/3"));
    QTest::keyClick(window, Qt::Key_N);  // the set list's next song, with its count-in
    QVERIFY(M().IsPlaying());
    Hear(0.1);
    QTRY_COMPARE(BarText(), QStringLiteral("a · count-in"));
    Hear(1);
    QTRY_COMPARE(BarText(), QStringLiteral("a · 1/2"));
    QTest::keyClick(window, Qt::Key_N);  // the last: it stays
    QCOMPARE(M().Songs().Current()->name, std::string("A"));
    QTest::keyClick(window, Qt::Key_B);
    QCOMPARE(M().Songs().Current()->name, std::string("B"));
    M().GamepadButtonPressed(1u << 2);  // a pad's third button: the next song
    QCOMPARE(M().Songs().Current()->name, std::string("A"));
    M().GamepadButtonPressed(1u << 1);  // its second: the previous
    QCOMPARE(M().Songs().Current()->name, std::string("B"));
    QVERIFY(M().IsPlaying());  // neither stopped it
    QTest::keyClick(window, Qt::Key_Space);

    // Going on: the song's end starts the next.
    FindControl<QCheckBox>(songs, "chkGoOn")->setChecked(true);
    QTest::keyClick(window, Qt::Key_Space);
    Hear(6.1);  // three bars of three at 90: 6 s
    QTRY_COMPARE(M().Songs().Current()->name, std::string("A"));
    QVERIFY(M().IsPlaying());
    QTest::keyClick(window, Qt::Key_Space);
  }
};

QTEST_MAIN(SongsTest)
#include "songs_test.moc"
