/*
 * Builds the skinned main window and serves as the Metronome controller's view. The constructor
 * lays out image labels, display, menus and accessibility, registers the window with the
 * controller and engine, then starts the engine from the settings store. Clicks and drags on the
 * labels become tempo, volume, transport and dialog calls on the controller, which calls back
 * through the view methods to move knobs, refresh labels and show messages. The first show runs a
 * one-time start-up sequence. Closing saves the diary, shuts the metronome down, deletes the
 * secondary windows and stores the flasher's geometry.
 */
#include "ui/auxiliary/practice_text.h"
#include "ui/main/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio_engine.h"
#include "base/app_paths.h"
#include "settings/settings_store.h"
#include "ui/flasher/flash_window.h"
#include "flasher/window_placement.h"
#include "ui/options/options_dialog.h"
#include "ui/auxiliary/tip_of_the_day.h"
#include "ui/main/engine_bridge.h"
#include "ui/main/keyboard_layout.h"
#include "ui/main/press_label.h"
#include "ui/main/skin_accessible.h"
#include "ui/main/skin.h"
#include "metronome/slider_geometry.h"
#include "ui/main/tap_timer.h"
#include "ui/common/user_prompts.h"
#include "ui/export/export_dialog.h"
#include "ui/auxiliary/diary_dialog.h"
#include "ui/auxiliary/practice_dialog.h"
#include "ui/auxiliary/practice_offer.h"
#include "ui/presets/organize_presets_dialog.h"
#include "ui/meter/meter_dialog.h"
#include "wave/wave.h"

namespace corvane {

namespace {
// The fixed window size; the rounded mask below is built from it too.
constexpr int kWidth = 338;
constexpr int kHeight = 206;

QRect Geometry(const Track& t) { return {t.left, t.top, t.width, t.height}; }
}  // namespace

// traceBeats_ is on whenever CORVANE_TRACE_BEATS is set at all, whatever its value.
TfrmMain::TfrmMain(Metronome& metronome, SettingsStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), metronome_(metronome), store_(store),
      engineUi_(std::make_unique<QtEngineUi>(this, metronome)), keyboardLayout_(std::make_unique<KeyboardLayout>()), traceBeats_(std::getenv("CORVANE_TRACE_BEATS") != nullptr) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(kAppTitle);
  setFixedSize(kWidth, kHeight);
  setFocusPolicy(Qt::StrongFocus);
  // Rounded corners: 26 x 26 corner ellipses over the window plus one pixel.
  QPainterPath shape;
  shape.addRoundedRect(QRectF(0, 0, kWidth + 1, kHeight + 1), 13, 13);
  setMask(QRegion(shape.toFillPolygon().toPolygon()));
  // Centres the window on the available area of its current screen; with no screen it stays where
  // Qt put it.
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

  background_ = skin::Background();
  subbeatPictures_ = skin::SubbeatPictures();
  CreateControls();
  CreateDisplay();
  CreateMenus();
  // Connecting and accessibility come after all the Create calls because they use labels such as
  // lblTempo, Edit1 and imgSubbeats that CreateControls does not make.
  ConnectControls();
  MakeControlsAccessible();

  // Both a later failed save and a failed check now go through SettingsCannotBeSaved, which tells
  // the user only once.
  store_.SetSaveFailureHandler([this](const std::string& why) { SettingsCannotBeSaved(why); });
  if (std::string why; !store_.CanSave(&why)) SettingsCannotBeSaved(why);
  if (!store_.LoadProblem().empty()) {
    const QString text = tr("Your settings could not be read:\r%1\r\rThe metronome starts with its defaults.")
                             .arg(QString::fromStdString(store_.LoadProblem()));
    // Deferred to the event loop so the box opens after the window is built rather than inside the
    // constructor.
    QTimer::singleShot(0, this, [this, text] { ShowSimpleMessage(text, this); });
  }
  // View and engine UI are registered before EngineStartup, so whatever the start-up reports has a
  // window to reach.
  metronome_.SetView(this);
  metronome_.Engine().SetUi(engineUi_.get());
  metronome_.Engine().EngineStartup(store_);
  // Places the volume knob from the current setting; nothing else moves it before the first
  // change.
  VolumeChanged();
  if (!AnimatorMode()) lblBeat->setText(QStringLiteral("-"));
  UpdatePracticeIndicator();
}

TfrmMain::~TfrmMain() {
  // Normally done when the window closes; this covers a window never closed.
  metronome_.Shutdown(store_);
  // Detaches in the reverse order of the constructor. The store's handler is cleared because its
  // lambda captures this window.
  metronome_.Engine().SetUi(nullptr);
  metronome_.SetView(nullptr);
  store_.SetSaveFailureHandler({});
}

void TfrmMain::SettingsCannotBeSaved(const std::string& why) {
  if (toldSettingsCannotBeSaved_) return;  // once a run: every change would say it again
  toldSettingsCannotBeSaved_ = true;
  // The message names the folder of the settings file, not the file itself.
  const QString text = tr("Your settings cannot be saved in %1 (%2).\rThe metronome works as usual, but changes "
                                      "made now will be lost when it closes.")
                           .arg(QString::fromStdString(store_.Path().parent_path().string()), QString::fromStdString(why));
  // Not inside the handler that was saving: the box waits for the window.
  QTimer::singleShot(0, this, [this, text] { ShowSimpleMessage(text, this); });
}

void TfrmMain::CreateControls() {
  // The knob rectangles are only starting positions; TempoChanged and VolumeChanged move the knobs
  // to the settings' values.
  imgShaft = new PressLabel(this, QStringLiteral("imgShaft"), Geometry(kTempoTrack));
  imgShaft->setPixmap(skin::TempoShaft());
  imgSlider = new PressLabel(this, QStringLiteral("imgSlider"), {147, 165, 30, 20});
  imgSlider->setPixmap(skin::TempoKnob());
  imgShaftVol = new PressLabel(this, QStringLiteral("imgShaftVol"), Geometry(kVolumeTrack));
  imgShaftVol->setPixmap(skin::VolumeShaft());
  imgSliderVol = new PressLabel(this, QStringLiteral("imgSliderVol"), {22, 156, 15, 11});
  imgSliderVol->setPixmap(skin::VolumeKnob());

  // Builds a two-image button: image 0 is shown at rest and image 1 while pressed, as TapPress and
  // the preset handlers switch them.
  auto button = [this](const char* name, QRect geometry, const QString& caption) {
    auto* b = new PressLabel(this, QString::fromLatin1(name), geometry);
    auto images = skin::Button(caption);
    b->SetImages({images[0], images[1]});
    return b;
  };
  imgBtnMenu = button("imgBtnMenu", {10, 57, 43, 27}, tr("MENU"));
  imgBtnPreset = button("imgBtnPreset", {10, 96, 43, 27}, tr("PRESET"));
  imgBtnMeter = button("imgBtnMeter", {285, 57, 43, 27}, tr("RHYTHM"));
  imgBtnTap = button("imgBtnTap", {285, 96, 43, 27}, tr("TAP"));
  // Image5 is the start/stop button; TransportChanged shows image 1 while running and image 0
  // while stopped.
  Image5 = new PressLabel(this, QStringLiteral("Image5"), {265, 138, 63, 51});
  auto startStop = skin::StartStop();
  Image5->SetImages({startStop[0], startStop[1]});
  imgMinimize = new PressLabel(this, QStringLiteral("imgMinimize"), {293, 1, 15, 15});
  imgMinimize->setPixmap(skin::MinimizeGlyph());
  imgMinimize->setCursor(Qt::PointingHandCursor);
  imgClose = new PressLabel(this, QStringLiteral("imgClose"), {313, 1, 15, 15});
  imgClose->setPixmap(skin::CloseGlyph());
  imgClose->setCursor(Qt::PointingHandCursor);
}

void TfrmMain::MakeControlsAccessible() {
  InstallSkinAccessibility();
  MakeAccessibleSlider(imgShaft, tr("Tempo"),
                       {[this] { return metronome_.Settings().BPM.load(); }, [this] { return metronome_.Settings().MinBPM.load(); },
                        [this] { return metronome_.Settings().MaxBPM.load(); },
                        [this](double bpm) { metronome_.SetTempo(bpm, true); }, 1});
  // Volume is held in hundredths of a decibel and exposed as -30 to 0 dB. Example: a reader
  // setting -12.5 dB stores lround(-1250.0), which is -1250.
  MakeAccessibleSlider(imgShaftVol, tr("Volume"),
                       {[this] { return metronome_.Settings().MasterVol.load() / 100.0; }, [] { return -30.0; },
                        [] { return 0.0; },
                        [this](double db) { metronome_.SetVolume(static_cast<int>(std::lround(db * 100))); }, 1});
  // Enter on the tempo track opens the typed tempo: an exact tempo from the keyboard alone.
  imgShaft->OnEnter([this] { OpenTypedTempo(); });
  imgShaft->setAccessibleDescription(tr("Enter types an exact tempo"));
  imgShaftVol->setAccessibleDescription(tr("Decibels"));
  MakeAccessibleButton(Image5, tr("Start"));
  MakeAccessibleButton(imgBtnTap, tr("Tap"), tr("Tap the tempo"));
  MakeAccessibleButton(imgBtnMenu, tr("Menu"));
  MakeAccessibleButton(imgBtnPreset, tr("Presets"));
  MakeAccessibleButton(imgBtnMeter, tr("Rhythm"));
  MakeAccessibleButton(imgMinimize, tr("Minimize"));
  MakeAccessibleButton(imgClose, tr("Close"));
  MakeAccessibleButton(imgSubbeats, tr("Subbeats"), tr("Edit the rhythm"));
  Edit1->setAccessibleName(tr("Tempo in BPM"));
  // Tab goes round the window in the order of use: start, tap, the two
  // sliders, then the buttons.
  PressLabel* const order[] = {Image5, imgBtnTap, imgShaft, imgShaftVol, imgBtnMenu, imgBtnPreset,
                                     imgBtnMeter, imgSubbeats, imgMinimize, imgClose};
  // Chains each widget to the next: ten widgets give nine setTabOrder calls.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  // The window itself has the focus until Tab moves it: Enter taps, as ever.
  setFocus();
}

void TfrmMain::ConnectControls() {
  connect(imgShaft, &PressLabel::pressed, this, [this](QPoint client, QPoint) {
    const EngineSettings& s = metronome_.Settings();
    // A click on the track jumps straight to the tempo at that x position, within the settings'
    // range.
    metronome_.SetTempo(TempoAtTrackClick(client.x(), s.MinBPM, s.MaxBPM), true);
  });
  // The grab offset inside the knob is kept so that the knob's left edge follows the pointer minus
  // that offset.
  connect(imgSlider, &PressLabel::pressed, this, [this](QPoint, QPoint local) { tempoGrab_ = local.x(); });
  connect(imgSlider, &PressLabel::dragged, this, [this](QPoint client) {
    if (tempoGrab_ == 0) return;
    if (!imgShaft->geometry().contains(client)) {  // leaving the track ends the drag
      tempoGrab_ = 0;
      return;
    }
    const EngineSettings& s = metronome_.Settings();
    // Example: pointer at x 200 with a grab offset of 10 puts the knob's left edge at 190, and the
    // tempo is read from that position.
    metronome_.SetTempo(TempoAtKnobLeft(client.x() - tempoGrab_, s.MinBPM, s.MaxBPM), true);
  });
  connect(imgSlider, &PressLabel::released, this, [this] { tempoGrab_ = 0; });

  connect(imgShaftVol, &PressLabel::pressed, this, [this](QPoint client, QPoint) {
    metronome_.SetVolume(VolumeAtTrackClick(client.y()));
  });
  connect(imgSliderVol, &PressLabel::pressed, this, [this](QPoint, QPoint local) { volumeGrab_ = local.y(); });
  connect(imgSliderVol, &PressLabel::dragged, this, [this](QPoint client) {
    // Unlike the tempo drag, this one continues when the pointer leaves the track.
    if (volumeGrab_ != 0) metronome_.SetVolume(VolumeAtKnobTop(client.y() - volumeGrab_));
  });
  connect(imgSliderVol, &PressLabel::released, this, [this] { volumeGrab_ = 0; });

  connect(Image5, &PressLabel::pressed, this, [this] { metronome_.StartStop(); });
  connect(imgBtnTap, &PressLabel::pressed, this, [this] { TapPress(); });
  connect(imgBtnTap, &PressLabel::released, this, [this] { TapRelease(); });
  connect(imgBtnMenu, &PressLabel::pressed, this, [this] { PopupFrom(imgBtnMenu, mainMenu_); });
  connect(imgBtnMeter, &PressLabel::pressed, this, [this] { PopupFrom(imgBtnMeter, rhythmMenu_); });
  // The preset button only shows itself pressed; the window opens on release.
  connect(imgBtnPreset, &PressLabel::pressed, this, [this] { imgBtnPreset->ShowImage(1); });
  connect(imgBtnPreset, &PressLabel::released, this, [this] {
    imgBtnPreset->ShowImage(0);
    OpenPresets();
  });
  connect(imgMinimize, &PressLabel::pressed, this, [this] { MinimizeProgram(); });
  connect(imgClose, &PressLabel::pressed, this, [this] { close(); });

  connect(lblTempo, &PressLabel::pressed, this, [this] { OpenTypedTempo(); });
  // The meter, its title and the subbeat picture all open the same meter editor.
  for (PressLabel* meterView : {lblMeter, lblMeterTitle, imgSubbeats}) {
    meterView->setCursor(Qt::PointingHandCursor);
    connect(meterView, &PressLabel::pressed, this, [this] { OpenMeterEditor(); });
  }
  connect(lblTap, &PressLabel::pressed, this, [this] { metronome_.StopTapping(); });
  connect(Edit1, &QLineEdit::editingFinished, this, [this] { CommitTypedTempo(); });
  // The filter catches Escape, Return and Enter in the field; editingFinished covers focus leaving
  // it.
  Edit1->installEventFilter(this);
}

void TfrmMain::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, background_);
}

void TfrmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Called after the base handler so the visibility the engine is told about is already current.
  BeatWindowsChanged();
  // The first activation runs the start-up checks once the window is up.
  if (!startupDone_) QTimer::singleShot(0, this, [this] { RunStartupSequence(); });
}

void TfrmMain::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  BeatWindowsChanged();
}

void TfrmMain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) BeatWindowsChanged();
}

// ---- start-up ---------------------------------------------------------------

void TfrmMain::RunStartupSequence() {
  // Guards against a second run, since showEvent may schedule this more than once before the first
  // call runs.
  if (startupDone_) return;
  startupDone_ = true;

  CreateFlasher();
  // Without the zk3 font the start stops here: the box is shown, then the program is asked to exit
  // with kExitMissingFont and the window closes, from the event loop.
  if (!QFontDatabase::families().contains(QStringLiteral("zk3"))) {
    ShowMessage({nullptr, kAppTitle, tr("The required font is missed.\rPlease, reinstall the application."),
                 MsgIcon::Error, MsgButtons::Ok});
    QTimer::singleShot(0, this, [this] {
      QCoreApplication::exit(kExitMissingFont);  // a start that failed, for whoever started it
      close();
    });
    return;
  }
  AudioEngine& engine = metronome_.Engine();
  // Both sound slots are checked first. If either still has no valid sound afterwards, the options
  // dialog opens so the user can pick one.
  if (engine.OutputReady()) {
    CheckStartupSound(0);
    CheckStartupSound(1);
    if (!engine.Sounds().Valid(SoundSlot::Sound1) || !engine.Sounds().Valid(SoundSlot::Sound2)) {
      if (options_) options_->ShowModalOnCurrentPage();
    }
  } else {
    // The error code is shown in upper-case hexadecimal: 255 becomes "FF".
    ShowMessage({nullptr, kAppTitle,
                 tr("Sorry, but the DirectSound driver is inaccessible.\rError code: %1\r\r"
                                "No sound can be produced.\r\rHint: the Tap and Export features are available.")
                     .arg(QString::number(engine.OutputInitError(), 16).toUpper()),
                 MsgIcon::Warning, MsgButtons::Ok});
  }
  if (store_.ReadBoolDef("ShowTipsOnStartup", true)) {
    if (!tips_) tips_ = new TfrmTipOfTheDay(store_, this);  // built, and the tips read, only when shown
    if (tips_->TipsAvailable()) tips_->exec();
  }
}

// The flasher's defaults are the main window's width, a height of 258, a top just below the main
// window, and a left that centres it. Example: main left 100 and width 338 with a stored width of
// 400 gives 100 + (338 - 400) / 2 = 69.
void TfrmMain::CreateFlasher() {
  flasher_ = new TfrmFlash(metronome_, this);
  const QRect m = geometry();
  const int64_t w = store_.ReadIntDef("FlasherWidth", m.width());
  const int64_t h = store_.ReadIntDef("FlasherHeight", 258);
  const int64_t top = store_.ReadIntDef("FlasherTop", m.top() + m.height());
  const int64_t left = store_.ReadIntDef("FlasherLeft", static_cast<int>(m.left() + (m.width() - w) / 2));
  // With no screen, a 1920 x 1080 desktop is assumed for holding the flasher on screen.
  const QRect desktop = screen() ? screen()->virtualGeometry() : QRect(0, 0, 1920, 1080);
  const Placement held = HoldOnDesktop(left, top, w, h, {desktop.left(), desktop.top(), desktop.width(), desktop.height()},
                                       flasher_->minimumWidth(), 40);
  flasher_->setGeometry(held.left, held.top, held.width, held.height);
  // Hiding the flasher from its own window unchecks the menu item so the two agree.
  connect(flasher_, &TfrmFlash::hiddenByUser, this, [this] { flasherItem_->setChecked(false); });
  connect(flasher_, &TfrmFlash::shownOrHidden, this, [this] { BeatWindowsChanged(); });
  flasherItem_->setEnabled(true);
  // The menu item's checked state decides whether the flasher opens now.
  if (flasherItem_->isChecked()) flasher_->show();
}

void TfrmMain::ShowBeat(const ShownBeatEvent& beat) {
  // Kinds 1 and 2 record their sample, and any other kind clears it. Example: a cell of kind 1 at
  // sample 48000 is shown, a kind 3 at 48000 is dropped, and a kind 3 at 48240 is shown and resets
  // the mark.
  if (beat.kind == 3 && beat.sample == lastCellSample_) return;
  lastCellSample_ = beat.kind == 1 || beat.kind == 2 ? beat.sample : UINT64_MAX;
  if (flasher_ && flasher_->isVisible() && !flasher_->isMinimized()) flasher_->Update(beat.cell, beat.kind);
  if (isVisible() && !isMinimized()) BeatAndTimeUpdate(beat);
}

void TfrmMain::BeatWindowsChanged() {
  // Null-safe because the flasher does not exist until the start-up sequence creates it.
  auto shows = [](const QWidget* w) { return w && w->isVisible() && !w->isMinimized(); };
  engineUi_->SetBeatsWanted(shows(this) || shows(flasher_));
}

void TfrmMain::MinimizeProgram() {
  // The whole program goes, as one application: a flasher left on screen
  // would otherwise stand still while the click plays on.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowType() != Qt::Popup && w != this) w->showMinimized();
  showMinimized();
}

void TfrmMain::SetOptions(TfrmOptions* options) {
  options_ = options;
  // Option menu items are usable only while an options dialog is attached.
  for (QAction* item : optionItems_) item->setEnabled(options_ != nullptr);
}

void TfrmMain::CheckStartupSound(int slot) {
  AudioEngine& engine = metronome_.Engine();
  const EngineSettings& s = engine.Settings();
  const std::string file = slot == 0 ? s.Sound1File.Get() : s.Sound2File.Get();
  const std::string& unreadable = engine.Sounds().StartupError(slot == 0 ? SoundSlot::Sound1 : SoundSlot::Sound2);
  // A file that exists but cannot be read is reported, and the sound combo shows the select
  // prompt; no default is offered.
  if (!unreadable.empty()) {
    // There, but not to be read: said, and the options open for another.
    ShowMessage({nullptr, kAppTitle,
                 QString::fromStdString(unreadable) + tr("\r\rYou will be prompted to choose one."),
                 MsgIcon::Warning, MsgButtons::Ok});
    if (options_) options_->SetSoundComboText(slot, SelectSoundText());
    return;
  }
  std::error_code ec;
  // Checked with an error code so nothing throws; an error reading the path counts as a missing
  // file.
  if (std::filesystem::exists(file, ec)) return;
  const std::string fallback = slot == 0 ? defaults::Sound1File : defaults::Sound2File;
  const QString missing =
      tr("The audio file\r\"%1\"\rwas not found.\r\r").arg(QString::fromStdString(file));
  auto comboShows = [this, slot](const QString& text) {
    if (options_) options_->SetSoundComboText(slot, text);
  };
  // With the default file also missing, there is nothing to offer, so the user is only told to
  // choose.
  if (!std::filesystem::exists(fallback, ec)) {
    ShowMessage({nullptr, kAppTitle, missing + tr("You will be prompted to choose one."),
                 MsgIcon::Warning, MsgButtons::Ok});
    comboShows(SelectSoundText());
    return;
  }
  if (ShowMessage({nullptr, kAppTitle, missing + tr("Would you like to use the default one?"),
                   MsgIcon::Warning, MsgButtons::YesNo}) != MsgAnswer::Yes) {
    comboShows(SelectSoundText());
    return;
  }
  try {
    // If the default file cannot be loaded, its error is shown and the combo keeps whatever it
    // showed.
    engine.ChangeSound(slot == 0 ? SoundSlot::Sound1 : SoundSlot::Sound2, fallback);
    comboShows(QString::fromStdString(fallback));
  } catch (const WaveFileError& error) {
    ShowSimpleMessage(QString::fromStdString(error.what()));
  }
}

// ---- closing ----------------------------------------------------------------

void TfrmMain::closeEvent(QCloseEvent* event) {
  // First the diary: when its text can be saved nowhere, the user may keep
  // the program open.
  if (diary_ && !diary_->SaveOnExit()) {
    event->ignore();
    return;
  }
  // The metronome is shut down before the windows that may use it are deleted. Each pointer is
  // nulled so nothing later reaches a deleted window.
  metronome_.Shutdown(store_);
  delete meter_;
  meter_ = nullptr;
  delete presets_;
  presets_ = nullptr;
  delete diary_;
  diary_ = nullptr;
  delete export_;
  export_ = nullptr;
  delete practice_;
  practice_ = nullptr;
  delete practiceOffer_;
  practiceOffer_ = nullptr;
  if (flasher_) {
    const QRect g = flasher_->geometry();
    // The batch groups the four geometry writes into one save.
    SettingsStore::Batch batch(store_);
    store_.WriteInt("FlasherWidth", g.width());
    store_.WriteInt("FlasherHeight", g.height());
    store_.WriteInt("FlasherTop", g.top());
    store_.WriteInt("FlasherLeft", g.left());
  }
  delete flasher_;
  flasher_ = nullptr;
  QWidget::closeEvent(event);
}

// ---- what the controller tells ------------------------------------------------

void TfrmMain::TempoChanged() {
  const EngineSettings& s = metronome_.Settings();
  // Only the knob's x changes; its y is kept.
  imgSlider->move(TempoKnobLeft(s.BPM, s.MinBPM, s.MaxBPM), imgSlider->y());
  UpdateLabels();
  if (AnimatorMode()) DisplayFPB();
  AnnounceValue(imgShaft);
}

void TfrmMain::VolumeChanged() {
  imgSliderVol->move(imgSliderVol->x(), VolumeKnobTop(metronome_.Settings().MasterVol));
  AnnounceValue(imgShaftVol);
}

void TfrmMain::TransportChanged(bool running) {
  if (!running) {
    // The settings' meter again, and the song a start would play.
    UpdateLabels();
    ShowChosenSong();
  }
  Image5->ShowImage(running ? 1 : 0);
  Image5->setAccessibleName(running ? tr("Stop") : tr("Start"));
  // With a network session on, a start shows how many beats it waits for.
  if (running && metronome_.LinkOn()) ShowLinkWait();
}

void TfrmMain::HotKeyStateChanged() {
  if (options_) options_->ShowHotKeyState();
}

void TfrmMain::RhythmChanged(RhythmSource source) {
  UpdateLabels();
  ClearBeatWhileStopped();
  // An open meter editor follows; a preset's or option's change leaves the
  // focus where it is, and the editor's own needs no refresh.
  if (meter_ && meter_->isVisible() && source != RhythmSource::Editor) meter_->Refresh(source == RhythmSource::Command);
}

void TfrmMain::ClearBeatWhileStopped() {
  // The last beat played belongs to the old rhythm.
  if (!AnimatorMode() && !metronome_.IsPlaying()) lblBeat->setText(QStringLiteral("-"));
}

void TfrmMain::TappingChanged(bool tapping) { lblTap->setVisible(tapping); }

void TfrmMain::Tapped() {
  if (flasher_) flasher_->UpdateTap();
}

void TfrmMain::ArmTapTimeout(uint32_t ms, int generation) {
  // A timer is built afresh only when none exists or the tap sequence's generation differs, so
  // each timeout reports the generation it was armed for.
  if (!tapTimer_ || tapTimerGeneration_ != generation) {
    tapTimerGeneration_ = generation;
    tapTimer_ = std::make_unique<TTimer1>(this, [this, generation] { metronome_.TapTimedOut(generation); });
  }
  // Disabling before setting the interval restarts the count from zero on every arming.
  tapTimer_->SetEnabled(false);
  tapTimer_->SetInterval(ms);
  tapTimer_->SetEnabled(true);
}

void TfrmMain::DisarmTapTimeout() { tapTimer_.reset(); }  // waits for a tick in progress

// The controller's messages are marked for translation in this context.
void TfrmMain::Say(const std::string& text) {
  // The English text is the translation key in the "Metronome" context; without a translation it
  // shows as given.
  ShowSimpleMessage(QCoreApplication::translate("Metronome", text.c_str()), this);
}

// The offer words the practice log in the user's language.
void TfrmMain::OfferPractice() {
  // No offer is made while the main window is hidden.
  if (!isVisible()) return;
  if (!practiceOffer_) {
    practiceOffer_ = new PracticeOffer(this);
    connect(practiceOffer_, &PracticeOffer::AddToDiary, this, [this] { AddPracticeToDiary(); });
  }
  practiceOffer_->Offer(PracticeSummaryText(metronome_.Practice(), locale()));
}

void TfrmMain::PracticeResumed() {
  if (practiceOffer_) practiceOffer_->hide();
}

void TfrmMain::UpdatePracticeIndicator() {
  const auto p = metronome_.Settings().Practice.Load();
  QStringList tools;
  if (p->trainer.on) tools << tr("TRAINER");
  if (p->gapOn || p->muteChance > 0) tools << tr("GAP");
  // Example: a session with two peers adds "LINK 2".
  if (metronome_.LinkOn()) tools << tr("LINK %1").arg(metronome_.LinkPeers());
  if (metronome_.MidiFollowing()) tools << tr("MIDI CLOCK");
  lblPractice->setText(tools.join(QStringLiteral("  ")));
  lblPractice->adjustSize();
  // The label hides when no tool is in use, so an empty text never occupies space.
  lblPractice->setVisible(!tools.isEmpty());
}

void TfrmMain::OpenPresets() {
  // Built once and reused; later presses just show it again.
  if (!presets_) presets_ = new TfrmOrganizePresets(metronome_, this);  // reads the presets file
  presets_->show();
  presets_->raise();
  presets_->activateWindow();
}

void TfrmMain::MidiActionAsked(MidiAction action) {
  switch (action) {
    case MidiAction::NextPreset:
    case MidiAction::PreviousPreset:
      // Built without showing, so MIDI preset steps work while the window stays closed.
      if (!presets_) presets_ = new TfrmOrganizePresets(metronome_, this);  // shown only when asked for
      presets_->Step(action == MidiAction::NextPreset ? 1 : -1);
      break;
    case MidiAction::Flasher:
      // The item is enabled only after CreateFlasher, so a MIDI request before start-up does
      // nothing.
      if (flasherItem_->isEnabled()) flasherItem_->trigger();
      break;
    default: break;
  }
}

void TfrmMain::MidiLearned(MidiAction action) {
  if (options_) options_->MidiLearned(action);
}

void TfrmMain::MidiFollowChanged() {
  if (options_) options_->ShowMidiFollow();
  UpdatePracticeIndicator();
}

void TfrmMain::TapPress() {
  metronome_.TapPress();
  imgBtnTap->ShowImage(1);
}

void TfrmMain::TapRelease() { imgBtnTap->ShowImage(0); }

// ---- typed tempo -------------------------------------------------------------

void TfrmMain::OpenTypedTempo() {
  // Up to 15 significant digits, written with the window locale's decimal sign: 120.5 shows as
  // "120,5" in a locale that uses a comma.
  Edit1->setText(locale().toString(metronome_.Settings().BPM.load(), 'g', 15));
  lblTempo->hide();  // the field stands in for the digits while it is open
  Edit1->show();
  Edit1->raise();
  Edit1->setFocus();
  Edit1->selectAll();
}

void TfrmMain::CommitTypedTempo() {
  // Returning when hidden stops a second commit: Return arrives through eventFilter, and hiding
  // the field can also end editing and emit editingFinished.
  if (Edit1->isHidden()) return;
  bool ok = false;
  const double value = locale().toDouble(Edit1->text().trimmed(), &ok);
  Edit1->hide();
  lblTempo->show();
  // Text that does not parse, or parses to infinity or NaN, leaves the tempo as it was; the labels
  // are refreshed either way to show the current tempo again.
  if (ok && std::isfinite(value)) metronome_.SetTempo(value, false);
  UpdateLabels();
  setFocus();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Escape commits just as Return does. The key is consumed so it never reaches the window,
    // where Enter would tap.
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
      CommitTypedTempo();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace corvane
