// The options dialog: its pages, creation and destruction.
#include "ui/options/options_dialog.h"
#include "ui/common/dialog_style.h"
#include "ui/common/named_widget.h"
#include "ui/common/placement.h"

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
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "engine/audio_engine.h"
#include "metronome/metronome.h"
#include "ui/options/colour_box.h"
#include "ui/options/folder_icon.h"
#include "ui/options/sound_combo.h"

namespace corvane {

namespace {

QSlider* Bar(Qt::Orientation o, int min, int max, const char* name, const QString& spoken) {
  auto* bar = Named(new QSlider(o), name);
  bar->setRange(min, max);
  // Accessible name set because the slider's caption is a separate label beside it.
  bar->setAccessibleName(spoken);  // its caption is a label beside it
  return bar;
}

QLabel* Small(const QString& text) {
  auto* label = new QLabel(text);
  // EnsurePages gives every label with this property the smaller font once all pages exist.
  label->setProperty("small", true);
  return label;
}

}  // namespace

// Only the window is set up here; the pages are built on the first show, in EnsurePages.
TfrmOptions::TfrmOptions(Metronome& metronome, QWidget* parent) : QDialog(parent), metronome_(metronome) {
  setObjectName(QStringLiteral("frmOptions"));
  setWindowTitle(tr("Options"));
  // The base size; EnsurePages widens it for long tab names and heightens it for the JACK row.
  setFixedSize(401, 256);
  setFont(CompactDialogFont());
}

TfrmOptions::~TfrmOptions() = default;

void TfrmOptions::setVisible(bool visible) {
  // Every showing passes through here, so the pages always exist before the dialog appears.
  if (visible) EnsurePages();  // show(), exec() and open() all come here
  QDialog::setVisible(visible);
}

void TfrmOptions::EnsurePages() {
  // Runs once. PageControl1 being set is also how SetSoundComboText and CurrentPage tell whether
  // the pages exist.
  if (PageControl1) return;
  PageControl1 = Named(new QTabWidget(this), "PageControl1");
  PageControl1->setGeometry(4, 4, 393, 216);
  PageControl1->setAccessibleName(tr("Option pages"));
  // The tab order fixes the page indices ShowOnPage and CurrentPage use; Sound is taken as the
  // first.
  PageControl1->addTab(CreateSoundPage(), tr("Sound"));
  PageControl1->addTab(CreateVolumePage(), tr("Volume"));
  PageControl1->addTab(CreateInterfacePage(), tr("Interface"));
  PageControl1->addTab(CreateAdvancedPage(), tr("Advanced"));
  PageControl1->addTab(CreateSystemPage(), tr("System"));
  PageControl1->addTab(CreateMidiPage(), tr("MIDI"));
  btnClose = Named(new QPushButton(tr("Close"), this), "btnClose");
  btnClose->setGeometry(316, 225, 78, 25);
  // Enter presses Close as well.
  btnClose->setDefault(true);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);  // Esc presses it too

  // Notes and scale ends a size smaller than the rest.
  QFont small = font();
  // Applied only after all pages are built, because the small labels exist only then.
  small.setPixelSize(10);
  for (QLabel* label : findChildren<QLabel*>())
    if (label->property("small").toBool()) label->setFont(small);

  // Wider where the language's page names need it (the buttons' row keeps
  // its place on the right).
  const int extra = std::max(0, PageControl1->tabBar()->sizeHint().width() + 8 - PageControl1->width());
  if (extra > 0) {
    setFixedWidth(width() + extra);
    PageControl1->resize(PageControl1->width() + extra, PageControl1->height());
    btnClose->move(btnClose->x() + extra, btnClose->y());
  }

  // The controls are filled before any handler is connected, so loading them applies nothing to
  // the engine.
  LoadPages();
  LoadMidiPage();
  ConnectHandlers();
  ConnectMidiHandlers();
  const std::vector<std::string>& devices = metronome_.Engine().DeviceGuidTexts();
  // The JACK row is shown only when the engine's device list includes the JACK device.
  if (std::find(devices.begin(), devices.end(), kJackDeviceId) != devices.end()) {
    // The JACK row makes the dialog that much taller.
    constexpr int kRow = 28;
    jackRow_->setVisible(true);
    // Heights are set from the base values, which holds because this runs once.
    setFixedHeight(256 + kRow);
    PageControl1->resize(PageControl1->width(), 216 + kRow);
    btnClose->move(btnClose->x(), 225 + kRow);
  }
}

QWidget* TfrmOptions::CreateSoundPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  // Takes the member pointers by reference and fills them in.
  auto soundRow = [](SoundCombo*& combo, QToolButton*& browse, const char* comboName, const char* browseName) {
    auto* row = new QHBoxLayout;
    combo = Named(new SoundCombo, comboName);
    browse = Named(new QToolButton, browseName);
    browse->setIcon(FolderIcon());
    browse->setToolTip(tr("Browse..."));
    row->addWidget(combo, 1);
    row->addWidget(browse);
    return row;
  };
  auto* accented = new QVBoxLayout;
  accented->addLayout(soundRow(cmbDownBeatfilename, BitBtn2, "cmbDownBeatfilename", "BitBtn2"));
  chkMixWithBeat = Named(new QCheckBox(tr("Mix with the beat sound")), "chkMixWithBeat");
  accented->addWidget(chkMixWithBeat);
  layout->addWidget(DialogGroup(tr("Accented (and subbeat)"), accented));
  auto* normal = new QVBoxLayout;
  normal->addLayout(soundRow(cmbBeatfilename, BitBtn3, "cmbBeatfilename", "BitBtn3"));
  layout->addWidget(DialogGroup(tr("Normal (and tap)"), normal));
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
    const char* accessibleName;
    const char* name;
    const char* labelName;
  };
  // Captions are only marked here and translated with tr when used.
  const Level rows[] = {{&trkbDownbeatVol, &lblDownbeatVolRatio, QT_TR_NOOP("Accented"), QT_TR_NOOP("Accented volume"), "trkbDownbeatVol", "lblDownbeatVolRatio"},
                        {&trkbOrdBeatVol, &lblBeatVolRatio, QT_TR_NOOP("Normal"), QT_TR_NOOP("Normal volume"), "trkbOrdBeatVol", "lblBeatVolRatio"},
                        {&trkbarSubbeatVol, &lblSubdivVolRatio, QT_TR_NOOP("Subbeat"), QT_TR_NOOP("Subbeat volume"), "trkbarSubbeatVol", "lblSubdivVolRatio"},
                        {&trkbarBellVol, &lblBellVolRatio, QT_TR_NOOP("Bell"), QT_TR_NOOP("Bell volume"), "trkbarBellVol", "lblBellVolRatio"}};
  for (int i = 0; i < 4; ++i) {
    // Values are decibels below full level, from 0 to 30; LoadPages turns the stored ratio into
    // this.
    QSlider* bar = *rows[i].bar = Bar(Qt::Vertical, 0, 30, rows[i].name,
                                         tr(rows[i].accessibleName));
    bar->setInvertedAppearance(true);  // 0 dB at the top
    bar->setTickPosition(QSlider::TicksBothSides);
    bar->setTickInterval(6);
    *rows[i].label = Named(new QLabel, rows[i].labelName);
    levels->addWidget(Small(tr(rows[i].caption)), 0, i, Qt::AlignHCenter);
    levels->addWidget(bar, 1, i, Qt::AlignHCenter);
    levels->addWidget(*rows[i].label, 2, i, Qt::AlignHCenter);
  }
  layout->addWidget(DialogGroup(tr("Volume"), levels), 5);

  auto* right = new QVBoxLayout;
  auto* pan = new QVBoxLayout;
  // The label shows value / 100 as a percentage, so a page step of 500 is 5%.
  trkbarPan = Bar(Qt::Horizontal, -10000, 10000, "trkbarPan", tr("Pan"));
  trkbarPan->setPageStep(500);
  trkbarPan->setTickPosition(QSlider::TicksBelow);
  trkbarPan->setTickInterval(5000);
  lblPan = Named(new QLabel, "lblPan");
  lblPan->setAlignment(Qt::AlignHCenter);
  pan->addWidget(trkbarPan);
  pan->addWidget(lblPan);
  right->addWidget(DialogGroup(tr("Pan"), pan));
  chkBellOnFirst = Named(new QCheckBox(tr("Bell in complex meters")), "chkBellOnFirst");
  chkAutoFadeout = Named(new QCheckBox(tr("Fadeout after start")), "chkAutoFadeout");
  chkBoost6dB = Named(new QCheckBox(tr("+6dB boost")), "chkBoost6dB");
  right->addWidget(chkBellOnFirst);
  right->addWidget(chkAutoFadeout);
  auto* boost = new QHBoxLayout;
  boost->addWidget(chkBoost6dB);
  boost->addWidget(Small(tr("(requires restart)")));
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
  // A two-position slider: 0 is off, 1 is on.
  trkbarFadeAmount = Bar(Qt::Horizontal, 0, 1, "trkbarFadeAmount", tr("Flasher fade out"));
  trkbarFlashSpeed = Bar(Qt::Horizontal, 20, 200, "trkbarFlashSpeed", tr("Flash speed"));
  trkbarFlashSpeed->setTickPosition(QSlider::TicksBelow);
  trkbarFlashSpeed->setTickInterval(20);
  flasher->addWidget(Small(tr("Fade out")), 0, 0);
  flasher->addWidget(Small(tr("off")), 0, 1);
  flasher->addWidget(trkbarFadeAmount, 0, 2);
  flasher->addWidget(Small(tr("on")), 0, 3);
  flasher->addWidget(Small(tr("Flash speed")), 1, 0);
  flasher->addWidget(Small(tr("fast")), 1, 1);
  flasher->addWidget(trkbarFlashSpeed, 1, 2);
  flasher->addWidget(Small(tr("slow")), 1, 3);
  flasher->addWidget(Small(tr("Colors")), 2, 0, 1, 4);
  const char* names[] = {"cbAccented", "cbNormal", "cbTap"};
  const char* captions[] = {QT_TR_NOOP("Downbeat"), QT_TR_NOOP("Beat"), QT_TR_NOOP("Tap")};
  const char* accessibleNames[] = {QT_TR_NOOP("Downbeat color"), QT_TR_NOOP("Beat color"), QT_TR_NOOP("Tap color")};
  // The four arrays run in parallel by index.
  ColourBox** boxes[] = {&cbAccented, &cbNormal, &cbTap};
  for (int i = 0; i < 3; ++i) {
    *boxes[i] = Named(new ColourBox, names[i]);
    (*boxes[i])->setMaximumWidth(120);
    (*boxes[i])->setAccessibleName(tr(accessibleNames[i]));
    flasher->addWidget(Small(tr(captions[i])), 3 + i, 0);
    flasher->addWidget(*boxes[i], 3 + i, 1, 1, 3);
  }
  layout->addWidget(DialogGroup(tr("Beat Flasher"), flasher), 0, 0, 4, 1);

  auto* key = new QHBoxLayout;
  chkCtrl = Named(new QCheckBox(tr("Crtl")), "chkCtrl");
  chkAlt = Named(new QCheckBox(tr("Alt")), "chkAlt");
  key->addWidget(chkCtrl);
  key->addWidget(chkAlt);
  key->addWidget(new QLabel(tr("+  Space")));
  // Kept as a member because ShowHotKeyState retitles the group.
  grpHotKey = Named(DialogGroup(tr("Global start key"), key), "grpHotKey");
  layout->addWidget(grpHotKey, 0, 1);

  auto* range = new QHBoxLayout;
  cmbMinBPM = Named(new QComboBox, "cmbMinBPM");
  cmbMaxBPM = Named(new QComboBox, "cmbMaxBPM");
  for (QComboBox* c : {cmbMinBPM, cmbMaxBPM}) {
    c->setEditable(true);
    // Other values may be typed, but typed values are never added to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(3);
  }
  cmbMinBPM->addItems({QStringLiteral("40"), QStringLiteral("24"), QStringLiteral("6")});
  cmbMaxBPM->addItems({QStringLiteral("208"), QStringLiteral("376"), QStringLiteral("544")});
  range->addWidget(cmbMinBPM);
  range->addWidget(new QLabel(QStringLiteral("-")));
  range->addWidget(cmbMaxBPM);
  range->addWidget(new QLabel(tr("bpm")));
  layout->addWidget(DialogGroup(tr("Tempo range"), range), 1, 1);

  auto* tap = new QHBoxLayout;  // two columns
  rbTapInteger = Named(new QRadioButton(tr("Integer")), "rbTapInteger");
  rbTapFractional = Named(new QRadioButton(tr("Fractional")), "rbTapFractional");
  tap->addWidget(rbTapInteger);
  tap->addWidget(rbTapFractional);
  layout->addWidget(Named(DialogGroup(tr("Tap Precision"), tap), "rgrpTapPrecision"), 2, 1);
  auto* pad = new QHBoxLayout;
  rbGamepadOn = Named(new QRadioButton(tr("On")), "rbGamepadOn");
  rbGamepadOff = Named(new QRadioButton(tr("Off")), "rbGamepadOff");
  pad->addWidget(rbGamepadOn);
  pad->addWidget(rbGamepadOff);
  layout->addWidget(Named(DialogGroup(tr("Gamepad"), pad), "rgrpGamepad"), 3, 1);
  return page;
}

QWidget* TfrmOptions::CreateAdvancedPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* mode = new QGridLayout;
  rbAnimatorModeOn = Named(new QRadioButton(tr("On")), "rbAnimatorModeOn");
  rbAnimatorModeOff = Named(new QRadioButton(tr("Off")), "rbAnimatorModeOff");
  edtFPS = Named(new QLineEdit(QStringLiteral("24")), "edtFPS");
  // Digits only; an empty field is also accepted.
  edtFPS->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edtFPS));
  edtFPS->setMaximumWidth(60);
  mode->addWidget(rbAnimatorModeOn, 0, 0);
  mode->addWidget(rbAnimatorModeOff, 1, 0);
  mode->addWidget(new QLabel(tr("Frames per second (FPS)")), 0, 1);
  mode->addWidget(edtFPS, 1, 1, Qt::AlignLeft);
  QGroupBox* group = DialogGroup(tr("Animator's mode"), mode);
  group->setToolTip(
      tr("When this mode is on, the metronome shows Frames Per Beat value in the main window."));
  layout->addWidget(group);
  layout->addStretch();
  return page;
}

QWidget* TfrmOptions::CreateSystemPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(tr("Output Sound Card")));
  ComboBoxEx1 = Named(new QComboBox, "ComboBoxEx1");
  layout->addWidget(ComboBoxEx1);
  layout->addWidget(new QLabel(tr("Buffer size")));
  trkbBufferSize = Bar(Qt::Horizontal, 2, 7, "trkbBufferSize", tr("Buffer size"));
  trkbBufferSize->setPageStep(1);
  trkbBufferSize->setTickPosition(QSlider::TicksBelow);
  // Shown until LoadPages sets the stored value.
  trkbBufferSize->setValue(4);
  layout->addWidget(trkbBufferSize);
  auto* ends = new QHBoxLayout;
  ends->addWidget(Small(tr("Faster interface response")));
  ends->addStretch();
  ends->addWidget(Small(tr("Less computing power")));
  layout->addLayout(ends);
  auto* hint = new QLabel(tr(
      "Hint: increase the buffer size if you expirience some problems with metronome sound. It may be the case "
      "for low-end computers."));
  hint->setWordWrap(true);
  layout->addWidget(hint);
  // Shown only while JACK is offered: otherwise the page is as it always was.
  jackRow_ = new QWidget;
  auto* transport = new QHBoxLayout(jackRow_);
  transport->setContentsMargins(0, 0, 0, 0);
  chkJackConnect = Named(new QCheckBox(tr("Connect JACK to the speakers")), "chkJackConnect");
  chkJackConnect->setToolTip(tr(
      "The metronome's port corvane:out goes to the first two playback ports, from the next start."));
  transport->addWidget(chkJackConnect);
  transport->addStretch();
  transport->addWidget(new QLabel(tr("Transport")));
  cmbJackTransport = Named(new QComboBox, "cmbJackTransport");
  cmbJackTransport->addItems({tr("Off"), tr("Follow"), tr("Lead")});
  cmbJackTransport->setToolTip(tr(
      "Follow: the metronome starts, stops and keeps its place with JACK's transport (a recording program's).\n"
      "Lead: the same, and the metronome's start rolls the transport and sets its bars, beats and tempo."));
  transport->addWidget(cmbJackTransport);
  // EnsurePages shows this row when the engine offers JACK.
  jackRow_->setVisible(false);
  layout->addWidget(jackRow_);
  layout->addStretch();
  return page;
}

// ---- the pages' values ----------------------------------------------------------

// The controls show the options and the engine's settings; nothing is
// applied again (the handlers are not connected yet).
void TfrmOptions::LoadPages() {
  AudioEngine& e = metronome_.Engine();
  const EngineSettings& s = e.Settings();
  const UiSettings& ui = metronome_.Ui();
  // The output layers name the system's default device in English; the others keep their drivers' names.
  const std::string defaultOutput = QT_TR_NOOP("Default output");
  for (const std::string& name : e.DeviceNames())
    ComboBoxEx1->addItem(name == defaultOutput ? tr("Default output") : QString::fromStdString(name));
  // The device's index matches its row because names are added in the engine's order.
  ComboBoxEx1->setCurrentIndex(e.SelectedDevice());
  const QString files[] = {QString::fromStdString(s.Sound1File.Get()), QString::fromStdString(s.Sound2File.Get())};
  for (int slot = 0; slot < 2; ++slot)
    (slot == 0 ? cmbDownBeatfilename : cmbBeatfilename)->setEditText(soundText_[slot].isNull() ? files[slot] : soundText_[slot]);
  PageControl1->setCurrentIndex(Sound);
  cmbMinBPM->setEditText(QString::number(s.MinBPM.load()));
  cmbMaxBPM->setEditText(QString::number(s.MaxBPM.load()));

  trkbarFadeAmount->setValue(ui.fadeAmount);
  trkbarFlashSpeed->setValue(ui.flashSpeed);
  cbAccented->SetColour(ui.colorAccented);
  cbNormal->SetColour(ui.colorNormal);
  cbTap->SetColour(ui.colorTapped);
  (ui.tapPrecision == TapPrecision::Fractional ? rbTapFractional : rbTapInteger)->setChecked(true);
  (ui.gamepadOn ? rbGamepadOn : rbGamepadOff)->setChecked(true);
  QSlider* bars[] = {trkbDownbeatVol, trkbOrdBeatVol, trkbarSubbeatVol, trkbarBellVol};
  const std::atomic<double>* ratios[] = {&s.VolRatioDownbeat, &s.VolRatioBeat, &s.VolRatioSubbeat, &s.VolRatioBell};
  for (int i = 0; i < 4; ++i) {
    QSlider* bar = bars[i];
    // A ratio becomes −20·log10(ratio) dB rounded: 0.5 gives 6. The clamp keeps ratios above 1 at
    // 0 and a ratio of 0 (infinite attenuation) at 30.
    bar->setValue(static_cast<int>(std::clamp(-std::nearbyint(20 * std::log10(ratios[i]->load())), 0.0, 30.0)));
    LevelChanged(bar);  // the label; the ratio stays as it is
  }
  chkAutoFadeout->setChecked(s.AutoFadeout);
  chkMixWithBeat->setChecked(s.MixWithBeat);
  chkBellOnFirst->setChecked(s.BellOnFirst);
  chkBoost6dB->setChecked(s.Boost6dB);
  // Stored size divided by 8192, kept within the slider's 2–7: 32768 gives 4.
  trkbBufferSize->setValue(std::clamp(s.BufferSize.load() / 8192, 2, 7));
  trkbarPan->setValue(s.MasterPan);
  // Integer division: a pan of 2550 shows "25%".
  lblPan->setText(QStringLiteral("%1%").arg(trkbarPan->value() / 100));
  edtFPS->setText(QString::fromStdString(ui.framesPerSecond));
  (ui.animatorMode ? rbAnimatorModeOn : rbAnimatorModeOff)->setChecked(true);
  edtFPS->setEnabled(ui.animatorMode);
  // Ctrl is bit 2 and Alt bit 1, the same encoding HotKeyModifiers returns.
  chkCtrl->setChecked(ui.hotKeyModifiers & 2);
  chkAlt->setChecked(ui.hotKeyModifiers & 1);
  ShowHotKeyState();
  chkJackConnect->setChecked(ui.jackConnect);
  // A stored mode outside 0 (Off), 1 (Follow) or 2 (Lead) shows as the nearest of these.
  cmbJackTransport->setCurrentIndex(std::clamp(ui.transportMode, 0, 2));
}

void TfrmOptions::ShowHotKeyState() {
  if (!grpHotKey) return;  // the pages are built with the current state
  // Said where the key is chosen, rather than the key simply never arriving.
  const bool works = metronome_.HotKeyWorks();
  const QString desktopKey = QString::fromStdString(metronome_.HotKeyDesktopKey());
  if (!works) {
    grpHotKey->setTitle(tr("Global start key (unavailable)"));
    grpHotKey->setToolTip(tr("The desktop does not let the metronome take this key from other programs:\n"
                             "another program holds it, or the session offers no way to.\n"
                             "The key still works in the metronome's window."));
  } else if (!desktopKey.isEmpty()) {
    // The desktop's choice (the user may have picked another key in its dialog).
    grpHotKey->setTitle(tr("Start key: %1").arg(desktopKey));
    grpHotKey->setToolTip(tr("The desktop bound this key for the metronome; its own settings change it."));
  } else {
    grpHotKey->setTitle(tr("Global start key"));
    grpHotKey->setToolTip(QString());
  }
}

// Ctrl alone gives 2, Alt alone 1, both 3.
int TfrmOptions::HotKeyModifiers() const { return 2 * chkCtrl->isChecked() + chkAlt->isChecked(); }

void TfrmOptions::SetSoundComboText(int slot, const QString& text) {
  if (!PageControl1) {
    // Before the pages exist the text waits in soundText_; any slot other than 0 counts as the
    // second, and LoadPages shows it.
    soundText_[slot == 0 ? 0 : 1] = text;
    return;
  }
  (slot == 0 ? cmbDownBeatfilename : cmbBeatfilename)->setEditText(text);
}

void TfrmOptions::showEvent(QShowEvent* event) {
  // Centred again at each showing.
  CentreOverParent(this);
  QDialog::showEvent(event);
}

void TfrmOptions::ShowOnPage(int page) {
  // Builds the pages if needed, since PageControl1 may still be null.
  EnsurePages();
  PageControl1->setCurrentIndex(page);
  show();
  // Raising and activating bring an already open window to the front.
  raise();
  activateWindow();
}

// Before the pages exist the Sound page is reported.
int TfrmOptions::CurrentPage() const { return PageControl1 ? PageControl1->currentIndex() : Sound; }

void TfrmOptions::ShowModalOnCurrentPage() {
  // Hidden first so exec shows the dialog afresh as a modal window; exec then blocks until it
  // closes.
  if (isVisible()) hide();
  exec();
}

}  // namespace corvane
