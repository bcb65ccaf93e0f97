// The windows as a user whose system speaks German sees them: our texts and
// Qt's own in German, and numbers and dates written the German way. The test
// runs with LANG=de_DE.UTF-8 (see tests/CMakeLists.txt).
#include <QAction>
#include <QDate>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <fstream>

#include "gui_fixture.h"
#include "metronome/practice_log.h"
#include "settings/settings_store.h"
#include "ui/auxiliary/practice_text.h"
#include "ui/auxiliary/tip_of_the_day.h"
#include "ui/common/translations.h"
#include "ui/main/press_label.h"

using namespace corvane;
using namespace corvane::testing;

class TranslationsTest : public WindowTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Fails at once if the environment did not set a German locale, rather than reporting every
    // German text as wrong.
    QCOMPARE(QLocale().language(), QLocale::German);
    QVERIFY(InstallTranslations(*qApp, QLocale()));
  }

  void menusDialogsAndMessagesAreGerman() {
    Create(false);
    QStringList items;
    // Separators are skipped so that position 0 is the first visible item.
    for (QAction* a : Control<QMenu>("MainMenu")->actions())
      if (!a->isSeparator()) items << a->text();
    QCOMPARE(items.value(0), QString("Klang-Optionen..."));
    QVERIFY(items.contains("Tagebuch..."));
    QCOMPARE(program->options->windowTitle(), QString("Optionen"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));  // Qt's own buttons
    // With no audio device, Space makes the controller show its message, which the sandbox
    // captures instead of displaying.
    QTest::keyClick(window, Qt::Key_Space);  // no device: the controller's message
    QCOMPARE(sandbox->messages, QStringList{"Das Gerät wurde nicht eingerichtet. Kein Ton."});
  }

  void numbersAndDatesAreWrittenTheGermanWay() {
    Create();
    window->show();
    PressAt(Control<PressLabel>("lblTempo"), {170, 100});
    auto* edit = Control<QLineEdit>("Edit1");
    // A decimal comma must be read as 97.5 and written back with a comma.
    edit->setText("97,5");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(S().BPM.load(), 97.5);
    QCOMPARE(Control<PressLabel>("lblTempo")->text(), QString("97,5"));

    PracticeLog log;
    // Practice starts at 92.5 BPM at time 0, reaches 120, and stops at 25 × 60000 ms, that is 25
    // minutes; the range is written low to high with an en dash.
    log.Started(0, 92.5);
    log.TempoPlayed(120);
    log.Stopped(25 * 60000);
    QCOMPARE(PracticeSummaryText(log, QLocale()), QString::fromUtf8("25 Min. geübt bei 92,5\u2013120 BPM."));
    QCOMPARE(PracticeDiaryText(log, QDate(2026, 12, 3), "4/4", QLocale()),
             QString::fromUtf8("3 Dez. 2026, 25 Min., 92,5\u2013120 BPM, 4/4"));
  }

  void theManualHasItsGermanKeyTableWhenThereIsOne() {
    Create();
    FindControl<QAction>(window, "mniUserManual")->trigger();
    // Only the file's presence matters; it is written after the first trigger, so the two opens
    // show the fallback and then the German manual.
    std::ofstream(sandbox->dir / "ZKHelp_de.pdf") << "%PDF";
    FindControl<QAction>(window, "mniUserManual")->trigger();
    QCOMPARE(sandbox->opened.size(), 2);
    QCOMPARE(sandbox->opened[0].fileName(), QString("ZKHelp.pdf"));  // none in German yet
    QCOMPARE(sandbox->opened[1].fileName(), QString("ZKHelp_de.pdf"));
  }

  void tipsAreGermanWhenTranslated() {
    SettingsStore store{std::filesystem::path()};
    std::ofstream(sandbox->dir / "tips.txt") << "Press Space.\n";
    {
      // The first dialog lives in its own block, so it is destroyed before the German tips file
      // exists and a second dialog reads it.
      TfrmTipOfTheDay tips(store, nullptr);
      QCOMPARE(FindControl<QLabel>(&tips, "lblTipText")->text(), QString("Press Space."));  // none in German yet
    }
    // With a German file beside the English one, the German text wins and the heading is
    // translated too.
    std::ofstream(sandbox->dir / "tips_de.txt") << "Leertaste drücken.\n";
    TfrmTipOfTheDay tips(store, nullptr);
    QCOMPARE(FindControl<QLabel>(&tips, "lblTipHead")->text(), QString("Tipp 1"));
    QCOMPARE(FindControl<QLabel>(&tips, "lblTipText")->text(), QString::fromUtf8("Leertaste drücken."));
  }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
