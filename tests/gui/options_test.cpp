// The options dialog: creation from stored values, every live change, and
// what it writes at the end.
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>
#include <fstream>

#include "engine/audio_engine.h"
#include "engine/streaming.h"
#include "engine/virtual_audio.h"
#include "gui_fixture.h"
#include "base/atomic_file.h"
#include "ui/options/colour_box.h"
#include "ui/common/quiet_setters.h"
#include "ui/options/sound_combo.h"
#include "metronome/global_input.h"
#include "ui/main/press_label.h"

using namespace corvane;
using namespace corvane::testing;

namespace {

// Records every registration request and its release, and refuses only the modifier set stored in
// refused; -1 matches none of the sets 0 to 3 used here.
struct RecordingHotKey : GlobalHotKey {
  bool Register(int modifiers) override {
    calls << QStringLiteral("register %1").arg(modifiers);
    return modifiers != refused;
  }
  void Unregister() override { calls << QStringLiteral("unregister"); }
  // As a desktop portal answers once the user has seen its dialog.
  void RefuseLater() const { Refused(); }
  // Calls the base class's notification outside any Register call, so the tests can check that the
  // group title follows an answer that comes later.
  void BindLater(const std::string& key) const { Bound(key); }
  QStringList calls;
  int refused = -1;  // a combination another program holds
};

// Records each capture and release; capture always reports failure, so no device is ever opened.
struct RecordingGamepad : GamepadCapture {
  bool Capture() override {
    calls << QStringLiteral("capture");
    return false;  // no joystick: silent
  }
  void Release() override { calls << QStringLiteral("release"); }
  QStringList calls;
};

}  // namespace

class OptionsTest : public WindowTest {
  Q_OBJECT

  TfrmOptions* options = nullptr;

  // Keeps the program's options dialog so the tests can reach it even before its pages are built.
  void Create(const std::function<void(SettingsStore&)>& stored = {}) {
    WindowTest::Create(true, stored);
    options = program->options.get();
  }
  QString LabelOf(const char* name) { return Control<QLabel>(name)->text(); }
  // Picks an entry of a combo as the user does, from its list.
  static void Pick(QComboBox* combo, const QString& text) {
    // An absent text is added first, so names of missing or unusable files can still be picked.
    if (combo->findText(text) < 0) combo->addItem(text);
    combo->setCurrentIndex(combo->findText(text));
    // setCurrentIndex does not emit activated, which Qt emits only for user choices; the dialog
    // reacts to activated, so the test emits it itself.
    emit combo->activated(combo->currentIndex());
  }

 private slots:

  void firstRun() {
    Create();
    QCOMPARE(options->windowTitle(), QString("Options"));
    QStringList pages;
    for (int i = 0; i < Option<QTabWidget>("PageControl1")->count(); ++i) pages << Option<QTabWidget>("PageControl1")->tabText(i);
    QCOMPARE(pages, (QStringList{"Sound", "Volume", "Interface", "Advanced", "System", "MIDI"}));
    QCOMPARE(Option<QTabWidget>("PageControl1")->currentIndex(), 0);
    QCOMPARE(S().MinBPM.load(), 40.0);
    QCOMPARE(S().MaxBPM.load(), 208.0);
    QCOMPARE(Option<QComboBox>("cmbMinBPM")->currentText(), QString("40"));
    QCOMPARE(Option<QComboBox>("cmbMaxBPM")->currentText(), QString("208"));
    // A stored fade amount of 100 is held to the slider's range of 0 to 1, so fading is on.
    QCOMPARE(Option<QSlider>("trkbarFadeAmount")->value(), 1);   // 100 held to 0..1: fade on
    QCOMPARE(Option<QSlider>("trkbarFlashSpeed")->value(), 20);  // 0 held to 20..200
    QCOMPARE(M().Ui().colorAccented, 255u);
    QCOMPARE(M().Ui().colorNormal, 65280u);
    QCOMPARE(M().Ui().colorTapped, 65535u);
    QCOMPARE(Option<ColourBox>("cbAccented")->currentText(), QString("Red"));
    QVERIFY(M().Ui().tapPrecision == TapPrecision::Integer);
    QVERIFY(Option<QRadioButton>("rbGamepadOn")->isChecked());
    QCOMPARE(Option<QSlider>("trkbBufferSize")->value(), 4);
    QVERIFY(Option<QRadioButton>("rbAnimatorModeOff")->isChecked());
    QVERIFY(!Option<QLineEdit>("edtFPS")->isEnabled());
    QVERIFY(Option<QCheckBox>("chkAlt")->isChecked() && !Option<QCheckBox>("chkCtrl")->isChecked());
    QCOMPARE(Option<SoundCombo>("cmbDownBeatfilename")->currentText(), QString("Click 02b.mwav"));
    // The device combo lists every device the engine reports and selects the one the engine uses.
    QCOMPARE(Option<QComboBox>("ComboBoxEx1")->count(), int(program->engine->DeviceNames().size()));
    QCOMPARE(Option<QComboBox>("ComboBoxEx1")->currentIndex(), int(program->engine->SelectedDevice()));
    // The engine's ratios become whole decibels at once.
    QCOMPARE(Option<QSlider>("trkbDownbeatVol")->value(), 0);
    QCOMPARE(Option<QSlider>("trkbOrdBeatVol")->value(), 5);
    QCOMPARE(Option<QSlider>("trkbarSubbeatVol")->value(), 15);
    QCOMPARE(Option<QSlider>("trkbarBellVol")->value(), 9);
    QCOMPARE(Option<QLabel>("lblBeatVolRatio")->text(), QString("-5dB"));
    QCOMPARE(S().VolRatioBeat.load(), std::pow(10.0, -5 / 20.0));
    QCOMPARE(Option<QLabel>("lblDownbeatVolRatio")->text(), QString("0dB"));
  }

  // The MIDI page: Learn binds the next note received (through the device's
  // input and the window's queue) to its action, which it then runs; Clear
  // takes it away; following a clock shows MIDI CLOCK in the corner and is
  // kept in the settings.
  void midiLearnAndFollow() {
    Create();
    options->ShowOnPage(TfrmOptions::Midi);
    VirtualAudioDevice* device = program->backend.Device();
    // Each message is handed to the virtual device and a 256-frame pull is run so the device
    // passes it on; the window reads it later from its queue, which is why the checks below use
    // QTRY.
    const auto receive = [device](uint8_t status, uint8_t number, uint8_t value) {
      MidiMessage m;
      m.size = 3;
      m.bytes = {status, number, value};
      device->Receive(0, m);
      device->Pull(256, nullptr, 0);
    };
    auto* learn = Option<QPushButton>("btnMidiLearn0");
    QCOMPARE(Option<QLabel>("lblMidiBinding0")->text(), QString("None"));
    learn->click();
    QVERIFY(learn->isChecked());
    Option<QPushButton>("btnMidiLearn1")->click();  // one learns at a time
    QVERIFY(!learn->isChecked());
    learn->click();
    // The first note after Learn is only bound: it does not start playback, and the button is
    // released.
    receive(0x99, 36, 100);
    QTRY_COMPARE(Option<QLabel>("lblMidiBinding0")->text(), QString("Note 36, channel 10"));
    QVERIFY(!learn->isChecked());
    QVERIFY(!M().IsPlaying());
    // The bound note then toggles playback: the second note starts it and the third stops it.
    receive(0x99, 36, 100);
    QTRY_VERIFY(M().IsPlaying());
    receive(0x99, 36, 100);
    QTRY_VERIFY(!M().IsPlaying());
    Option<QPushButton>("btnMidiClear0")->click();
    QCOMPARE(Option<QLabel>("lblMidiBinding0")->text(), QString("None"));
    receive(0x99, 36, 100);
    // Nothing is expected to change, so a fixed wait replaces polling before checking that the
    // cleared note had no effect.
    QTest::qWait(50);
    QVERIFY(!M().IsPlaying());

    Option<QCheckBox>("chkMidiFollow")->click();
    QVERIFY(M().MidiFollowing());
    QVERIFY(Control<QLabel>("lblPractice")->text().contains("MIDI CLOCK"));
    Option<QSpinBox>("spnMidiNoteBell")->setValue(56);
    // The settings are only written when the program ends, so the window is closed before the
    // store is read.
    window->close();  // the program's end saves the options
    QVERIFY(program->store.ReadBoolDef("MidiFollow", false));
    QCOMPARE(program->store.ReadIntDef("MidiNoteBell", 0), 56);
  }

  // Trace of the modifier sets: Alt is 1 and Ctrl is 2. Each checkbox click unregisters and then
  // registers the new set: Alt gives 1, Alt again gives 0, Ctrl gives 2, which is refused, and Alt
  // then gives 3. The program's end adds the last unregister. The gamepad buttons give one capture
  // and one release.
  void hotKeyAndGamepadAtCreationAndEnd() {
    RecordingHotKey hotKey;
    RecordingGamepad gamepad;
    SettingsStore store{std::filesystem::path()};
    store.WriteInt("GlobalHotKeyMods", 0);
    store.WriteInt("Gamepad", 1);  // "Off": nothing captured
    // The store, hot key and gamepad are the test's locals, passed by address, so the program must
    // be reset before they go out of scope.
    const ProgramWindows::Options withInputs{true, {}, &store, &hotKey, &gamepad, {}};
    WindowTest::Create(withInputs);
    QCOMPARE(hotKey.calls, QStringList{"register 0"});  // Space alone
    QVERIFY(gamepad.calls.isEmpty());
    // A combination that cannot be had is said beside the key, until one can.
    auto* group = Option<QGroupBox>("grpHotKey");
    QCOMPARE(group->title(), QString("Global start key"));
    hotKey.BindLater("Ctrl+Shift+M");  // the user chose another key in the desktop's dialog
    QCOMPARE(group->title(), QString("Start key: Ctrl+Shift+M"));
    hotKey.RefuseLater();
    QCOMPARE(group->title(), QString("Global start key (unavailable)"));
    // While the key is refused the metronome reports that its hot key does not work.
    QVERIFY(!M().HotKeyWorks());
    Option<QCheckBox>("chkAlt")->click();  // asked again: registered
    QCOMPARE(group->title(), QString("Start key: Ctrl+Shift+M"));
    Option<QCheckBox>("chkAlt")->click();
    hotKey.refused = 2;
    Option<QCheckBox>("chkCtrl")->click();
    QCOMPARE(group->title(), QString("Global start key (unavailable)"));
    Option<QCheckBox>("chkAlt")->click();
    QCOMPARE(group->title(), QString("Start key: Ctrl+Shift+M"));
    Option<QRadioButton>("rbGamepadOn")->click();
    Option<QRadioButton>("rbGamepadOff")->click();
    program.reset();  // the program ends
    QCOMPARE(hotKey.calls, (QStringList{"register 0", "unregister", "register 1", "unregister", "register 0",
                                        "unregister", "register 2", "unregister", "register 3", "unregister"}));
    QCOMPARE(gamepad.calls, (QStringList{"capture", "release"}));
    // The held set 3 is stored along with the desktop's chosen binding, and the gamepad's last
    // choice, 1 (Off), is stored too.
    QCOMPARE(store.ReadIntDef("GlobalHotKeyMods", -1), 3);
    QCOMPARE(store.ReadStrDef("GlobalHotKeyDesktop", ""), std::string("Ctrl+Shift+M"));
    QCOMPARE(store.ReadIntDef("Gamepad", -1), 1);
    store.WriteInt("Gamepad", 0);
    // With 0 (On) stored, the next program captures at creation without any click.
    WindowTest::Create(withInputs);  // the next start: stored "On" captures
    QCOMPARE(gamepad.calls.last(), QString("capture"));
    program.reset();  // before the store and the inputs go
  }

  // The minimum is held to 1..40 and the maximum to 208..999; a held value turns the field red. A
  // new limit also moves a tempo outside it: min 40 lifts 30 to 40, max 208 lowers 300 to 208.
  // Text that is not a number changes nothing and is not red.
  void tempoLimits_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("bpm");
    QTest::addColumn<bool>("red");
    QTest::addColumn<double>("minBpm");
    QTest::addColumn<double>("maxBpm");
    QTest::addColumn<double>("expBpm");
    QTest::newRow("min 50 is red, gives 40") << "cmbMinBPM" << "50" << 120.0 << true << 40.0 << 208.0 << 120.0;
    QTest::newRow("min 0 gives 1") << "cmbMinBPM" << "0" << 120.0 << true << 1.0 << 208.0 << 120.0;
    QTest::newRow("min 24") << "cmbMinBPM" << "24" << 30.0 << false << 24.0 << 208.0 << 30.0;
    QTest::newRow("min 40 lifts 30") << "cmbMinBPM" << "40" << 30.0 << false << 40.0 << 208.0 << 40.0;
    QTest::newRow("min not a number keeps") << "cmbMinBPM" << "ab" << 120.0 << false << 40.0 << 208.0 << 120.0;
    QTest::newRow("max 1000 gives 999") << "cmbMaxBPM" << "1000" << 120.0 << true << 40.0 << 999.0 << 120.0;
    QTest::newRow("max 150 gives 208") << "cmbMaxBPM" << "150" << 120.0 << true << 40.0 << 208.0 << 120.0;
    QTest::newRow("max 544 changes nothing") << "cmbMaxBPM" << "544" << 120.0 << false << 40.0 << 544.0 << 120.0;
    QTest::newRow("max 208 lowers 300") << "cmbMaxBPM" << "208" << 300.0 << false << 40.0 << 208.0 << 208.0;
  }
  void tempoLimits() {
    Create();
    QFETCH(QString, combo);
    QFETCH(QString, text);
    M().SetTempo(DATA(double, bpm), false);
    auto* box = Option<QComboBox>(combo);
    // Setting the same edit text again would change nothing, so a repeated choice is sent as
    // activated instead.
    if (box->currentText() == text)
      emit box->activated(box->findText(text));  // picked from the list again
    else
      box->setEditText(text);  // typed
    QCOMPARE(box->currentText(), text);  // shows what was typed
    QCOMPARE(box->lineEdit()->palette().color(QPalette::Text) == Qt::red, DATA(bool, red));
    QCOMPARE(S().MinBPM.load(), DATA(double, minBpm));
    QCOMPARE(S().MaxBPM.load(), DATA(double, maxBpm));
    QCOMPARE(S().BPM.load(), DATA(double, expBpm));
  }

  void levelsPanAndFlags() {
    Create();
    // Position 30 shows -30dB and stores 10^(-1.5), about 0.0316.
    Option<QSlider>("trkbarSubbeatVol")->setValue(30);
    QCOMPARE(Option<QLabel>("lblSubdivVolRatio")->text(), QString("-30dB"));
    QCOMPARE(S().VolRatioSubbeat.load(), std::pow(10.0, -1.5));
    struct Pan {
      int position;
      const char* label;
    };
    // The pan slider runs from -10000 to 10000 and the label shows hundredths as a whole percent,
    // cut towards zero: 250 and -250 show 2% and -2%. The position itself is stored and given to
    // the device unchanged.
    for (Pan pan : {Pan{-10000, "-100%"}, Pan{250, "2%"}, Pan{-250, "-2%"}, Pan{10000, "100%"}}) {
      Option<QSlider>("trkbarPan")->setValue(pan.position);
      QCOMPARE(Option<QLabel>("lblPan")->text(), QString(pan.label));
      QCOMPARE(S().MasterPan.load(), pan.position);
      QCOMPARE(program->backend.Device()->Pan(), pan.position);
    }
    const std::pair<QCheckBox*, std::atomic<bool>*> flags[] = {{Option<QCheckBox>("chkMixWithBeat"), &S().MixWithBeat},
                                                               {Option<QCheckBox>("chkBellOnFirst"), &S().BellOnFirst},
                                                               {Option<QCheckBox>("chkAutoFadeout"), &S().AutoFadeout},
                                                               {Option<QCheckBox>("chkBoost6dB"), &S().Boost6dB}};
    // Each click must flip its flag whatever the stored start, so the test needs no assumed
    // defaults.
    for (const auto& [box, flag] : flags) {
      const bool before = flag->load();
      box->click();
      QCOMPARE(flag->load(), !before);
    }
  }

  void soundCombosListAndLoad() {
    Create();
    // A folder named like a sound and a text file test what the list leaves out.
    std::filesystem::create_directories(sandbox->dir / "kit" / "folder.wav");
    for (const char* name : {"kit/b.mwav", "kit/A.WAV", "kit/notes.txt"})
      std::filesystem::copy_file(sandbox->dir / "Clave 01 Hi.mwav", sandbox->dir / name);
    auto* beatCombo = Option<SoundCombo>("cmbBeatfilename");
    beatCombo->setEditText("kit/old.wav");
    // Opening the list fills it from the folder of the current text, here kit/, even though
    // old.wav does not exist: only the .wav and .mwav files appear, whatever the case of the
    // extension.
    emit beatCombo->aboutToOpen();
    QStringList items;
    for (int i = 0; i < Option<SoundCombo>("cmbBeatfilename")->count(); ++i) items << Option<SoundCombo>("cmbBeatfilename")->itemText(i);
    QCOMPARE(items, (QStringList{"kit/A.WAV", "kit/b.mwav"}));
    Pick(beatCombo, "kit/b.mwav");
    QCOMPARE(QString::fromStdString(S().Sound2File.Get()), QString("kit/b.mwav"));
    // Picking loads the sound into its slot at once, not only its name.
    QVERIFY(program->engine->Sounds().Valid(SoundSlot::Sound2));

    // What cannot be used is reported, and the sound and its name stay.
    Pick(Option<SoundCombo>("cmbDownBeatfilename"), "kit/missing.wav");
    QVERIFY(WriteFileAtomically(sandbox->dir / "kit" / "broken.wav", "no sound"));
    Pick(Option<SoundCombo>("cmbDownBeatfilename"), "kit/broken.wav");
    Pick(Option<SoundCombo>("cmbDownBeatfilename"), "kit/folder.wav");
    QCOMPARE(sandbox->messages, (QStringList{"\"kit/missing.wav\" does not exist.",
                                             "\"kit/broken.wav\" is not a RIFF WAVE sound file.",
                                             "\"kit/folder.wav\" is a folder, not a file."}));
    // After each failure the combo goes back to the previous name and the stored name stays as it
    // was.
    QCOMPARE(QString::fromStdString(S().Sound1File.Get()), QString("Click 02b.mwav"));
    QCOMPARE(Option<SoundCombo>("cmbDownBeatfilename")->currentText(), QString("Click 02b.mwav"));
    QVERIFY(program->engine->Sounds().Valid(SoundSlot::Sound1));  // the old sound still plays

    Pick(Option<SoundCombo>("cmbDownBeatfilename"), "kit/b.mwav");
    sandbox->chosenFiles = {"kit/A.WAV"};
    Option<QToolButton>("BitBtn2")->click();
    // The file request records the folder the dialog starts in, taken from the sound's current
    // name, and chosenFiles supplies the answer.
    QCOMPARE(sandbox->fileRequests, QStringList{"kit/"});  // the dialog opens in the sound's folder
    QCOMPARE(QString::fromStdString(S().Sound1File.Get()), QString("kit/A.WAV"));
    QCOMPARE(Option<SoundCombo>("cmbDownBeatfilename")->currentText(), QString("kit/A.WAV"));
  }

  void deviceAndBufferSize() {
    Create();
    M().StartStop();
    QVERIFY(M().IsPlaying());
    // A slider move only reopens the output when the factor differs from the one in use.
    Option<QSlider>("trkbBufferSize")->setValue(4);  // the size in use: nothing happens
    QVERIFY(M().IsPlaying());
    Option<QSlider>("trkbBufferSize")->setValue(6);
    QVERIFY(!M().IsPlaying());
    // Reopening stops playback; the buffer size is the factor times 8192, and the device's period
    // follows the factor.
    QCOMPARE(S().BufferSize.load(), 6 * 8192);
    QVERIFY(program->engine->OutputReady());
    QCOMPARE(program->backend.Device()->PeriodFrames(), PeriodFramesForFactor(6));
    M().StartStop();
    // Choosing a device also stops playback and reopens the output.
    Pick(Option<QComboBox>("ComboBoxEx1"), Option<QComboBox>("ComboBoxEx1")->itemText(0));
    QVERIFY(!M().IsPlaying());
    QCOMPARE(Control<PressLabel>("Image5")->ShownImage(), 0);
    QVERIFY(program->engine->OutputReady());
  }

  void storedBufferFactorReopens() {
    // A stored factor is applied when the program is created, before any page is shown.
    Create([](SettingsStore& s) { s.WriteInt("BufferSizeFactor", 2); });
    QCOMPARE(S().BufferSize.load(), 2 * 8192);
    QCOMPARE(program->backend.Device()->PeriodFrames(), PeriodFramesForFactor(2));
  }

  void animatorMode() {
    Create();
    S().SetMeter("XxxXx");
    S().SetSubbeats("sss");
    // The frame rate is typed before animator mode is switched on, so the mode starts with 25
    // frames per second.
    Option<QLineEdit>("edtFPS")->setText("25");
    Option<QRadioButton>("rbAnimatorModeOn")->click();
    QVERIFY(Option<QLineEdit>("edtFPS")->isEnabled());
    // Animator mode replaces the meter with a single plain beat and empties the subbeats.
    QCOMPARE(QString::fromStdString(S().rhythm.Get().meter), QString("x"));
    QCOMPARE(QString::fromStdString(S().rhythm.Get().subbeats), QString(""));
    M().SetTempo(100, false);
    // At 25 frames per second and 100 BPM a beat lasts 25 × 60 / 100 = 15 frames.
    QCOMPARE(LabelOf("lblBeat"), QString("15"));
    QCOMPARE(LabelOf("lblTimeTitle"), QString("FRAMES PER BEAT"));
    Option<QRadioButton>("rbAnimatorModeOff")->click();
    QVERIFY(!Option<QLineEdit>("edtFPS")->isEnabled());
    QCOMPARE(LabelOf("lblBeat"), QString("-"));
    QCOMPARE(QString::fromStdString(S().rhythm.Get().meter), QString("x"));  // not restored
  }

  void storedValuesComeBackAndAreWritten() {
    // FlashSpeed 500 is stored above the slider's maximum of 200 and is held to it when read.
    Create([](SettingsStore& s) {
      s.WriteInt("MinBPM", 24);
      s.WriteInt("MaxBPM", 376);
      s.WriteInt("ColorAccented", 0x123456);
      s.WriteInt("TapPrecision", 1);
      s.WriteInt("FlashSpeed", 500);
      s.WriteBool("Animatormode", true);
      s.WriteBool("DontShowMesBox1Again", true);
    });
    QCOMPARE(S().MinBPM.load(), 24.0);
    QCOMPARE(S().MaxBPM.load(), 376.0);
    QCOMPARE(M().Ui().colorAccented, 0x123456u);
    QVERIFY(M().Ui().tapPrecision == TapPrecision::Fractional);
    QCOMPARE(Option<QSlider>("trkbarFlashSpeed")->value(), 200);
    QVERIFY(Option<QRadioButton>("rbAnimatorModeOn")->isChecked());
    QCOMPARE(QString::fromStdString(S().rhythm.Get().meter), QString("x"));
    QVERIFY(M().Ui().dontShowFlasherHint);
    // Picked as the user does, with activated emitted by Pick.
    Pick(Option<ColourBox>("cbNormal"), "Fuchsia");  // 0x00FF00FF
    Option<QRadioButton>("rbTapInteger")->setChecked(true);
    Option<QComboBox>("cmbMaxBPM")->setEditText("1000");
    SettingsStore& store = program->store;
    window->close();
    // The typed 1000 is held to 999, and the held value is what gets written.
    QCOMPARE(store.ReadIntDef("MaxBPM", 0), 999);  // the limit in force
    QCOMPARE(store.ReadIntDef("MinBPM", 0), 24);
    QCOMPARE(store.ReadIntDef("ColorNormal", 0), 0x00FF00FF);
    QCOMPARE(store.ReadIntDef("TapPrecision", -1), 0);
    QCOMPARE(store.ReadIntDef("FlashSpeed", 0), 200);
    // Values the test never set are written with their defaults: fade on, buffer factor 4 and
    // modifier set 1 (Alt).
    QCOMPARE(store.ReadIntDef("FadeAmount", 0), 1);
    QCOMPARE(store.ReadIntDef("BufferSizeFactor", 0), 4);
    QCOMPARE(store.ReadBoolDef("Animatormode", false), true);
    QCOMPARE(store.ReadBoolDef("DontShowMesBox1Again", false), true);
    QCOMPARE(store.ReadIntDef("GlobalHotKeyMods", -1), 1);
  }

  // The pages are built at the first show; until then the stored values
  // work all the same and go back to the store unchanged.
  void storedValuesWithoutThePages() {
    RecordingHotKey hotKey;
    RecordingGamepad gamepad;
    SettingsStore store{std::filesystem::path()};
    store.WriteInt("GlobalHotKeyMods", 2);
    store.WriteInt("Gamepad", 0);
    store.WriteInt("BufferSizeFactor", 3);
    store.WriteInt("ColorTapped", 0x0A0B0C);
    store.WriteInt("TapPrecision", 1);
    store.WriteInt("FlashSpeed", 70);
    store.WriteInt("FadeAmount", 0);
    store.WriteInt("MinBPM", 30);
    store.WriteBool("Animatormode", true);
    const ProgramWindows::Options withInputs{true, {}, &store, &hotKey, &gamepad, {}};
    WindowTest::Create(withInputs);
    TfrmOptions& dialog = *program->options;
    // No tab widget exists yet: the stored values are applied without the pages.
    QVERIFY(!dialog.findChild<QTabWidget*>());  // not built
    QCOMPARE(hotKey.calls, QStringList{"register 2"});
    QCOMPARE(gamepad.calls, QStringList{"capture"});
    QCOMPARE(S().BufferSize.load(), 3 * 8192);
    QCOMPARE(S().MinBPM.load(), 30.0);
    QCOMPARE(QString::fromStdString(S().rhythm.Get().meter), QString("x"));
    QCOMPARE(M().Ui().colorTapped, 0x0A0B0Cu);
    QVERIFY(M().Ui().tapPrecision == TapPrecision::Fractional);
    // No stored frame rate gives "24".
    QCOMPARE(QString::fromStdString(M().Ui().framesPerSecond), QString("24"));
    // Text set on a combo before the pages exist must survive their building.
    dialog.SetSoundComboText(1, SelectSoundText());  // the start-up check, before any show
    dialog.EnsurePages();
    QCOMPARE(FindControl<SoundCombo>(&dialog, "cmbBeatfilename")->currentText(), SelectSoundText());
    QCOMPARE(FindControl<QSlider>(&dialog, "trkbBufferSize")->value(), 3);
    QCOMPARE(FindControl<QSlider>(&dialog, "trkbarFlashSpeed")->value(), 70);
    QVERIFY(FindControl<QRadioButton>(&dialog, "rbAnimatorModeOn")->isChecked());
    QVERIFY(FindControl<QCheckBox>(&dialog, "chkCtrl")->isChecked());
    QCOMPARE(hotKey.calls.size(), 1);  // building applies nothing again
    QCOMPARE(gamepad.calls.size(), 1);
    program.reset();
    store.WriteInt("FlashSpeed", 1);  // out of range: the next run holds it and writes what it held
    WindowTest::Create(withInputs);
    program.reset();
    // FlashSpeed comes back as 20, the slider's minimum, and every other stored value is written
    // back unchanged.
    const std::pair<const char*, int> kept[] = {{"GlobalHotKeyMods", 2}, {"Gamepad", 0},   {"BufferSizeFactor", 3},
                                                {"ColorTapped", 0x0A0B0C}, {"TapPrecision", 1}, {"FlashSpeed", 20},
                                                {"FadeAmount", 0},         {"MinBPM", 30}};
    for (const auto& [name, value] : kept) QCOMPARE(store.ReadIntDef(name, -1), value);
    QCOMPARE(store.ReadBoolDef("Animatormode", false), true);
  }

  void menuAndKeyOpenTheDialog() {
    Create();
    // The volume entry opens the dialog on page 1, Volume.
    Control<QAction>("mniVolumeOptions")->trigger();
    QVERIFY(options->isVisible());
    QCOMPARE(Option<QTabWidget>("PageControl1")->currentIndex(), 1);
    Option<QPushButton>("btnClose")->click();
    QVERIFY(!options->isVisible());
    // The key shows the dialog on the page it was last left on.
    QTest::keyClick(program->main.get(), Qt::Key_O);  // on its current page
    QVERIFY(options->isVisible());
    QCOMPARE(Option<QTabWidget>("PageControl1")->currentIndex(), 1);
    QTest::keyClick(options, Qt::Key_Escape);
    QVERIFY(!options->isVisible());
  }

  // The quiet setters change a field without emitting textChanged or valueChanged; three handlers
  // count any signal, and the count must stay 0.
  void quietSetters() {
    QLineEdit edit;
    QSpinBox upDown;
    int changes = 0;
    connect(&edit, &QLineEdit::textChanged, [&] { ++changes; });
    connect(&upDown, &QSpinBox::valueChanged, [&] { ++changes; });
    connect(&upDown, &QSpinBox::textChanged, [&] { ++changes; });
    SetEditTextQuiet(&edit, "3+2");
    SetUpDownPositionQuiet(&upDown, 7);
    QCOMPARE(edit.text(), QString("3+2"));
    QCOMPARE(upDown.value(), 7);
    QCOMPARE(upDown.text(), QString("7"));
    QCOMPARE(changes, 0);
    // A normal change afterwards counts once, so the setters leave the signals working.
    edit.setText("4");  // the handlers are back
    QCOMPARE(changes, 1);
  }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
