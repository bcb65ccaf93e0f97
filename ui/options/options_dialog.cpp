// The options dialog: its pages, creation and destruction.
#include "ui/options/options_dialog.h"
#include "ui/common/dialog_style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "engine/audio_engine.h"
#include "engine/engine.h"
#include "ui/options/colour_box.h"
#include "ui/options/folder_icon.h"
#include "settings/settings_store.h"
#include "ui/options/sound_combo.h"
#include "metronome/global_input.h"
#include "ui/main/main_window.h"

namespace corvane {

namespace {

QSlider* Bar(Qt::Orientation o, int min, int max, const char* name) {
  auto* bar = new QSlider(o);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(min, max);
  return bar;
}

QLabel* Small(const QString& text) {
  auto* label = new QLabel(text);
  label->setProperty("small", true);
  return label;
}

}  // namespace

TfrmOptions::TfrmOptions(SettingsStore& store, TfrmMain& main, GlobalHotKey* hotKey, GamepadCapture* gamepad)
    : QDialog(&main), store_(store), main_(main), hotKey_(hotKey), gamepad_(gamepad) {
  setObjectName(QStringLiteral("frmOptions"));
  setWindowTitle(QStringLiteral("Options"));
  setFixedSize(401, 256);
  setFont(CompactDialogFont());
  ReadStored();
  ApplyStored();
}

void TfrmOptions::setVisible(bool visible) {
  if (visible) EnsurePages();  // show(), exec() and open() all come here
  QDialog::setVisible(visible);
}

void TfrmOptions::EnsurePages() {
  if (PageControl1) return;
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(4, 4, 393, 216);
  PageControl1->addTab(CreateSoundPage(), QStringLiteral("Sound"));
  PageControl1->addTab(CreateVolumePage(), QStringLiteral("Volume"));
  PageControl1->addTab(CreateInterfacePage(), QStringLiteral("Interface"));
  PageControl1->addTab(CreateAdvancedPage(), QStringLiteral("Advanced"));
  PageControl1->addTab(CreateSystemPage(), QStringLiteral("System"));
  btnClose = new QPushButton(QStringLiteral("Close"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setGeometry(316, 225, 78, 25);
  btnClose->setDefault(true);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);  // Esc presses it too

  // Notes and scale ends a size smaller than the rest.
  QFont small = font();
  small.setPixelSize(10);
  for (QLabel* label : findChildren<QLabel*>())
    if (label->property("small").toBool()) label->setFont(small);

  LoadPages();
  ConnectHandlers();
}

QWidget* TfrmOptions::CreateSoundPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto soundRow = [](SoundCombo*& combo, QToolButton*& browse, const char* comboName, const char* browseName) {
    auto* row = new QHBoxLayout;
    combo = new SoundCombo;
    combo->setObjectName(QString::fromLatin1(comboName));
    browse = new QToolButton;
    browse->setObjectName(QString::fromLatin1(browseName));
    browse->setIcon(FolderIcon());
    browse->setToolTip(QStringLiteral("Browse..."));
    row->addWidget(combo, 1);
    row->addWidget(browse);
    return row;
  };
  auto* accented = new QVBoxLayout;
  accented->addLayout(soundRow(cmbDownBeatfilename, BitBtn2, "cmbDownBeatfilename", "BitBtn2"));
  chkMixWithBeat = new QCheckBox(QStringLiteral("Mix with the beat sound"));
  chkMixWithBeat->setObjectName(QStringLiteral("chkMixWithBeat"));
  accented->addWidget(chkMixWithBeat);
  layout->addWidget(DialogGroup(QStringLiteral("Accented (and subbeat)"), accented));
  auto* normal = new QVBoxLayout;
  normal->addLayout(soundRow(cmbBeatfilename, BitBtn3, "cmbBeatfilename", "BitBtn3"));
  layout->addWidget(DialogGroup(QStringLiteral("Normal (and tap)"), normal));
  layout->addStretch();
  return page;
}

QWidget* TfrmOptions::CreateVolumePage() {
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  auto* levels = new QGridLayout;
  struct Level {
    QSlider** bar;
    QLabel** label;
    const char* caption;
    const char* name;
    const char* labelName;
  };
  const Level rows[] = {{&trkbDownbeatVol, &lblDownbeatVolRatio, "Accented", "trkbDownbeatVol", "lblDownbeatVolRatio"},
                        {&trkbOrdBeatVol, &lblBeatVolRatio, "Normal", "trkbOrdBeatVol", "lblBeatVolRatio"},
                        {&trkbarSubbeatVol, &lblSubdivVolRatio, "Subbeat", "trkbarSubbeatVol", "lblSubdivVolRatio"},
                        {&trkbarBellVol, &lblBellVolRatio, "Bell", "trkbarBellVol", "lblBellVolRatio"}};
  for (int i = 0; i < 4; ++i) {
    QSlider* bar = *rows[i].bar = Bar(Qt::Vertical, 0, 30, rows[i].name);
    bar->setInvertedAppearance(true);  // 0 dB at the top
    bar->setTickPosition(QSlider::TicksBothSides);
    bar->setTickInterval(6);
    *rows[i].label = new QLabel;
    (*rows[i].label)->setObjectName(QString::fromLatin1(rows[i].labelName));
    levels->addWidget(Small(QString::fromLatin1(rows[i].caption)), 0, i, Qt::AlignHCenter);
    levels->addWidget(bar, 1, i, Qt::AlignHCenter);
    levels->addWidget(*rows[i].label, 2, i, Qt::AlignHCenter);
  }
  layout->addWidget(DialogGroup(QStringLiteral("Volume"), levels), 5);

  auto* right = new QVBoxLayout;
  auto* pan = new QVBoxLayout;
  trkbarPan = Bar(Qt::Horizontal, -10000, 10000, "trkbarPan");
  trkbarPan->setPageStep(500);
  trkbarPan->setTickPosition(QSlider::TicksBelow);
  trkbarPan->setTickInterval(5000);
  lblPan = new QLabel;
  lblPan->setObjectName(QStringLiteral("lblPan"));
  lblPan->setAlignment(Qt::AlignHCenter);
  pan->addWidget(trkbarPan);
  pan->addWidget(lblPan);
  right->addWidget(DialogGroup(QStringLiteral("Pan"), pan));
  chkBellOnFirst = new QCheckBox(QStringLiteral("Bell in complex meters"));
  chkBellOnFirst->setObjectName(QStringLiteral("chkBellOnFirst"));
  chkAutoFadeout = new QCheckBox(QStringLiteral("Fadeout after start"));
  chkAutoFadeout->setObjectName(QStringLiteral("chkAutoFadeout"));
  chkBoost6dB = new QCheckBox(QStringLiteral("+6dB boost"));
  chkBoost6dB->setObjectName(QStringLiteral("chkBoost6dB"));
  right->addWidget(chkBellOnFirst);
  right->addWidget(chkAutoFadeout);
  auto* boost = new QHBoxLayout;
  boost->addWidget(chkBoost6dB);
  boost->addWidget(Small(QStringLiteral("(requires restart)")));
  boost->addStretch();
  right->addLayout(boost);
  right->addStretch();
  layout->addLayout(right, 4);
  return page;
}

QWidget* TfrmOptions::CreateInterfacePage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(4);
  auto* flasher = new QGridLayout;
  trkbarFadeAmount = Bar(Qt::Horizontal, 0, 1, "trkbarFadeAmount");
  trkbarFlashSpeed = Bar(Qt::Horizontal, 20, 200, "trkbarFlashSpeed");
  trkbarFlashSpeed->setTickPosition(QSlider::TicksBelow);
  trkbarFlashSpeed->setTickInterval(20);
  flasher->addWidget(Small(QStringLiteral("Fade out")), 0, 0);
  flasher->addWidget(Small(QStringLiteral("off")), 0, 1);
  flasher->addWidget(trkbarFadeAmount, 0, 2);
  flasher->addWidget(Small(QStringLiteral("on")), 0, 3);
  flasher->addWidget(Small(QStringLiteral("Flash speed")), 1, 0);
  flasher->addWidget(Small(QStringLiteral("fast")), 1, 1);
  flasher->addWidget(trkbarFlashSpeed, 1, 2);
  flasher->addWidget(Small(QStringLiteral("slow")), 1, 3);
  flasher->addWidget(Small(QStringLiteral("Colors")), 2, 0, 1, 4);
  const char* names[] = {"cbAccented", "cbNormal", "cbTap"};
  const char* captions[] = {"Downbeat", "Beat", "Tap"};
  ColourBox** boxes[] = {&cbAccented, &cbNormal, &cbTap};
  for (int i = 0; i < 3; ++i) {
    *boxes[i] = new ColourBox;
    (*boxes[i])->setObjectName(QString::fromLatin1(names[i]));
    (*boxes[i])->setMaximumWidth(120);
    flasher->addWidget(Small(QString::fromLatin1(captions[i])), 3 + i, 0);
    flasher->addWidget(*boxes[i], 3 + i, 1, 1, 3);
  }
  layout->addWidget(DialogGroup(QStringLiteral("Beat Flasher"), flasher), 0, 0, 4, 1);

  auto* key = new QHBoxLayout;
  chkCtrl = new QCheckBox(QStringLiteral("Crtl"));
  chkCtrl->setObjectName(QStringLiteral("chkCtrl"));
  chkAlt = new QCheckBox(QStringLiteral("Alt"));
  chkAlt->setObjectName(QStringLiteral("chkAlt"));
  key->addWidget(chkCtrl);
  key->addWidget(chkAlt);
  key->addWidget(new QLabel(QStringLiteral("+  Space")));
  layout->addWidget(DialogGroup(QStringLiteral("Global start key"), key), 0, 1);

  auto* range = new QHBoxLayout;
  cmbMinBPM = new QComboBox;
  cmbMinBPM->setObjectName(QStringLiteral("cmbMinBPM"));
  cmbMaxBPM = new QComboBox;
  cmbMaxBPM->setObjectName(QStringLiteral("cmbMaxBPM"));
  for (QComboBox* c : {cmbMinBPM, cmbMaxBPM}) {
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(3);
  }
  cmbMinBPM->addItems({QStringLiteral("40"), QStringLiteral("24"), QStringLiteral("6")});
  cmbMaxBPM->addItems({QStringLiteral("208"), QStringLiteral("376"), QStringLiteral("544")});
  range->addWidget(cmbMinBPM);
  range->addWidget(new QLabel(QStringLiteral("-")));
  range->addWidget(cmbMaxBPM);
  range->addWidget(new QLabel(QStringLiteral("bpm")));
  layout->addWidget(DialogGroup(QStringLiteral("Tempo range"), range), 1, 1);

  auto* tap = new QHBoxLayout;  // two columns
  rbTapInteger = new QRadioButton(QStringLiteral("Integer"));
  rbTapInteger->setObjectName(QStringLiteral("rbTapInteger"));
  rbTapFractional = new QRadioButton(QStringLiteral("Fractional"));
  rbTapFractional->setObjectName(QStringLiteral("rbTapFractional"));
  tap->addWidget(rbTapInteger);
  tap->addWidget(rbTapFractional);
  QGroupBox* tapGroup = DialogGroup(QStringLiteral("Tap Precision"), tap);
  tapGroup->setObjectName(QStringLiteral("rgrpTapPrecision"));
  layout->addWidget(tapGroup, 2, 1);
  auto* pad = new QHBoxLayout;
  rbGamepadOn = new QRadioButton(QStringLiteral("On"));
  rbGamepadOn->setObjectName(QStringLiteral("rbGamepadOn"));
  rbGamepadOff = new QRadioButton(QStringLiteral("Off"));
  rbGamepadOff->setObjectName(QStringLiteral("rbGamepadOff"));
  pad->addWidget(rbGamepadOn);
  pad->addWidget(rbGamepadOff);
  QGroupBox* padGroup = DialogGroup(QStringLiteral("Gamepad"), pad);
  padGroup->setObjectName(QStringLiteral("rgrpGamepad"));
  layout->addWidget(padGroup, 3, 1);
  return page;
}

QWidget* TfrmOptions::CreateAdvancedPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* mode = new QGridLayout;
  rbAnimatorModeOn = new QRadioButton(QStringLiteral("On"));
  rbAnimatorModeOn->setObjectName(QStringLiteral("rbAnimatorModeOn"));
  rbAnimatorModeOff = new QRadioButton(QStringLiteral("Off"));
  rbAnimatorModeOff->setObjectName(QStringLiteral("rbAnimatorModeOff"));
  edtFPS = new QLineEdit(QStringLiteral("24"));
  edtFPS->setObjectName(QStringLiteral("edtFPS"));
  edtFPS->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edtFPS));
  edtFPS->setMaximumWidth(60);
  mode->addWidget(rbAnimatorModeOn, 0, 0);
  mode->addWidget(rbAnimatorModeOff, 1, 0);
  mode->addWidget(new QLabel(QStringLiteral("Frames per second (FPS)")), 0, 1);
  mode->addWidget(edtFPS, 1, 1, Qt::AlignLeft);
  QGroupBox* group = DialogGroup(QStringLiteral("Animator's mode"), mode);
  group->setToolTip(
      QStringLiteral("When this mode is on, the metronome shows Frames Per Beat value in the main window."));
  layout->addWidget(group);
  layout->addStretch();
  return page;
}

QWidget* TfrmOptions::CreateSystemPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(QStringLiteral("Output Sound Card")));
  ComboBoxEx1 = new QComboBox;
  ComboBoxEx1->setObjectName(QStringLiteral("ComboBoxEx1"));
  layout->addWidget(ComboBoxEx1);
  layout->addWidget(new QLabel(QStringLiteral("Buffer size")));
  trkbBufferSize = Bar(Qt::Horizontal, 2, 7, "trkbBufferSize");
  trkbBufferSize->setPageStep(1);
  trkbBufferSize->setTickPosition(QSlider::TicksBelow);
  trkbBufferSize->setValue(4);
  layout->addWidget(trkbBufferSize);
  auto* ends = new QHBoxLayout;
  ends->addWidget(Small(QStringLiteral("Faster interface response")));
  ends->addStretch();
  ends->addWidget(Small(QStringLiteral("Less computing power")));
  layout->addLayout(ends);
  auto* hint = new QLabel(QStringLiteral(
      "Hint: increase the buffer size if you expirience some problems with metronome sound. It may be the case "
      "for low-end computers."));
  hint->setWordWrap(true);
  layout->addWidget(hint);
  layout->addStretch();
  return page;
}

// ---- creation and destruction ------------------------------------------------

void TfrmOptions::ReadStored() {
  Stored& v = stored_;
  // Held to the ranges of the controls that will show them.
  v.fadeAmount = std::clamp(store_.ReadIntDef("FadeAmount", 100), 0, 1);
  v.flashSpeed = std::clamp(store_.ReadIntDef("FlashSpeed", 0), 20, 200);
  v.bufferSizeFactor = std::clamp(store_.ReadIntDef("BufferSizeFactor", 4), 2, 7);
  v.colorAccented = static_cast<uint32_t>(store_.ReadIntDef("ColorAccented", 255));
  v.colorNormal = static_cast<uint32_t>(store_.ReadIntDef("ColorNormal", 65280));
  v.colorTapped = static_cast<uint32_t>(store_.ReadIntDef("ColorTapped", 65535));
  v.tapFractional = store_.ReadIntDef("TapPrecision", 0) == 1;
  v.gamepadOn = store_.ReadIntDef("Gamepad", 0) == 0;
  v.animatorMode = store_.ReadBoolDef("Animatormode", false);
  v.hotKeyMods = store_.ReadIntDef("GlobalHotKeyMods", 1) & 3;
  dontShowMesBox1Again_ = store_.ReadBoolDef("DontShowMesBox1Again", false);
}

// What creating the dialog has always done to the rest of the program.
void TfrmOptions::ApplyStored() {
  EngineSettings& s = Engine().Settings;
  SetTempoLimits(s, store_.ReadIntDef("MinBPM", 40), store_.ReadIntDef("MaxBPM", 208));
  main_.SetTempo(s.BPM, false);
  if (stored_.gamepadOn && gamepad_) gamepad_->Capture();
  // The levels move in whole decibels, 0 to -30.
  for (std::atomic<double>* ratio : {&s.VolRatioDownbeat, &s.VolRatioBeat, &s.VolRatioSubbeat, &s.VolRatioBell}) {
    const double decibels = std::clamp(-std::nearbyint(20 * std::log10(ratio->load())), 0.0, 30.0);
    ratio->store(std::pow(10.0, -decibels / 20.0));
  }
  if (stored_.bufferSizeFactor != 4) {
    ChangeBufferSizeFactor(stored_.bufferSizeFactor, SelectedDeviceGuidText());
    main_.ShowTransportState();
  }
  SetMasterPan(std::clamp(s.MasterPan.load(), -10000, 10000));
  if (stored_.animatorMode) {
    main_.SetFramesPerSecondText(stored_.fps);
    main_.SetAnimatorMode(true);
    s.ApplyRhythm({"x", "", 1});  // the animator counts single beats
    main_.UpdateLabels();
  } else {
    main_.SetAnimatorMode(false);
  }
  if (hotKey_) hotKey_->Register(stored_.hotKeyMods);
}

// The controls show the stored values and the engine's; nothing is applied
// again (the handlers are not connected yet).
void TfrmOptions::LoadPages() {
  EngineGlobals& e = Engine();
  EngineSettings& s = e.Settings;
  for (const std::string& name : e.DeviceNames) ComboBoxEx1->addItem(QString::fromStdString(name));
  ComboBoxEx1->setCurrentIndex(e.SelectedDevice);
  const QString files[] = {QString::fromStdString(s.Sound1File.Get()), QString::fromStdString(s.Sound2File.Get())};
  for (int slot = 0; slot < 2; ++slot)
    (slot == 0 ? cmbDownBeatfilename : cmbBeatfilename)
        ->setEditText(stored_.soundText[slot].isNull() ? files[slot] : stored_.soundText[slot]);
  PageControl1->setCurrentIndex(Sound);
  cmbMinBPM->setEditText(QString::number(s.MinBPM.load()));
  cmbMaxBPM->setEditText(QString::number(s.MaxBPM.load()));

  trkbarFadeAmount->setValue(stored_.fadeAmount);
  trkbarFlashSpeed->setValue(stored_.flashSpeed);
  cbAccented->SetColour(stored_.colorAccented);
  cbNormal->SetColour(stored_.colorNormal);
  cbTap->SetColour(stored_.colorTapped);
  (stored_.tapFractional ? rbTapFractional : rbTapInteger)->setChecked(true);
  (stored_.gamepadOn ? rbGamepadOn : rbGamepadOff)->setChecked(true);
  for (QSlider* bar : {trkbDownbeatVol, trkbOrdBeatVol, trkbarSubbeatVol, trkbarBellVol}) {
    const int index = bar == trkbDownbeatVol ? 0 : bar == trkbOrdBeatVol ? 1 : bar == trkbarSubbeatVol ? 2 : 3;
    const std::atomic<double>* ratios[] = {&s.VolRatioDownbeat, &s.VolRatioBeat, &s.VolRatioSubbeat, &s.VolRatioBell};
    bar->setValue(static_cast<int>(std::clamp(-std::nearbyint(20 * std::log10(ratios[index]->load())), 0.0, 30.0)));
    LevelChanged(bar);  // the label; the ratio stays as it is
  }
  chkAutoFadeout->setChecked(s.AutoFadeout);
  chkMixWithBeat->setChecked(s.MixWithBeat);
  chkBellOnFirst->setChecked(s.BellOnFirst);
  chkBoost6dB->setChecked(s.Boost6dB);
  trkbBufferSize->setValue(std::clamp(s.BufferSize.load() / 8192, 2, 7));
  trkbarPan->setValue(s.MasterPan);
  lblPan->setText(QStringLiteral("%1%").arg(trkbarPan->value() / 100));
  edtFPS->setText(stored_.fps);
  (stored_.animatorMode ? rbAnimatorModeOn : rbAnimatorModeOff)->setChecked(true);
  edtFPS->setEnabled(stored_.animatorMode);
  chkCtrl->setChecked(stored_.hotKeyMods & 2);
  chkAlt->setChecked(stored_.hotKeyMods & 1);
}

TfrmOptions::~TfrmOptions() {
  SettingsStore::Batch batch(store_);
  store_.WriteInt("GlobalHotKeyMods", HotKeyModifiers());
  if (hotKey_) hotKey_->Unregister();
  const EngineSettings& s = Engine().Settings;
  store_.WriteInt("MinBPM", static_cast<int32_t>(s.MinBPM.load()));
  store_.WriteInt("MaxBPM", static_cast<int32_t>(s.MaxBPM.load()));
  const bool built = PageControl1 != nullptr;
  store_.WriteInt("FadeAmount", built ? trkbarFadeAmount->value() : stored_.fadeAmount);
  store_.WriteInt("FlashSpeed", built ? trkbarFlashSpeed->value() : stored_.flashSpeed);
  store_.WriteInt("BufferSizeFactor", built ? trkbBufferSize->value() : stored_.bufferSizeFactor);
  store_.WriteInt("ColorAccented", static_cast<int32_t>(ColorAccented()));
  store_.WriteInt("ColorNormal", static_cast<int32_t>(ColorNormal()));
  store_.WriteInt("ColorTapped", static_cast<int32_t>(ColorTapped()));
  store_.WriteInt("TapPrecision", Precision() == TapPrecision::Fractional ? 1 : 0);
  store_.WriteInt("Gamepad", (built ? rbGamepadOn->isChecked() : stored_.gamepadOn) ? 0 : 1);
  store_.WriteBool("Animatormode", built ? rbAnimatorModeOn->isChecked() : stored_.animatorMode);
  store_.WriteBool("DontShowMesBox1Again", dontShowMesBox1Again_);
}

int TfrmOptions::HotKeyModifiers() const {
  return PageControl1 ? 2 * chkCtrl->isChecked() + chkAlt->isChecked() : stored_.hotKeyMods;
}

TapPrecision TfrmOptions::Precision() const {
  const bool fractional = PageControl1 ? rbTapFractional->isChecked() : stored_.tapFractional;
  return fractional ? TapPrecision::Fractional : TapPrecision::Integer;
}
uint32_t TfrmOptions::ColorAccented() const { return PageControl1 ? cbAccented->Colour() : stored_.colorAccented; }
uint32_t TfrmOptions::ColorNormal() const { return PageControl1 ? cbNormal->Colour() : stored_.colorNormal; }
uint32_t TfrmOptions::ColorTapped() const { return PageControl1 ? cbTap->Colour() : stored_.colorTapped; }
QString TfrmOptions::FramesPerSecondText() const { return PageControl1 ? edtFPS->text() : stored_.fps; }

void TfrmOptions::SetSoundComboText(int slot, const QString& text) {
  if (!PageControl1) {
    stored_.soundText[slot == 0 ? 0 : 1] = text;
    return;
  }
  (slot == 0 ? cmbDownBeatfilename : cmbBeatfilename)->setEditText(text);
}

void TfrmOptions::showEvent(QShowEvent* event) {
  move(main_.geometry().center() - rect().center());  // centred over the main window
  QDialog::showEvent(event);
}

void TfrmOptions::ShowOnPage(int page) {
  EnsurePages();
  PageControl1->setCurrentIndex(page);
  show();
  raise();
  activateWindow();
}

int TfrmOptions::CurrentPage() const { return PageControl1 ? PageControl1->currentIndex() : Sound; }

void TfrmOptions::ShowModalOnCurrentPage() {
  if (isVisible()) hide();
  exec();
}

}  // namespace corvane
