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
#include "engine/engine.h"
#include "engine/streaming.h"
#include "base/app_paths.h"
#include "settings/settings_store.h"
#include "ui/flasher/flash_window.h"
#include "flasher/window_placement.h"
#include "ui/options/options_dialog.h"
#include "ui/auxiliary/tip_of_the_day.h"
#include "ui/main/engine_bridge.h"
#include "ui/main/keyboard_layout.h"
#include "ui/main/press_label.h"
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
constexpr int kWidth = 338;
constexpr int kHeight = 206;

QRect Geometry(const Track& t) { return {t.left, t.top, t.width, t.height}; }
}  // namespace

TfrmMain::TfrmMain(SettingsStore& store, AudioBackend* backend, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), store_(store),
      engineUi_(std::make_unique<QtEngineUi>(this)), keyboardLayout_(std::make_unique<KeyboardLayout>()), traceBeats_(std::getenv("CORVANE_TRACE_BEATS") != nullptr) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(kAppTitle);
  setFixedSize(kWidth, kHeight);
  setFocusPolicy(Qt::StrongFocus);
  // Rounded corners: 26 x 26 corner ellipses over the window plus one pixel.
  QPainterPath shape;
  shape.addRoundedRect(QRectF(0, 0, kWidth + 1, kHeight + 1), 13, 13);
  setMask(QRegion(shape.toFillPolygon().toPolygon()));
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

  background_ = skin::Background();
  subbeatPictures_ = skin::SubbeatPictures();
  CreateControls();
  CreateDisplay();
  CreateMenus();
  ConnectControls();

  store_.SetSaveFailureHandler([this](const std::string& why) { SettingsCannotBeSaved(why); });
  if (std::string why; !store_.CanSave(&why)) SettingsCannotBeSaved(why);
  if (!store_.LoadProblem().empty()) {
    const QString text = QStringLiteral("Your settings could not be read:\r%1\r\rThe metronome starts with its defaults.")
                             .arg(QString::fromStdString(store_.LoadProblem()));
    QTimer::singleShot(0, this, [this, text] { ShowSimpleMessage(text, this); });
  }
  EngineStartup(engineUi_.get(), store_, backend);
  engineRunning_ = true;
  imgSliderVol->move(imgSliderVol->x(), VolumeKnobTop(Engine().Settings.MasterVol));
  if (!animatorMode_) lblBeat->setText(QStringLiteral("-"));
  UpdatePracticeIndicator();
}

TfrmMain::~TfrmMain() {
  // Normally done when the window closes; this covers a window never closed.
  if (engineRunning_) EngineShutdown(store_);
  store_.SetSaveFailureHandler({});
}

void TfrmMain::SettingsCannotBeSaved(const std::string& why) {
  if (toldSettingsCannotBeSaved_) return;  // once a run: every change would say it again
  toldSettingsCannotBeSaved_ = true;
  const QString text = QStringLiteral("Your settings cannot be saved in %1 (%2).\rThe metronome works as usual, but changes "
                                      "made now will be lost when it closes.")
                           .arg(QString::fromStdString(store_.Path().parent_path().string()), QString::fromStdString(why));
  // Not inside the handler that was saving: the box waits for the window.
  QTimer::singleShot(0, this, [this, text] { ShowSimpleMessage(text, this); });
}

void TfrmMain::CreateControls() {
  imgShaft = new PressLabel(this, QStringLiteral("imgShaft"), Geometry(kTempoTrack));
  imgShaft->setPixmap(skin::TempoShaft());
  imgSlider = new PressLabel(this, QStringLiteral("imgSlider"), {147, 165, 30, 20});
  imgSlider->setPixmap(skin::TempoKnob());
  imgShaftVol = new PressLabel(this, QStringLiteral("imgShaftVol"), Geometry(kVolumeTrack));
  imgShaftVol->setPixmap(skin::VolumeShaft());
  imgSliderVol = new PressLabel(this, QStringLiteral("imgSliderVol"), {22, 156, 15, 11});
  imgSliderVol->setPixmap(skin::VolumeKnob());

  auto button = [this](const char* name, QRect geometry, const QString& caption) {
    auto* b = new PressLabel(this, QString::fromLatin1(name), geometry);
    auto images = skin::Button(caption);
    b->SetImages({images[0], images[1]});
    return b;
  };
  imgBtnMenu = button("imgBtnMenu", {10, 57, 43, 27}, QStringLiteral("MENU"));
  imgBtnPreset = button("imgBtnPreset", {10, 96, 43, 27}, QStringLiteral("PRESET"));
  imgBtnMeter = button("imgBtnMeter", {285, 57, 43, 27}, QStringLiteral("RHYTHM"));
  imgBtnTap = button("imgBtnTap", {285, 96, 43, 27}, QStringLiteral("TAP"));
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

void TfrmMain::ConnectControls() {
  connect(imgShaft, &PressLabel::pressed, this, [this](QPoint client, QPoint) {
    const EngineSettings& s = Engine().Settings;
    SetTempo(TempoAtTrackClick(client.x(), s.MinBPM, s.MaxBPM), true);
  });
  connect(imgSlider, &PressLabel::pressed, this, [this](QPoint, QPoint local) { tempoGrab_ = local.x(); });
  connect(imgSlider, &PressLabel::dragged, this, [this](QPoint client) {
    if (tempoGrab_ == 0) return;
    if (!imgShaft->geometry().contains(client)) {  // leaving the track ends the drag
      tempoGrab_ = 0;
      return;
    }
    const EngineSettings& s = Engine().Settings;
    SetTempo(TempoAtKnobLeft(client.x() - tempoGrab_, s.MinBPM, s.MaxBPM), true);
  });
  connect(imgSlider, &PressLabel::released, this, [this] { tempoGrab_ = 0; });

  connect(imgShaftVol, &PressLabel::pressed, this, [this](QPoint client, QPoint) {
    SetVolume(VolumeAtTrackClick(client.y()));
  });
  connect(imgSliderVol, &PressLabel::pressed, this, [this](QPoint, QPoint local) { volumeGrab_ = local.y(); });
  connect(imgSliderVol, &PressLabel::dragged, this, [this](QPoint client) {
    if (volumeGrab_ != 0) SetVolume(VolumeAtKnobTop(client.y() - volumeGrab_));
  });
  connect(imgSliderVol, &PressLabel::released, this, [this] { volumeGrab_ = 0; });

  connect(Image5, &PressLabel::pressed, this, [this] { StartStop(); });
  connect(imgBtnTap, &PressLabel::pressed, this, [this] { TapPress(); });
  connect(imgBtnTap, &PressLabel::released, this, [this] { TapRelease(); });
  connect(imgBtnMenu, &PressLabel::pressed, this, [this] { PopupFrom(imgBtnMenu, mainMenu_); });
  connect(imgBtnMeter, &PressLabel::pressed, this, [this] { PopupFrom(imgBtnMeter, rhythmMenu_); });
  connect(imgBtnPreset, &PressLabel::pressed, this, [this] { imgBtnPreset->ShowImage(1); });
  connect(imgBtnPreset, &PressLabel::released, this, [this] {
    imgBtnPreset->ShowImage(0);
    OpenPresets();
  });
  connect(imgMinimize, &PressLabel::pressed, this, [this] { MinimizeProgram(); });
  connect(imgClose, &PressLabel::pressed, this, [this] { close(); });

  connect(lblTempo, &PressLabel::pressed, this, [this] { OpenTypedTempo(); });
  for (PressLabel* meterView : {lblMeter, lblMeterTitle, imgSubbeats}) {
    meterView->setCursor(Qt::PointingHandCursor);
    connect(meterView, &PressLabel::pressed, this, [this] { OpenMeterEditor(); });
  }
  connect(lblTap, &PressLabel::pressed, this, [this] { StopTapping(); });
  connect(Edit1, &QLineEdit::editingFinished, this, [this] { CommitTypedTempo(); });
  Edit1->installEventFilter(this);
}

void TfrmMain::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, background_);
}

void TfrmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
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
  if (startupDone_) return;
  startupDone_ = true;

  CreateFlasher();
  if (!QFontDatabase::families().contains(QStringLiteral("zk3"))) {
    ShowMessage({nullptr, kAppTitle, QStringLiteral("The required font is missed.\rPlease, reinstall the application."),
                 MsgIcon::Error, MsgButtons::Ok});
    QTimer::singleShot(0, this, [this] {
      QCoreApplication::exit(kExitMissingFont);  // a start that failed, for whoever started it
      close();
    });
    return;
  }
  EngineGlobals& e = Engine();
  if (OutputReady()) {
    CheckStartupSound(0);
    CheckStartupSound(1);
    if (!e.Sounds.Valid(SoundSlot::Sound1) || !e.Sounds.Valid(SoundSlot::Sound2)) {
      if (options_) options_->ShowModalOnCurrentPage();
    }
  } else {
    ShowMessage({nullptr, kAppTitle,
                 QStringLiteral("Sorry, but the DirectSound driver is inaccessible.\rError code: %1\r\r"
                                "No sound can be produced.\r\rHint: the Tap and Export features are available.")
                     .arg(QString::number(OutputInitError(), 16).toUpper()),
                 MsgIcon::Warning, MsgButtons::Ok});
  }
  if (store_.ReadBoolDef("ShowTipsOnStartup", true)) {
    if (!tips_) tips_ = new TfrmTipOfTheDay(store_, this);  // built, and the tips read, only when shown
    if (tips_->TipsAvailable()) tips_->exec();
  }
}

void TfrmMain::CreateFlasher() {
  flasher_ = new TfrmFlash(*this, options_);
  const QRect m = geometry();
  const int64_t w = store_.ReadIntDef("FlasherWidth", m.width());
  const int64_t h = store_.ReadIntDef("FlasherHeight", 258);
  const int64_t top = store_.ReadIntDef("FlasherTop", m.top() + m.height());
  const int64_t left = store_.ReadIntDef("FlasherLeft", static_cast<int>(m.left() + (m.width() - w) / 2));
  const QRect desktop = screen() ? screen()->virtualGeometry() : QRect(0, 0, 1920, 1080);
  const Placement held = HoldOnDesktop(left, top, w, h, {desktop.left(), desktop.top(), desktop.width(), desktop.height()},
                                       flasher_->minimumWidth(), 40);
  flasher_->setGeometry(held.left, held.top, held.width, held.height);
  connect(flasher_, &TfrmFlash::hiddenByUser, this, [this] { flasherItem_->setChecked(false); });
  flasherItem_->setEnabled(true);
  if (flasherItem_->isChecked()) flasher_->show();
}

void TfrmMain::ShowBeat(const ShownBeatEvent& beat) {
  if (beat.kind == 3 && beat.sample == lastCellSample_) return;
  lastCellSample_ = beat.kind == 1 || beat.kind == 2 ? beat.sample : UINT64_MAX;
  if (flasher_ && flasher_->isVisible() && !flasher_->isMinimized()) flasher_->Update(beat.cell, beat.kind);
  if (isVisible() && !isMinimized()) BeatAndTimeUpdate(beat.cell, beat.kind);
}

void TfrmMain::BeatWindowsChanged() {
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
  for (QAction* item : optionItems_) item->setEnabled(options_ != nullptr);
}

void TfrmMain::CheckStartupSound(int slot) {
  EngineSettings& s = Engine().Settings;
  const std::string file = slot == 0 ? s.Sound1File.Get() : s.Sound2File.Get();
  const std::string& unreadable = Engine().Sounds.StartupError(slot == 0 ? SoundSlot::Sound1 : SoundSlot::Sound2);
  if (!unreadable.empty()) {
    // There, but not to be read: said, and the options open for another.
    ShowMessage({nullptr, kAppTitle,
                 QString::fromStdString(unreadable) + QStringLiteral("\r\rYou will be prompted to choose one."),
                 MsgIcon::Warning, MsgButtons::Ok});
    if (options_) options_->SetSoundComboText(slot, kSelectSound);
    return;
  }
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) return;
  const std::string fallback = slot == 0 ? defaults::Sound1File : defaults::Sound2File;
  const QString missing =
      QStringLiteral("The audio file\r\"%1\"\rwas not found.\r\r").arg(QString::fromStdString(file));
  auto comboShows = [this, slot](const QString& text) {
    if (options_) options_->SetSoundComboText(slot, text);
  };
  if (!std::filesystem::exists(fallback, ec)) {
    ShowMessage({nullptr, kAppTitle, missing + QStringLiteral("You will be prompted to choose one."),
                 MsgIcon::Warning, MsgButtons::Ok});
    comboShows(kSelectSound);
    return;
  }
  if (ShowMessage({nullptr, kAppTitle, missing + QStringLiteral("Would you like to use the default one?"),
                   MsgIcon::Warning, MsgButtons::YesNo}) != MsgAnswer::Yes) {
    comboShows(kSelectSound);
    return;
  }
  try {
    ChangeSound(slot == 0 ? SoundSlot::Sound1 : SoundSlot::Sound2, fallback);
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
  if (engineRunning_) EngineShutdown(store_);
  engineRunning_ = false;
  StopTapping();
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

// ---- transport, tempo, volume ------------------------------------------------

void TfrmMain::ShowPicture(bool running) {
  Image5->ShowImage(running ? 1 : 0);
  PracticeStartedOrStopped(running);
}

void TfrmMain::PracticeStartedOrStopped(bool running) {
  const int64_t now = practiceClock_ ? practiceClock_()
                                     : std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now().time_since_epoch())
                                           .count();
  if (running) {
    if (practiceOffer_) practiceOffer_->hide();
    // The trainer plays from its own start tempo, whatever the slider says.
    const auto practice = Engine().Settings.Practice.Load();
    practiceLog_.Started(now, practice->trainer.on ? ClampTempo(practice->trainer.start) : Engine().Settings.BPM.load());
    return;
  }
  if (!practiceLog_.Playing()) return;
  practiceLog_.Stopped(now);
  if (!practiceLog_.WorthALine() || !isVisible()) return;
  if (!practiceOffer_) {
    practiceOffer_ = new PracticeOffer(this);
    connect(practiceOffer_, &PracticeOffer::AddToDiary, this, [this] { AddPracticeToDiary(); });
  }
  practiceOffer_->Offer(QStringLiteral("Practised %1 min at %2 BPM.")
                            .arg(MinutesPlayed(practiceLog_))
                            .arg(QString::fromStdString(TempoRangeText(practiceLog_))));
}

void TfrmMain::TrainerTempo(double bpm) { SetTempo(bpm, false); }

void TfrmMain::UpdatePracticeIndicator() {
  const auto p = Engine().Settings.Practice.Load();
  QStringList tools;
  if (p->trainer.on) tools << QStringLiteral("TRAINER");
  if (p->gapOn || p->muteChance > 0) tools << QStringLiteral("GAP");
  lblPractice->setText(tools.join(QStringLiteral("  ")));
  lblPractice->adjustSize();
  lblPractice->setVisible(!tools.isEmpty());
}

void TfrmMain::PlaybackEnded(uint32_t serial) {
  // A start after the fade-out's end and before this call keeps its picture.
  if (serial == Engine().PlaybackSerial.load()) ShowPicture(false);
}

void TfrmMain::PlaybackFailed(uint32_t serial) {
  if (serial != Engine().PlaybackSerial.load()) return;
  ShowPicture(false);
  ShowSimpleMessage(QStringLiteral("The device has not been initialized. No sound."), this);
}

void TfrmMain::ShowTransportState() { ShowPicture(IsPlaying()); }

void TfrmMain::ShowStopped() { ShowPicture(false); }

void TfrmMain::StartStop() {
  if (!OutputReady()) {
    ShowSimpleMessage(QStringLiteral("The device has not been initialized. No sound."), this);
    return;
  }
  if (IsPlaying()) {
    StopAndWait();
    ShowPicture(false);
  } else {
    if (IsTapping()) StopTapping();
    StartPlayback();
    ShowPicture(true);
  }
}

void TfrmMain::SetTempo(double b, bool checklimits) {
  EngineSettings& s = Engine().Settings;
  if (std::isnan(b)) return;  // nothing sensible to play; keep the tempo
  if (checklimits) {
    if (b > s.MaxBPM) b = s.MaxBPM;
    if (b < s.MinBPM) b = s.MinBPM;
  } else {
    b = ClampTempo(b);
  }
  s.BPM = b;
  practiceLog_.TempoPlayed(b);
  imgSlider->move(TempoKnobLeft(b, s.MinBPM, s.MaxBPM), imgSlider->y());
  UpdateLabels();
  if (animatorMode_) DisplayFPB();
}

void TfrmMain::SetVolume(int v) {
  v = ClampVolume(v);
  SetMasterVolume(v);
  imgSliderVol->move(imgSliderVol->x(), VolumeKnobTop(v));
}

void TfrmMain::RhythmChanged() {
  UpdateLabels();
  ClearBeatWhileStopped();
  if (meter_ && meter_->isVisible()) meter_->Refresh();
}

void TfrmMain::RhythmApplied() {
  UpdateLabels();
  ClearBeatWhileStopped();
  if (meter_ && meter_->isVisible()) meter_->Refresh(false);
}

void TfrmMain::ClearBeatWhileStopped() {
  // The last beat played belongs to the old rhythm.
  if (!animatorMode_ && !IsPlaying()) lblBeat->setText(QStringLiteral("-"));
}

void TfrmMain::OpenPresets() {
  if (!presets_) presets_ = new TfrmOrganizePresets(*this);  // reads the presets file
  presets_->show();
  presets_->raise();
  presets_->activateWindow();
}

void TfrmMain::RunRhythmCommand(RhythmCommand command) {
  ApplyRhythmCommand(command, Engine().Settings);
  RhythmChanged();
}

void TfrmMain::TapPress() {
  if (IsPlaying()) StartStop();
  if (!IsTapping()) StartTapping();
  RegisterTap();
  imgBtnTap->ShowImage(1);
}

void TfrmMain::TapRelease() { imgBtnTap->ShowImage(0); }

void TfrmMain::StartTapping() {
  tapSequence_ = std::make_unique<TapSequence>();
  tapTimer_ = std::make_unique<TTimer1>(this, ++tapGeneration_);
  lblTap->show();
}

void TfrmMain::StopTapping() {
  lblTap->hide();
  tapTimer_.reset();  // waits for a tick in progress; its posted end is ignored
  tapSequence_.reset();
}

void TfrmMain::TapTimedOut(int generation) {
  if (generation == tapGeneration_ && IsTapping()) StopTapping();
}

void TfrmMain::RegisterTap() {
  const TapPrecision precision = options_ ? options_->Precision() : TapPrecision::Integer;
  const std::optional<double> tempo = tapSequence_->RegisterTap(tapClock_(), precision);
  if (tempo) SetTempo(*tempo, true);
  if (tempo || tapSequence_->Taps() == 1) {
    // Three beats from this tap; a lone tap waits three beats of the slowest
    // tempo, so that a stray tap never averages into the next sequence.
    tapTimer_->SetEnabled(false);
    tapTimer_->SetInterval(TapTimeoutMs(tempo ? Engine().Settings.BPM.load() : Engine().Settings.MinBPM.load()));
    tapTimer_->SetEnabled(true);
  }
  if (flasher_) flasher_->UpdateTap();
  PlayTap();
}

void TfrmMain::GamepadMoved(int x, int y) {
  const EngineSettings& s = Engine().Settings;
  if (x == 0) SetTempo(s.BPM - 4, true);
  if (x == 65535) SetTempo(s.BPM + 4, true);
  if (y == 0) SetVolume(s.MasterVol + 250);
  if (y == 65535) SetVolume(s.MasterVol - 250);
}

// ---- typed tempo -------------------------------------------------------------

void TfrmMain::OpenTypedTempo() {
  Edit1->setText(locale().toString(Engine().Settings.BPM.load(), 'g', 15));
  lblTempo->hide();  // the field stands in for the digits while it is open
  Edit1->show();
  Edit1->raise();
  Edit1->setFocus();
  Edit1->selectAll();
}

void TfrmMain::CommitTypedTempo() {
  if (Edit1->isHidden()) return;
  bool ok = false;
  const double value = locale().toDouble(Edit1->text().trimmed(), &ok);
  Edit1->hide();
  lblTempo->show();
  if (ok && std::isfinite(value)) SetTempo(value, false);
  UpdateLabels();
  setFocus();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
      CommitTypedTempo();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace corvane
