// The options dialog's change handlers: every change takes effect at once.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <cmath>

#include "base/app_paths.h"
#include "engine/audio_engine.h"
#include "metronome/metronome.h"
#include "settings/sound_files.h"
#include "ui/common/user_prompts.h"
#include "ui/options/colour_box.h"
#include "ui/options/options_dialog.h"
#include "ui/options/sound_combo.h"
#include "wave/wave.h"

namespace corvane {

namespace {

// Maps index 0 to 3 onto the downbeat, beat, subbeat and bell ratios, in the same order as the
// sliders and labels in LevelChanged; the returned reference lets the caller store straight into
// the atomic.
std::atomic<double>& RatioFor(EngineSettings& s, int index) {
  std::atomic<double>* ratios[] = {&s.VolRatioDownbeat, &s.VolRatioBeat, &s.VolRatioSubbeat, &s.VolRatioBell};
  return *ratios[index];
}

// A sound that cannot be used is reported, and the one playing stays, with
// its name: a name is kept only for a sound that loaded.
bool LoadSound(AudioEngine& engine, SoundSlot slot, const std::string& path) {
  // ChooseSound returns a message only when the sound cannot be used; an empty result means the
  // new sound loaded, and a false return tells the caller to put the stored file name back in its
  // box.
  if (const std::optional<std::string> why = engine.ChooseSound(slot, path)) {
    ShowSimpleMessage(QString::fromStdString(*why));  // it names the file
    return false;
  }
  return true;
}

}  // namespace

// Wires each control to what it changes, so every control must already be created; check boxes,
// levels, colours and flasher values write the settings directly, the rest go through the handlers
// below.
void TfrmOptions::ConnectHandlers() {
  for (QSlider* bar : {trkbDownbeatVol, trkbOrdBeatVol, trkbarSubbeatVol, trkbarBellVol})
    connect(bar, &QSlider::valueChanged, this, [this, bar] { LevelChanged(bar); });
  connect(trkbarPan, &QSlider::valueChanged, this, [this] { trkbarPanChange(); });
  EngineSettings& s = metronome_.Settings();
  const std::pair<QCheckBox*, std::atomic<bool>*> flags[] = {{chkMixWithBeat, &s.MixWithBeat},
                                                             {chkBellOnFirst, &s.BellOnFirst},
                                                             {chkAutoFadeout, &s.AutoFadeout},
                                                             {chkBoost6dB, &s.Boost6dB}};
  // In C++17 a structured binding cannot be captured by name, so the pointer is copied into an
  // init-capture; each toggle only stores the flag, with no further call.
  for (const auto& [box, flag] : flags)
    connect(box, &QCheckBox::toggled, this, [flag = flag](bool on) { flag->store(on); });
  // Typing or picking; picking the text already shown applies it again.
  connect(cmbMinBPM, &QComboBox::editTextChanged, this, [this] { cmbMinBPMChange(); });
  connect(cmbMaxBPM, &QComboBox::editTextChanged, this, [this] { cmbMaxBPMChange(); });
  connect(cmbMinBPM, &QComboBox::activated, this, [this] { cmbMinBPMChange(); });
  connect(cmbMaxBPM, &QComboBox::activated, this, [this] { cmbMaxBPMChange(); });
  // aboutToOpen comes just before the popup shows, so the list is rebuilt each time it opens.
  connect(cmbDownBeatfilename, &SoundCombo::aboutToOpen, this, [this] { SoundComboOpened(cmbDownBeatfilename); });
  connect(cmbBeatfilename, &SoundCombo::aboutToOpen, this, [this] { SoundComboOpened(cmbBeatfilename); });
  // activated comes only from the user choosing an item, so filling the boxes from code never
  // loads a sound; the item's text is taken as the path.
  connect(cmbDownBeatfilename, &QComboBox::activated, this,
          [this](int i) { cmbDownBeatfilenamePicked(cmbDownBeatfilename->itemText(i)); });
  connect(cmbBeatfilename, &QComboBox::activated, this,
          [this](int i) { cmbBeatfilenamePicked(cmbBeatfilename->itemText(i)); });
  connect(BitBtn2, &QToolButton::clicked, this, [this] { Browse(0); });
  connect(BitBtn3, &QToolButton::clicked, this, [this] { Browse(1); });
  connect(ComboBoxEx1, &QComboBox::activated, this, [this](int i) { ComboBoxEx1Picked(i); });
  connect(trkbBufferSize, &QSlider::valueChanged, this, [this] { trkbBufferSizeChange(); });
  // clicked, unlike toggled, is not sent when code calls setChecked, so only the user's clicks
  // change the start key's modifiers.
  connect(chkCtrl, &QCheckBox::clicked, this, [this] { HotKeyBoxClicked(); });
  connect(chkAlt, &QCheckBox::clicked, this, [this] { HotKeyBoxClicked(); });
  connect(chkJackConnect, &QCheckBox::toggled, this, [this](bool on) { metronome_.SetJackConnect(on); });
  connect(cmbJackTransport, &QComboBox::activated, this,
          [this](int i) { metronome_.SetTransportMode(static_cast<TransportMode>(std::clamp(i, 0, 2))); });
  connect(rbGamepadOn, &QRadioButton::clicked, this, [this] { rgrpGamepadClick(); });
  connect(rbGamepadOff, &QRadioButton::clicked, this, [this] { rgrpGamepadClick(); });
  connect(rbAnimatorModeOn, &QRadioButton::clicked, this, [this] { rbAnimatorModeOnClick(); });
  connect(rbAnimatorModeOff, &QRadioButton::clicked, this, [this] { rbAnimatorModeOffClick(); });
  // The text is stored as typed, without parsing.
  connect(edtFPS, &QLineEdit::textChanged, this,
          [this](const QString& text) { metronome_.Ui().framesPerSecond = text.toStdString(); });
  // The flasher and the tap read these as they go.
  UiSettings& ui = metronome_.Ui();
  // These lambdas keep a reference to the object Ui() returned, so it must outlive this dialog's
  // connections.
  connect(trkbarFadeAmount, &QSlider::valueChanged, this, [&ui](int value) { ui.fadeAmount = value; });
  connect(trkbarFlashSpeed, &QSlider::valueChanged, this, [&ui](int value) { ui.flashSpeed = value; });
  connect(cbAccented, &ColourBox::colourChanged, this, [&ui](uint32_t colour) { ui.colorAccented = colour; });
  connect(cbNormal, &ColourBox::colourChanged, this, [&ui](uint32_t colour) { ui.colorNormal = colour; });
  connect(cbTap, &ColourBox::colourChanged, this, [&ui](uint32_t colour) { ui.colorTapped = colour; });
  // Only the fractional button is connected: any uncheck of it sets Integer, so the integer button
  // needs no handler of its own.
  connect(rbTapFractional, &QRadioButton::toggled, this, [&ui](bool fractional) {
    ui.tapPrecision = fractional ? TapPrecision::Fractional : TapPrecision::Integer;
  });
}

// Each slider's value is the cut in dB: value 6 gives a ratio of 10^(-6/20), about 0.50, and the
// label -6dB; value 0 gives 1.0 and 0dB. A slider not among the four changes nothing.
void TfrmOptions::LevelChanged(QSlider* bar) {
  const QSlider* bars[] = {trkbDownbeatVol, trkbOrdBeatVol, trkbarSubbeatVol, trkbarBellVol};
  QLabel* labels[] = {lblDownbeatVolRatio, lblBeatVolRatio, lblSubdivVolRatio, lblBellVolRatio};
  for (int i = 0; i < 4; ++i) {
    if (bars[i] != bar) continue;
    RatioFor(metronome_.Settings(), i) = std::pow(10.0, -bar->value() / 20.0);
    labels[i]->setText(QStringLiteral("%1dB").arg(-bar->value()));
  }
}

void TfrmOptions::trkbarPanChange() {
  metronome_.Engine().SetMasterPan(trkbarPan->value());
  // Integer division of the value by 100: 5000 shows 50%, 150 shows 1%, -150 shows -1%.
  lblPan->setText(QStringLiteral("%1%").arg(trkbarPan->value() / 100));
}

// Shared by both limit boxes. Text that is not a whole number falls back to the stored limit,
// which is applied again unchanged. A number below kMinTempo or above 40 for the minimum, or below
// 208 or above kMaxTempo for the maximum, turns red but is still applied. As each keystroke
// arrives, typing 208 as the maximum applies 2, then 20, then 208.
void TfrmOptions::ApplyLimitText(QComboBox* combo, bool minimum) {
  EngineSettings& s = metronome_.Settings();
  bool ok = false;
  const int typed = combo->currentText().trimmed().toInt(&ok);
  const double value = ok ? typed : (minimum ? s.MinBPM.load() : s.MaxBPM.load());
  const bool outside = minimum ? (value < kMinTempo || value > 40) : (value < 208 || value > kMaxTempo);
  QPalette p = combo->palette();
  p.setColor(QPalette::Text, outside ? Qt::red : Qt::black);
  combo->setPalette(p);
  // An editable combo draws its text in its line edit, so that gets the same palette; a combo that
  // is not editable has none.
  if (combo->lineEdit()) combo->lineEdit()->setPalette(p);
  if (minimum)
    metronome_.SetTempoLimits(value, s.MaxBPM);
  else
    metronome_.SetTempoLimits(s.MinBPM, value);
  // The current tempo is set again once the limits have changed.
  metronome_.SetTempo(s.BPM, true);
}

void TfrmOptions::cmbMinBPMChange() { ApplyLimitText(cmbMinBPM, true); }
void TfrmOptions::cmbMaxBPMChange() { ApplyLimitText(cmbMaxBPM, false); }

void TfrmOptions::SoundComboOpened(SoundCombo* combo) {
  const QString current = combo->currentText();
  // Signals are blocked while the items are rebuilt; clearing an editable combo also empties its
  // text, so the text shown before is put back afterwards.
  combo->blockSignals(true);
  combo->clear();
  for (const std::string& file : ListSoundFiles(FolderPrefixOf(current.toStdString())))
    combo->addItem(QString::fromStdString(file));
  combo->setEditText(current);
  combo->blockSignals(false);
}

// On failure the box goes back to the stored file name, which is still the sound that plays.
void TfrmOptions::cmbDownBeatfilenamePicked(const QString& path) {
  if (!LoadSound(metronome_.Engine(), SoundSlot::Sound1, path.toStdString()))
    SetSoundComboText(0, QString::fromStdString(metronome_.Settings().Sound1File.Get()));
}

void TfrmOptions::cmbBeatfilenamePicked(const QString& path) {
  if (!LoadSound(metronome_.Engine(), SoundSlot::Sound2, path.toStdString()))
    SetSoundComboText(1, QString::fromStdString(metronome_.Settings().Sound2File.Get()));
}

void TfrmOptions::Browse(int slot) {
  const EngineSettings& s = metronome_.Settings();
  const std::string current = slot == 0 ? s.Sound1File.Get() : s.Sound2File.Get();
  // The file dialog opens in the current file's folder, or the program's data folder when there is
  // none; a cancelled dialog returns empty text and changes nothing.
  QString folder = QString::fromStdString(FolderPrefixOf(current));
  if (folder.isEmpty()) folder = QString::fromStdString(ProgramDataDir().string());
  const QString file =
      ChooseFile({this, FileDialogKind::Open, folder, tr("Metronome Audio Files (*.wav *.mwav)")});
  if (file.isEmpty()) return;
  // The box shows the chosen path only once the sound has loaded.
  if (LoadSound(metronome_.Engine(), slot == 0 ? SoundSlot::Sound1 : SoundSlot::Sound2, file.toStdString())) SetSoundComboText(slot, file);
}

void TfrmOptions::ComboBoxEx1Picked(int index) {
  const std::vector<std::string>& devices = metronome_.Engine().DeviceGuidTexts();
  // The box's index is taken as the position in DeviceGuidTexts; any other index is ignored.
  if (index < 0 || index >= static_cast<int>(devices.size())) return;
  metronome_.ChangeOutputDevice(devices[static_cast<size_t>(index)]);
  // Whether the engine has MIDI can change with the device, so the MIDI page's notice is shown or
  // hidden again.
  lblMidiJack->setVisible(!metronome_.Engine().HasMidi());
}

void TfrmOptions::trkbBufferSizeChange() {
  const AudioEngine& e = metronome_.Engine();
  const int index = ComboBoxEx1->currentIndex();
  // The device shown in the box is passed; with no valid index, the engine's selected device is
  // passed instead.
  const std::string device = index >= 0 && index < static_cast<int>(e.DeviceGuidTexts().size())
                                 ? e.DeviceGuidTexts()[static_cast<size_t>(index)]
                                 : e.SelectedDeviceGuidText();
  metronome_.ChangeBufferSizeFactor(trkbBufferSize->value(), device);
}

void TfrmOptions::HotKeyBoxClicked() {
  metronome_.SetHotKeyModifiers(HotKeyModifiers());
  ShowHotKeyState();
}

// Both gamepad buttons come here; the on button's state decides.
void TfrmOptions::rgrpGamepadClick() { metronome_.SetGamepadOn(rbGamepadOn->isChecked()); }

void TfrmOptions::rbAnimatorModeOnClick() {
  // The frames-per-second box can be edited only in animator mode.
  edtFPS->setEnabled(true);
  metronome_.SetAnimatorMode(true);
}

void TfrmOptions::rbAnimatorModeOffClick() {
  edtFPS->setEnabled(false);
  metronome_.SetAnimatorMode(false);
}

}  // namespace corvane
