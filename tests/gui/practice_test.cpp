// The practice dialog, the indicator, the trainer's tempo on the display and
// the practice log's diary line, driven as a user would.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "gui_fixture.h"
#include "base/atomic_file.h"
#include "ui/auxiliary/practice_dialog.h"
#include "ui/auxiliary/practice_offer.h"
#include "auxiliary/rtf.h"
#include "ui/main/press_label.h"

using namespace corvane;
using namespace corvane::testing;

class PracticeTest : public WindowTest {
  Q_OBJECT

  TfrmPractice* Open() {
    // Pressing P on the main window is the user's way in; qFatal ends the whole run, because every
    // caller uses the returned dialog straight away.
    QTest::keyClick(window, Qt::Key_P);
    auto* dialog = window->findChild<TfrmPractice*>();
    if (!dialog || !dialog->isVisible()) qFatal("the practice dialog did not open");
    return dialog;
  }

 private slots:
  // The first round sets every control and then cancels, so the second round proves that nothing
  // from the first one leaked into the settings or into the reopened dialog.
  void dialogAppliesSavesAndShowsTheIndicator() {
    Create();
    window->show();
    QVERIFY(!Control<PressLabel>("lblPractice")->isVisible());
    QVERIFY(window->findChild<QAction*>(QStringLiteral("mniPractice")));
    TfrmPractice* dialog = Open();
    FindControl<QCheckBox>(dialog, "chkTrainer")->setChecked(true);
    FindControl<QDoubleSpinBox>(dialog, "spnStart")->setValue(80);
    FindControl<QDoubleSpinBox>(dialog, "spnTarget")->setValue(92);
    FindControl<QSpinBox>(dialog, "spnEvery")->setValue(4);
    FindControl<QComboBox>(dialog, "cmbAtTarget")->setCurrentIndex(1);
    FindControl<QCheckBox>(dialog, "chkGap")->setChecked(true);
    FindControl<QSpinBox>(dialog, "spnGapMute")->setValue(3);
    FindControl<QComboBox>(dialog, "cmbCountIn")->setCurrentIndex(2);

    // Cancel keeps the old values.
    FindControl<QPushButton>(dialog, "btnCancel")->click();
    // After Cancel the stored practice settings are still inactive, and the reopened dialog shows
    // the trainer unchecked rather than the cancelled edits.
    QVERIFY(!S().Practice.Get().Active());
    dialog = Open();
    QVERIFY(!FindControl<QCheckBox>(dialog, "chkTrainer")->isChecked());

    // This round leaves spnEvery and cmbAtTarget at whatever the dialog now shows, so the checks
    // below look only at the values set here.
    FindControl<QCheckBox>(dialog, "chkTrainer")->setChecked(true);
    FindControl<QDoubleSpinBox>(dialog, "spnStart")->setValue(80);
    FindControl<QDoubleSpinBox>(dialog, "spnTarget")->setValue(92);
    FindControl<QCheckBox>(dialog, "chkGap")->setChecked(true);
    FindControl<QSpinBox>(dialog, "spnGapMute")->setValue(3);
    FindControl<QComboBox>(dialog, "cmbCountIn")->setCurrentIndex(2);
    FindControl<QPushButton>(dialog, "btnOK")->click();
    QVERIFY(!dialog->isVisible());
    const PracticeSettings p = S().Practice.Get();
    QVERIFY(p.trainer.on && p.gapOn);
    QCOMPARE(p.trainer.target, 92.0);
    QCOMPARE(p.gapMute, 3);
    QCOMPARE(p.countInBars, 2);
    QVERIFY(Control<PressLabel>("lblPractice")->isVisible());
    // Both active features are listed, separated by two spaces; GAP appears because chkGap was
    // checked.
    QCOMPARE(Control<PressLabel>("lblPractice")->text(), QStringLiteral("TRAINER  GAP"));

    // Written to the settings at once, as the next start reads them.
    QCOMPARE(LoadPracticeSettings(program->store), p);
    // The count-in is also checked under its own key, so the store's layout matters, not only the
    // round trip through LoadPracticeSettings.
    QCOMPARE(program->store.ReadIntDef("CountInBars", 0), 2);
  }

  void trainerTempoReachesTheDisplay() {
    Create();
    // The trainer's tempo goes into the shared BPM, and the tempo label shows a whole number with
    // no decimals.
    M().TrainerTempo(84);
    QCOMPARE(S().BPM.load(), 84.0);
    QCOMPARE(Control<PressLabel>("lblTempo")->text(), QStringLiteral("84"));
  }

  void aMinuteOfPracticeOffersADiaryLine() {
    Create();
    window->show();
    int64_t now = 0;
    // The lambda captures now by reference, so each later assignment moves the practice clock, in
    // milliseconds, without waiting in real time.
    M().SetPracticeClock([&now] { return now; });
    QTest::keyClick(window, Qt::Key_Space);
    // The tempo changes here and below produce the 112–128 range in the summary; the comments give
    // the tempo after each key.
    QTest::keyClick(window, Qt::Key_PageDown);  // 112
    now = 30000;
    QTest::keyClick(window, Qt::Key_Space);  // half a minute: nothing offered
    QVERIFY(!window->findChild<PracticeOffer*>() || !window->findChild<PracticeOffer*>()->isVisible());
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_PageUp);
    QTest::keyClick(window, Qt::Key_PageUp);  // 128
    // Worked number: the first run covered 0 to 30000 ms and the second runs from 30000 to 1500000
    // ms, so 30 s plus 24.5 min makes the 25 min shown.
    now = 25 * 60000;
    QTest::keyClick(window, Qt::Key_Space);
    auto* offer = window->findChild<PracticeOffer*>();
    QVERIFY(offer && offer->isVisible());
    // The range joins the lowest and highest tempo played with an en dash: 112 from the first run,
    // 128 from the second.
    QCOMPARE(offer->Summary(), QString::fromUtf8("Practised 25 min at 112\u2013128 BPM."));
    FindControl<QPushButton>(offer, "btnAddToDiary")->click();
    QVERIFY(!offer->isVisible());

    std::string bytes;
    QVERIFY(ReadWholeFile(sandbox->dir / "data" / "Corvane Metronome" / "ZKUserLog.rtf", bytes));
    // value_or turns a parse failure into an empty document, so the paragraph count fails cleanly
    // instead of the test crashing.
    const RtfDocument diary = ReadRtf(bytes).value_or(RtfDocument{});
    QCOMPARE(diary.paragraphs.size(), size_t{1});
    const QDate today = QDate::currentDate();
    // The expected diary line holds the day, the short English month name and the year, followed
    // by the minutes, the tempo range and the meter.
    const QString expected = QStringLiteral("%1 %2 %3, 25 min, 112\u2013128 BPM, 4")  // the meter as the display shows it
                                 .arg(today.day())
                                 .arg(QLocale(QLocale::English).monthName(today.month(), QLocale::ShortFormat))
                                 .arg(today.year());
    QCOMPARE(QString::fromStdString(diary.paragraphs[0].runs.at(0).text), expected);
    // Adding the line resets the played time to zero, so the next offer does not count these 25
    // minutes again.
    QCOMPARE(M().Practice().PlayedMs(), int64_t{0});  // counted afresh from here
  }
};

QTEST_MAIN(PracticeTest)
#include "practice_test.moc"
