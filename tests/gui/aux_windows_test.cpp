// The tip window and the about box.
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <fstream>

#include "corvane_version.h"
#include "gui_fixture.h"
#include "ui/auxiliary/about_box.h"
#include "ui/auxiliary/tip_of_the_day.h"
#include "ui/main/main_window.h"

using namespace corvane;
using namespace corvane::testing;

namespace {
// Backgrounds the tip window cycles through; tipsCycleWithTheirColours expects green for Tip 1,
// pink for Tip 2 and lavender for Tip 3.
const QColor kLavender(225, 225, 239), kGreen(225, 239, 225), kPink(239, 225, 225);

// The tip window's colour is checked on the palette's Window role, which is where each tip's
// background is read from.
QColor Background(QWidget* w) { return w->palette().color(QPalette::Window); }
}  // namespace

// Prepare runs per slot, so each test starts with a fresh store and a fresh tips file; sandbox,
// Create, window and program come from WindowTest.
class AuxWindowsTest : public WindowTest {
  Q_OBJECT

  std::unique_ptr<SettingsStore> store;

  // The tip window reads its tips from this file in the sandbox folder;
  // missingTipsFileShowsNoWindow removes it to get the no-tips case.
  void WriteTips(const std::string& text) { std::ofstream(sandbox->dir / "tips.txt") << text; }
  void Prepare() override {
    // A new store per slot keeps TipNumber and ShowTipsOnStartup written by one test from reaching
    // the next.
    store = std::make_unique<SettingsStore>(std::filesystem::path());
    // Blank lines separate tips: these five lines give three tips, "line one", "line three" and
    // "line five", shown as Tip 1 to Tip 3.
    WriteTips("line one\n\nline three\n\nline five\n");
  }
  template <class T = QLabel>
  static T* In(const QWidget& w, const char* name) {
    return FindControl<T>(&w, name);
  }

 private slots:

  void tipsCycleWithTheirColours() {
    // No TipNumber is stored yet, so the window opens on Tip 1.
    TfrmTipOfTheDay tips(*store, nullptr);
    struct Step {
      const char* head;
      const char* text;
      QColor background, heading;
    };
    // The fourth step repeats the first: Next on Tip 3 wraps to Tip 1 with its colours.
    const Step steps[] = {{"Tip 1", "line one", kGreen, QColor(73, 136, 73)},
                          {"Tip 2", "line three", kPink, QColor(136, 73, 73)},
                          {"Tip 3", "line five", kLavender, QColor(73, 73, 136)},
                          {"Tip 1", "line one", kGreen, QColor(73, 136, 73)}};
    for (const Step& step : steps) {
      QCOMPARE(In<QLabel>(tips, "lblTipHead")->text(), QString(step.head));
      QCOMPARE(In<QLabel>(tips, "lblTipText")->text(), QString(step.text));
      QCOMPARE(Background(&tips), step.background);
      QCOMPARE(In<QLabel>(tips, "lblTipHead")->palette().color(QPalette::WindowText), step.heading);
      // Next is clicked only after a step's checks, so each step describes the tip shown before
      // the click.
      In<QPushButton>(tips, "btnNext")->click();
    }
  }

  void closingStoresTheNextTip_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("next");
    // stored is the TipNumber the window opens with, next what closing writes: showing Tip 1
    // stores 2.
    QTest::newRow("first") << 1 << "Tip 1" << "line one" << 2;
    // Closing on the last of the three tips stores 1, so the next start wraps to the first.
    QTest::newRow("last wraps") << 3 << "Tip 3" << "line five" << 1;
    // 9 is past the three tips: the window shows Tip 3 and closing still stores 1.
    QTest::newRow("past the end: held to the last") << 9 << "Tip 3" << "line five" << 1;
    // A negative number no tip has: the window falls back to Tip 1 and closing stores 2.
    QTest::newRow("a number no tip has") << int(0x80000000) << "Tip 1" << "line one" << 2;
  }
  void closingStoresTheNextTip() {
    QFETCH(int, stored);
    QFETCH(QString, head);
    QFETCH(QString, text);
    QFETCH(int, next);
    store->WriteInt("TipNumber", stored);
    TfrmTipOfTheDay tips(*store, nullptr);
    QCOMPARE(In<QLabel>(tips, "lblTipHead")->text(), head);
    QCOMPARE(In<QLabel>(tips, "lblTipText")->text(), text);
    // Opening only reads TipNumber; the write happens at closing.
    QCOMPARE(store->ReadIntDef("TipNumber", -1), stored);  // nothing written before closing
    tips.show();
    // Escape closes the window; closing writes the next tip and leaves ShowTipsOnStartup true, as
    // the box was not cleared.
    QTest::keyClick(&tips, Qt::Key_Escape);
    QCOMPARE(store->ReadIntDef("TipNumber", -1), next);
    QCOMPARE(store->ReadBoolDef("ShowTipsOnStartup", false), true);
  }

  void startupShowsTipsUntilSwitchedOff() {
    // The main window gets the same store as the tip window, so the second Create sees
    // ShowTipsOnStartup switched off.
    const ProgramWindows::Options sharedStore{true, {}, store.get(), nullptr, nullptr, {}};
    Create(sharedStore);
    {
      TfrmTipOfTheDay tips(*store, window);
      window->SetTipWindow(&tips);
      QWidget* shown = nullptr;
      QTimer closer;  // local: it must not fire in a later test
      closer.setSingleShot(true);
      connect(&closer, &QTimer::timeout, [&] {
        // Recorded to prove the startup sequence showed the tip window as the active modal window.
        shown = QApplication::activeModalWidget();
        In<QCheckBox>(tips, "chkShowOnStartup")->setChecked(false);
        In<QPushButton>(tips, "btnOK")->click();
      });
      // A zero-delay single shot fires once the event loop runs, which the modal tip window inside
      // RunStartupSequence provides.
      closer.start(0);
      window->RunStartupSequence();
      QCOMPARE(shown, &tips);
      QCOMPARE(store->ReadBoolDef("ShowTipsOnStartup", true), false);
      // Detached before tips is destroyed at the end of the block, so the window keeps no pointer
      // to it.
      window->SetTipWindow(nullptr);
    }
    // Destroying the program stands for its exit before a second start.
    program.reset();

    Create(sharedStore);  // the next start shows none
    {
      TfrmTipOfTheDay tipsAgain(*store, window);
      window->SetTipWindow(&tipsAgain);
      window->RunStartupSequence();
      QVERIFY(!tipsAgain.isVisible());
      window->SetTipWindow(nullptr);
    }
    program.reset();  // before the store goes
  }

  void missingTipsFileShowsNoWindow() {
    std::filesystem::remove(sandbox->dir / "tips.txt");
    TfrmTipOfTheDay tips(*store, nullptr);
    // With no tips file there is no tip to show and the heading stays empty.
    QVERIFY(!tips.TipsAvailable());
    QCOMPARE(In<QLabel>(tips, "lblTipHead")->text(), QString());
  }

  void aboutBox() {
    // The version line keeps the first three dotted parts; an empty version gives an empty line.
    QCOMPARE(VersionLine("3.2.1.150"), QString("3.2.1"));
    QCOMPARE(VersionLine(""), QString());
    // Escape and Return both close the box as accepted.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
      TfrmAbout about(nullptr);
      about.show();
      QCOMPARE(In<QLabel>(about, "lblVersion")->text(), QString("version ") + kVersion);
      QTest::keyClick(&about, key);
      QVERIFY(!about.isVisible());
      QCOMPARE(about.result(), int(QDialog::Accepted));
    }
    TfrmAbout about(nullptr);
    // Emitting linkActivated stands for a click on the link; the sandbox's opened list records
    // what the box asked to open.
    emit In<QLabel>(about, "lnklblWebsite")->linkActivated("https://metronome.corvane.example/");
    QCOMPARE(sandbox->opened.value(0).toString(), QString("https://metronome.corvane.example/"));
  }
};

QTEST_MAIN(AuxWindowsTest)
#include "aux_windows_test.moc"
