// The preset organiser, name prompt and editor, driven as a user would, with
// the presets file in a private data folder.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include "engine/meter.h"
#include "engine/streaming.h"
#include "gui_fixture.h"
#include "ui/presets/organize_presets_dialog.h"
#include "presets/preset_file.h"
#include "base/atomic_file.h"
#include "ui/main/press_label.h"
#include "ui/meter/meter_dialog.h"

using namespace corvane;
using namespace corvane::testing;

// Registering Preset lets data-driven tests use it as a column type through
// QTest::addColumn<Preset>.
Q_DECLARE_METATYPE(corvane::Preset)

namespace corvane {
// How QCOMPARE shows a preset that differs.
char* toString(const Preset& p) {
  // The five fields are joined with " | " so a failed comparison shows which field differs; QtTest
  // frees the returned string.
  return QTest::toString(QString::fromStdString(p.name + " | " + p.tempo + " | " + p.meter + " | " + p.submeter + " | " + p.beatdiv));
}
}  // namespace corvane

class PresetsTest : public WindowTest {
  Q_OBJECT

  TfrmOrganizePresets* organizer = nullptr;

  std::filesystem::path File() const { return sandbox->dir / "data" / "Corvane Metronome" / kPresetFileName; }
  // Writing the file directly, usually before Create, means the program reads these presets at
  // start, just as it would read a file left by an earlier session.
  void WritePresets(const std::vector<Preset>& presets) { ASSERT_SAVED(SavePresetFile(File(), presets, nullptr)); }
  static void ASSERT_SAVED(bool saved) { QVERIFY(saved); }
  // Whether the read succeeded is ignored; callers compare the text with the exact contents they
  // expect.
  std::string FileText() const {
    std::string text;
    ReadWholeFile(File(), text);
    return text;
  }
  // Opens the organiser as a user does: press and release of PRESET.
  void Open() {
    // A separate press and release at the centre of the button stand in for a user's click on the
    // PRESET label.
    PressLabel* button = Control<PressLabel>("imgBtnPreset");
    PressAt(button, button->geometry().center());
    ReleaseAt(button, button->geometry().center());
    // The organiser is kept in a member because In, List, Names, ClickRow, SaveAs and Selected all
    // work through it, so Open must come first.
    organizer = window->findChild<TfrmOrganizePresets*>();
    QVERIFY(organizer && organizer->isVisible());
  }
  template <class T = QWidget>
  T* In(const char* name) {
    return FindControl<T>(organizer, name);
  }
  QTreeView* List() { return In<QTreeView>("ListView1"); }
  QStringList Names() {
    QStringList names;
    // The names come from the organiser's list, not from the tree view's rows, so their order is
    // the order the list keeps.
    for (size_t i = 0; i < organizer->List().Size(); ++i) names << QString::fromStdString(organizer->List().At(i).name);
    return names;
  }
  void ClickRow(int row) {
    // Clicking the centre of the row's first cell inside the viewport selects the row as a user's
    // click would, instead of setting the selection model directly.
    const QRect cell = List()->visualRect(List()->model()->index(row, 0));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
  }
  void SaveAs(const QString& name) {
    // The handler is registered before the click, because the click opens the name prompt as a
    // modal window.
    WhenModal("frmAskPresetName", [name](QWidget* prompt) {
      FindControl<QLineEdit>(prompt, "edtName")->setText(name);
      FindControl<QPushButton>(prompt, "OKBtn")->click();
    });
    In<QPushButton>("btnSaveAs")->click();
  }
  std::optional<size_t> Selected() { return organizer->Selected(); }

  // These are deliberately unsorted; the organiser keeps them as Alpha, Beta, Gamma, so Beta sits
  // at index 1. Fields: name, tempo, meter, submeter, beatdiv.
  const std::vector<Preset> kThree = {{"Gamma", "140", "Xxx", "", "1"},
                                      {"Alpha", "97.5", "XxxXx", "s_s", "1"},
                                      {"Beta", "60", "X_x_x", "", "2"}};

 private slots:
  void saveAs_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("stored");  // Beta's tempo afterwards
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    const QStringList asked{"The preset already exists. Replace it?"};
    // Delta sorts between Beta and Gamma, no question is asked, and Beta keeps its tempo of 60.
    QTest::newRow("a new name at its sorted place")
        << "Delta" << int(MsgAnswer::Ok) << QStringList{"Alpha", "Beta", "Delta", "Gamma"} << "60" << none;
    // BETA matches Beta regardless of case, so the replace question comes up; with Ok, Beta's
    // values become the current 133.5 while the listed name stays Beta.
    QTest::newRow("same name in other case, replaced")
        << "BETA" << int(MsgAnswer::Ok) << QStringList{"Alpha", "Beta", "Gamma"} << "133.5" << asked;
    QTest::newRow("same name, not replaced")
        << "beta" << int(MsgAnswer::Cancel) << QStringList{"Alpha", "Beta", "Gamma"} << "60" << asked;
  }
  void saveAs() {
    WritePresets(kThree);
    Create();
    // This tempo and meter are the current state that Save As stores in the new or replaced
    // preset.
    M().SetTempo(133.5, false);
    S().SetMeter("XxXx");
    Open();
    // One queued answer serves the replace question; in the Delta row it is never asked for.
    sandbox->answers = {MsgAnswer(DATA(int, answer))};
    SaveAs(DATA(QString, name));
    QCOMPARE(Names(), DATA(QStringList, names));
    QCOMPARE(sandbox->messages, DATA(QStringList, messages));
    // Beta stays at index 1 in every row, because Delta sorts after it.
    const size_t beta = 1;
    QCOMPARE(QString::fromStdString(organizer->List().At(beta).tempo), DATA(QString, stored));
    // Saved at once, in the file's own form, when the list changed.
    if (DATA(int, answer) == int(MsgAnswer::Ok)) QCOMPARE(FileText(), PresetFileText(organizer->List().Presets()));
    if (DATA(QString, name) == "Delta") {
      // The new preset takes the current tempo and meter, an empty submeter and divisor 1, and is
      // selected at its sorted place.
      QCOMPARE(organizer->List().At(2), (Preset{"Delta", "133.5", "XxXx", "", "1"}));
      QCOMPARE(Selected(), std::optional<size_t>(2));
    }
  }

  void nameNeededForOK() {
    Create();
    Open();
    // Both flags start at the opposite of the expected result, so a handler that never ran fails
    // both checks.
    bool enabledEmpty = true, enabledNamed = false;
    WhenModal("frmAskPresetName", [&](QWidget* prompt) {
      auto* edit = FindControl<QLineEdit>(prompt, "edtName");
      auto* ok = FindControl<QPushButton>(prompt, "OKBtn");
      // A name of spaces only counts as empty and disables OK.
      edit->setText("   ");
      enabledEmpty = ok->isEnabled();
      edit->setText("Song");
      enabledNamed = ok->isEnabled();
      FindControl<QPushButton>(prompt, "CancelBtn")->click();
    });
    In<QPushButton>("btnSaveAs")->click();
    QVERIFY(!enabledEmpty);
    QVERIFY(enabledNamed);
    // No presets file was written, so after Cancel the list is still empty.
    QCOMPARE(organizer->List().Size(), size_t(0));
  }

  void apply_data() {
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<double>("bpm");
    QTest::addColumn<QString>("meter");
    QTest::addColumn<QString>("subbeats");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("messages");
    // Each starts from 150 BPM, 7/4, triple subdivision, divisor 1.
    QTest::newRow("whole tempo") << Preset{"a", "120", "Xxxx", "", "1"} << 120.0 << "Xxxx" << "" << 1 << 0;
    QTest::newRow("decimal tempo") << Preset{"a", "97.5", "X_x_x", "s_s", "2"} << 97.5 << "X_x_x" << "s_s" << 2 << 0;
    // An empty meter keeps XxxxXxx while the tempo and the subbeats still apply.
    QTest::newRow("no meter keeps the meter") << Preset{"a", "80", "", "ss", "1"} << 80.0 << "XxxxXxx" << "ss" << 1 << 0;
    // A tempo of 300 is still applied to BPM even though it is beyond the slider's range.
    QTest::newRow("above the slider's range") << Preset{"a", "300", "X", "", "1"} << 300.0 << "X" << "" << 1 << 0;
    // The divisor x2 cannot be read, so none of the preset applies: the BPM stays 150, the
    // subbeats stay sss, and one message appears.
    QTest::newRow("a bad divisor applies nothing") << Preset{"a", "120", "Xxxx", "", "x2"} << 150.0 << "XxxxXxx"
                                                   << "sss" << 1 << 1;
    // The formula 3+2 becomes the cells XxxXx with divisor 1, even though the preset says 2.
    QTest::newRow("a formula plays its cells") << Preset{"a", "120", "3+2", "", "2"} << 120.0 << "XxxXx" << "" << 1 << 0;
    // The meter 7x8 is refused with one message, and the earlier rhythm stays.
    QTest::newRow("a meter that would be silence applies nothing") << Preset{"a", "120", "7x8", "", "1"} << 150.0
                                                                   << "XxxxXxx" << "sss" << 1 << 1;
  }
  void apply() {
    QFETCH(Preset, preset);
    WritePresets({preset});
    Create();
    M().SetTempo(150, false);
    S().SetMeter("XxxxXxx");
    S().SetSubbeats("sss");
    // The meter dialog is opened first so the test can check that its formula field follows the
    // applied preset; deselect lets the final check show that applying did not select the text.
    FindControl<QAction>(window, "mniEditMeter")->trigger();  // open: it follows the preset without taking the focus
    auto* formula = FindControl<QLineEdit>(window->findChild<TfrmMeter*>(), "edtMeterFormula");
    formula->deselect();
    Open();
    // Row 0 holds the only preset; clicking it applies it at once.
    ClickRow(0);
    QCOMPARE(S().BPM.load(), DATA(double, bpm));
    QCOMPARE(QString::fromStdString(S().rhythm.Get().meter), DATA(QString, meter));
    QCOMPARE(QString::fromStdString(S().rhythm.Get().subbeats), DATA(QString, subbeats));
    QCOMPARE(S().rhythm.Get().divisor, DATA(int, divisor));
    QCOMPARE(sandbox->messages.size(), DATA(int, messages));
    QCOMPARE(formula->text().toStdString(), MeterFormula(S().rhythm.Get().meter, S().rhythm.Get().divisor));
    QVERIFY(!formula->hasSelectedText());
  }

  void edit_data() {
    QTest::addColumn<QString>("subbeats");  // typed into the editor
    QTest::addColumn<QString>("meter");     // typed into the editor, when not empty
    QTest::addColumn<bool>("ok");           // OK pressed (else Cancel)
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QString>("divisorShown");
    QTest::addColumn<Preset>("stored");
    const Preset beta{"Beta", "60", "X_x_x", "", "2"};
    // Only the name and tempo change here: Zeta at 66, with the divisor 2 kept and shown as "2
    // units".
    QTest::newRow("rename and retime") << "" << "" << true << true << "2 units" << Preset{"Zeta", "66", "X_x_x", "", "2"};
    // Typing subbeats resets the divisor to 1, shown as "No".
    QTest::newRow("subdivisions reset the divisor") << "ss" << "" << true << true << "No" << Preset{"Zeta", "66", "X_x_x", "ss", "1"};
    // The pattern s2 is invalid and disables OK; the handler then presses Cancel, so Beta stays as
    // it was.
    QTest::newRow("a wrong pattern disables OK") << "s2" << "" << false << false << "No" << beta;
    QTest::newRow("cancel keeps it") << "" << "" << false << true << "2 units" << beta;
    // The formula 3+2 is stored as XxxXx with divisor 1, but the combo box is read before OK and
    // still shows "2 units".
    QTest::newRow("a formula is kept as its cells") << "" << "3+2" << true << true << "2 units"
                                                    << Preset{"Zeta", "66", "XxxXx", "", "1"};
    // OK says why, and the editor stays open for a better meter (here: Cancel).
    QTest::newRow("a meter that would be silence is refused") << "" << "7x8" << true << true << "2 units" << beta;
  }
  void edit() {
    WritePresets(kThree);
    Create();
    Open();
    // The organiser sorts the list, so row 1 is Beta; the click both selects and applies it.
    ClickRow(1);  // Beta, applied
    QFETCH(QString, subbeats);
    QFETCH(QString, meter);
    QFETCH(bool, ok);
    bool okEnabled = false;
    QString divisorShown;
    WhenModal("frmEditPreset", [&](QWidget* editor) {
      FindControl<QLineEdit>(editor, "edtName")->setText("Zeta");
      FindControl<QLineEdit>(editor, "edtTempo")->setText("66");
      if (!subbeats.isEmpty()) FindControl<QLineEdit>(editor, "edtSubbeat")->setText(subbeats);
      if (!meter.isEmpty()) FindControl<QLineEdit>(editor, "edtMeter")->setText(meter);
      okEnabled = FindControl<QPushButton>(editor, "btnOK")->isEnabled();
      divisorShown = FindControl<QComboBox>(editor, "cmbBeatDivisor")->currentText();
      FindControl<QPushButton>(editor, ok ? "btnOK" : "CancelBtn")->click();
      // A refused meter leaves the editor open, so Cancel closes it; otherwise the modal editor
      // would never return.
      if (editor->isVisible()) FindControl<QPushButton>(editor, "CancelBtn")->click();
    });
    // BitBtn1 opens the editor on the selected preset.
    In<QPushButton>("BitBtn1")->click();
    QCOMPARE(okEnabled, DATA(bool, okEnabled));
    QCOMPARE(divisorShown, DATA(QString, divisorShown));
    QFETCH(Preset, stored);
    // The preset is looked up by name because renaming Beta to Zeta moves it to a new sorted
    // place.
    const size_t at = *organizer->List().FindName(stored.name);
    QCOMPARE(organizer->List().At(at), stored);
    QCOMPARE(Selected(), std::optional<size_t>(at));
    // The edited (or unchanged) preset is applied either way.
    QCOMPARE(S().BPM.load(), std::stod(stored.tempo));
    QCOMPARE(QString::fromStdString(S().rhythm.Get().subbeats), QString::fromStdString(stored.submeter));
    QCOMPARE(sandbox->messages.size(), meter == "7x8" ? 1 : 0);
    // The file is compared only after an accepted edit that raised no message.
    if (ok && sandbox->messages.isEmpty()) QCOMPARE(FileText(), PresetFileText(organizer->List().Presets()));
  }

  void deleteAndSearch() {
    WritePresets(kThree);
    Create();
    Open();
    auto* search = In<QLineEdit>("edtSearch");
    struct Step {
      const char* text;
      std::optional<size_t> selected;
    };
    // Traced: "a" selects index 1, "am" selects Gamma at 2, "amx" keeps the selection at 2, and an
    // empty search clears it.
    for (const Step& step : {Step{"a", 1}, Step{"am", 2}, Step{"amx", 2}, Step{"", std::nullopt}}) {
      search->setText(QString::fromLatin1(step.text));
      QCOMPARE(Selected(), step.selected);
    }
    // The BPM is still the 120 it had after Create, so selecting by search did not apply a preset.
    QCOMPARE(S().BPM.load(), 120.0);  // searching selects; it does not apply
    search->setText("bet");
    // Typing "bet" selects Beta, and BitBtn2 deletes it without asking, as the empty message list
    // confirms.
    In<QPushButton>("BitBtn2")->click();  // Delete, without asking
    QCOMPARE(Names(), (QStringList{"Alpha", "Gamma"}));
    QCOMPARE(sandbox->messages, QStringList());
    In<QPushButton>("BitBtn2")->click();  // nothing selected: nothing happens
    QCOMPARE(Names(), (QStringList{"Alpha", "Gamma"}));
    // The file holds the remaining presets in sorted order: Alpha is kThree[1] and Gamma is
    // kThree[0].
    QCOMPARE(FileText(), PresetFileText({kThree[1], kThree[0]}));
    FindControl<QAction>(organizer, "edtSearchRightButton")->trigger();
    QCOMPARE(search->text(), QString());
  }

  void anUnreadableFileIsKeptAndReportedOnce() {
    std::filesystem::create_directories(File().parent_path());
    // The file is cut off partway through its XML, so it cannot be read.
    ASSERT_SAVED(WriteFileAtomically(File(), "<userpresets><preset><name>Lost"));
    Create();
    Open();
    QCOMPARE(sandbox->messages.size(), 1);
    QCOMPARE(organizer->List().Size(), size_t(0));
    // Kept beside it under a dated name, which the message gives.
    const QString message = sandbox->messages[0];
    // The message contains the file's path followed by "."; the kept copy's name runs from there
    // up to and including ".bad".
    const qsizetype at = message.indexOf(QString::fromStdString(File().string()) + ".");
    QVERIFY(at >= 0);
    // The length is the end of ".bad" (its index plus 4) minus the start, so mid returns the full
    // path of the kept copy.
    const QString keptAs = message.mid(at, message.indexOf(".bad", at) + 4 - at);
    std::string kept;
    QVERIFY(ReadWholeFile(keptAs.toStdString(), kept));
    QCOMPARE(kept, std::string("<userpresets><preset><name>Lost"));
    In<QPushButton>("bbtnOK")->click();
    // bbtnOK hides the organiser, and opening it again reuses the same one, so the unreadable file
    // is not reported a second time.
    Open();  // the same organiser: no second message
    QCOMPARE(sandbox->messages.size(), 1);
  }

  void onlyAChangeWritesAndOnlyItself() {
    Create();
    Open();
    M().SetTempo(97.5, false);
    SaveAs("Song & <Dance>");
    // The exact form: CRLF line ends, &, < and > escaped, an empty submeter as a self-closing
    // element, and no line end after the last tag.
    QCOMPARE(FileText(), std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<userpresets>\r\n  <preset>\r\n"
                                     "    <name>Song &amp; &lt;Dance&gt;</name>\r\n    <tempo>97.5</tempo>\r\n"
                                     "    <meter>Xxxx</meter>\r\n    <submeter />\r\n    <beatdiv>1</beatdiv>\r\n"
                                     "  </preset>\r\n</userpresets>"));
    // Another program's change to the file (here by hand) is kept: shown
    // when the organiser opens again, and a change of ours joins it.
    QTest::keyClick(List(), Qt::Key_Escape);
    // The file is changed while the program runs, as another program would change it.
    WritePresets({kThree[1], {"Song & <Dance>", "97.5", "Xxxx", "", "1"}});
    Open();
    QCOMPARE(Names(), (QStringList{"Alpha", "Song & <Dance>"}));
    SaveAs("Zulu");
    // The saved file keeps the outside change and adds Zulu after it.
    QCOMPARE(FileText(), PresetFileText({kThree[1], {"Song & <Dance>", "97.5", "Xxxx", "", "1"},
                                         {"Zulu", "97.5", "Xxxx", "", "1"}}));
    // Closing the program writes nothing: a file removed meanwhile stays removed.
    std::filesystem::remove(File());
    window->close();
    QVERIFY(!std::filesystem::exists(File()));
    // Closing the window also disposes of the organiser.
    QVERIFY(window->findChildren<TfrmOrganizePresets*>().isEmpty());
  }

  void aFailedSaveSaysSoOnce() {
    WritePresets(kThree);
    const std::string before = FileText();
    Create();
    Open();
    // A folder where the temporary file would go makes every save fail.
    const std::filesystem::path blocker = File().string() + ".tmp" + std::to_string(QCoreApplication::applicationPid());
    std::filesystem::create_directories(blocker / "in-the-way");
    SaveAs("Delta");
    SaveAs("Epsilon");
    // Two failed saves produce a single message.
    QCOMPARE(sandbox->messages.size(), 1);
    QVERIFY(sandbox->messages[0].startsWith("The presets could not be saved:"));
    QCOMPARE(FileText(), before);
    // Three presets plus Delta and Epsilon make five; the list keeps them even though they were
    // not saved.
    QCOMPARE(organizer->List().Size(), size_t(5));  // the list keeps them
  }
};

QTEST_MAIN(PresetsTest)
#include "presets_test.moc"
