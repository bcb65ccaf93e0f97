// The export dialog and its progress window, driven as a user would: bars and
// durations, formats, the file name offered, a finished export, and a long
// one cancelled while the windows stay responsive.
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "gui_fixture.h"
#include "base/atomic_file.h"

using namespace corvane;
using namespace corvane::testing;

class ExportDialogTest : public WindowTest {
  Q_OBJECT

  // Opens the dialog with E and runs act in it; act closes it.
  void InDialog(std::function<void(QWidget*)> act) {
    bool ran = false;
    WhenModal("frmExport", [&](QWidget* dialog) {
      ran = true;
      act(dialog);
    });
    QTest::keyClick(window, Qt::Key_E);
    QVERIFY(ran);
  }
  template <class T>
  static T* In(QWidget* dialog, const char* name) {
    return FindControl<T>(dialog, name);
  }

 private slots:
  void barsAndTimeFollowEachOther() {
    Create();
    S().SetMeter("Xxxx");
    InDialog([](QWidget* d) {
      auto* bars = In<QSpinBox>(d, "updnBars");
      auto* time = In<QLineEdit>(d, "edtTime");
      QCOMPARE(time->text(), QString(" 0: 2"));        // one bar at 120
      QVERIFY(In<QRadioButton>(d, "rbOneBar")->isChecked());  // the fill-in moves no choice
      time->setText("01:00");
      QCOMPARE(bars->value(), 30);
      QVERIFY(In<QRadioButton>(d, "rbTime")->isChecked());
      bars->setValue(3);
      QCOMPARE(time->text(), QString(" 0: 6"));
      QVERIFY(In<QRadioButton>(d, "rbBars")->isChecked());
      In<QToolButton>(d, "updnTimeDown")->click();
      QCOMPARE(time->text(), QString(" 0: 5"));
      // Typed as m:ss over the whole field, or digit by digit over a full one.
      time->selectAll();
      QTest::keyClicks(time, "1:30");
      QCOMPARE(bars->value(), 45);
      time->setText(" 0: 5");
      time->setCursorPosition(0);
      QTest::keyClicks(time, "0230");
      QCOMPARE(time->text(), QString("02:30"));
      QCOMPARE(bars->value(), 75);
      time->setText(" 0: 5");
      QCOMPARE(bars->value(), 2);  // 2.5 bars to even
      In<QRadioButton>(d, "rbOneBar")->setChecked(true);
      In<QRadioButton>(d, "rbMp3")->click();  // MP3 has no loop
      QVERIFY(In<QRadioButton>(d, "rbBars")->isChecked());
      QVERIFY(!In<QRadioButton>(d, "rbOneBar")->isEnabled());
      In<QRadioButton>(d, "rbWav")->click();
      QVERIFY(In<QRadioButton>(d, "rbOneBar")->isEnabled());
      QVERIFY(!In<QRadioButton>(d, "rbOneBar")->isChecked());
      In<QPushButton>(d, "BitBtn1")->click();
    });
  }

  void exportsTheChosenFile() {
    Create();
    M().SetTempo(92.5, false);
    const QString file = QString::fromStdString((sandbox->dir / "take.wav").string());
    sandbox->chosenFiles = {file};
    bool closed = false;
    InDialog([&](QWidget* d) {
      In<QSpinBox>(d, "updnBars")->setValue(2);
      In<QPushButton>(d, "btnExport")->click();
      closed = !d->isVisible();
    });
    QVERIFY(closed);
    // Offered as "click" and the tempo, in the user's music or home folder.
    QCOMPARE(sandbox->fileRequests.size(), 1);
    QVERIFY(sandbox->fileRequests[0].endsWith("/click92.5.wav"));
    // Two bars of four cells at 92.5 BPM: round(8 x 2,646,000 / 92.5) samples.
    QCOMPARE(std::filesystem::file_size(file.toStdString()), uintmax_t(44 + 2 * 228843));
    QCOMPARE(sandbox->messages, QStringList());

    sandbox->chosenFiles = {};  // the file dialog cancelled: the export dialog stays
    bool stayed = false;
    InDialog([&](QWidget* d) {
      In<QPushButton>(d, "btnExport")->click();
      stayed = d->isVisible();
      In<QPushButton>(d, "BitBtn1")->click();
    });
    QVERIFY(stayed);
  }

  // A chosen song exports whole, count-in included, to its last bar's end;
  // the other lengths leave it out.
  void exportsTheChosenSongWhole() {
    Create();
    InDialog([](QWidget* d) {
      QVERIFY(!In<QRadioButton>(d, "rbSong")->isEnabled());  // none chosen
      In<QPushButton>(d, "BitBtn1")->click();
    });
    Song song{"Tune", 1, {{"a", 2, 120, 120, SongSection::Ramp::PerBeat, "Xx", 1, "", 1},
                          {"b", 1, 90, 90, SongSection::Ramp::PerBeat, "Xxx", 1, "", 1}}};
    M().ChooseSongs({song}, 0);
    const QString file = QString::fromStdString((sandbox->dir / "tune.wav").string());
    const QString bars = QString::fromStdString((sandbox->dir / "bars.wav").string());
    sandbox->chosenFiles = {file, bars};
    InDialog([](QWidget* d) {
      auto* whole = In<QRadioButton>(d, "rbSong");
      QCOMPARE(whole->text(), QStringLiteral("Song: Tune"));
      whole->setChecked(true);
      In<QPushButton>(d, "btnExport")->click();
    });
    QVERIFY(sandbox->fileRequests.back().endsWith("/Tune.wav"));
    // A count-in bar and two bars of two beats at 120, a bar of three at 90.
    QCOMPARE(std::filesystem::file_size(file.toStdString()), uintmax_t(44 + 2 * (6 * 22050 + 3 * 29400)));
    InDialog([](QWidget* d) {
      In<QRadioButton>(d, "rbBars")->setChecked(true);
      In<QSpinBox>(d, "updnBars")->setValue(1);
      In<QPushButton>(d, "btnExport")->click();
    });
    QCOMPARE(std::filesystem::file_size(bars.toStdString()), uintmax_t(44 + 2 * 4 * 22050));  // the rhythm's bar
    QCOMPARE(sandbox->messages, QStringList());
  }

  void aNameWithoutItsEndingAsksBeforeReplacing() {
    Create();
    const std::filesystem::path kept = sandbox->dir / "take.wav";
    QVERIFY(WriteFileAtomically(kept, "yesterday's take"));
    const QString typed = QString::fromStdString((sandbox->dir / "take").string());
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
      sandbox->chosenFiles = {typed};
      sandbox->answers = {answer};
      InDialog([&](QWidget* d) {
        In<QPushButton>(d, "btnExport")->click();
        if (d->isVisible()) In<QPushButton>(d, "BitBtn1")->click();
      });
      std::string content;
      QVERIFY(ReadWholeFile(kept, content));
      QCOMPARE(content == "yesterday's take", answer == MsgAnswer::No);
    }
    QCOMPARE(sandbox->messages.size(), 2);
    QVERIFY(sandbox->messages[0].startsWith(QString::fromStdString(kept.string()) + " already exists."));
  }

  void aLongExportStaysResponsiveAndCancels() {
    Create();
    M().SetTempo(40, false);
    const std::filesystem::path file = sandbox->dir / "long.wav";
    QVERIFY(WriteFileAtomically(file, "old take"));
    sandbox->chosenFiles = {QString::fromStdString(file.string())};
    int ticks = 0;
    QTimer heartbeat;  // the user-interface thread goes on running while it exports
    connect(&heartbeat, &QTimer::timeout, [&] { ++ticks; });
    heartbeat.start(10);
    int progressSeen = -1;
    WhenModal("frmExportProcess", [&](QWidget* progress) {
      QTRY_VERIFY(In<QProgressBar>(progress, "ProgressBar")->value() > 0);
      progressSeen = In<QProgressBar>(progress, "ProgressBar")->value();
      QTest::mouseClick(In<QLabel>(progress, "Image1"), Qt::LeftButton);  // the cross cancels
    });
    InDialog([&](QWidget* d) {
      In<QSpinBox>(d, "updnBars")->setValue(2000);  // 200 minutes at 40 BPM
      In<QRadioButton>(d, "rbMp3")->click();
      In<QRadioButton>(d, "rbWav")->click();
      In<QPushButton>(d, "btnExport")->click();
    });
    QVERIFY(progressSeen > 0 && progressSeen < 100);
    QVERIFY(ticks > 3);
    std::string left;
    QVERIFY(ReadWholeFile(file, left));
    QCOMPARE(left, std::string("old take"));  // a cancelled WAV leaves the old file
  }
};

QTEST_MAIN(ExportDialogTest)
#include "export_dialog_test.moc"
