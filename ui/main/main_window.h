#pragma once
// The main window: the skinned face of the metronome and the controller of
// tempo, volume, rhythm and transport. Every tempo change goes through
// SetTempo and every volume change through SetVolume.
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <map>
#include <memory>

#include "engine/engine_ui.h"
#include "metronome/practice_log.h"
#include "metronome/key_commands.h"
#include "metronome/rhythm_commands.h"
#include "metronome/tap_tempo.h"
#include "metronome/wheel_notches.h"

class QAction;
class QMenu;

namespace corvane {

class AudioBackend;
class GlobalHotKey;
class GamepadCapture;
class KeyboardLayout;
class PressLabel;
class QtEngineUi;
class SettingsStore;
class TapSequence;
class TfrmFlash;
class TfrmExport;
class TfrmLogDialog;
class TfrmPractice;
class PracticeOffer;
class TfrmMeter;
class TfrmOrganizePresets;
class TfrmOptions;
class TfrmTipOfTheDay;
class TTimer1;

// The program's exit status when it could not start for want of its font.
inline constexpr int kExitMissingFont = 3;

class TfrmMain : public QWidget {
  Q_OBJECT
 public:
  // Creation (FormCreate): shapes the window and starts the audio engine.
  TfrmMain(SettingsStore& store, AudioBackend* backend, QWidget* parent = nullptr);
  ~TfrmMain() override;

  void SetTempo(double b, bool checklimits);
  void SetVolume(int v);
  void StartStop();
  // The fade-out ended playback number serial: the stopped picture, even
  // while the streaming thread still finishes its block.
  void PlaybackEnded(uint32_t serial);
  void PlaybackFailed(uint32_t serial);  // the device would not play: stopped, and said so
  void ShowStopped();         // the start/stop button's stopped picture
  void ShowTransportState();  // the picture of what plays now
  void RhythmChanged();
  void RunRhythmCommand(RhythmCommand command);
  void OpenMeterEditor();
  void OpenPresets();
  void OpenExport();
  void OpenDiary();
  void OpenPractice();
  // The tempo trainer's tempo is heard now: the display and slider follow.
  void TrainerTempo(double bpm);
  // The practice tools in use, shown on the window.
  void UpdatePracticeIndicator();
  // The practice log's line, added as the diary's last paragraph.
  void AddPracticeToDiary();
  const PracticeLog& Practice() const { return practiceLog_; }
  void SetPracticeClock(std::function<int64_t()> clock) { practiceClock_ = std::move(clock); }
  // A preset changed tempo and rhythm: the display and an open meter
  // constructor follow, without taking the focus from the presets.
  void RhythmApplied();

  // Display panel.
  void UpdateLabels();
  void DisplayFPB();
  void BeatAndTimeUpdate(int16_t cell, uint8_t kind);
  void SetAnimatorMode(bool on);  // the panel's look, set by the options
  bool AnimatorMode() const { return animatorMode_; }
  void SetFramesPerSecondText(const QString& text) { fpsText_ = text; }

  // Keyboard, wheel and the system-wide inputs.
  bool HandleKey(Key key, Modifiers mods);
  KeyboardLayout& Keyboard() { return *keyboardLayout_; }
  void HotKeyPressed() { StartStop(); }
  void GamepadButtonPressed() { StartStop(); }
  void GamepadMoved(int x, int y);

  // Tap tempo.
  void TapPress();
  void TapRelease();
  bool IsTapping() const { return tapSequence_ != nullptr; }
  void StartTapping();
  void StopTapping();
  void RegisterTap();
  void TapTimedOut(int generation);  // the time-out timer's tick, carried over
  void SetTapClock(std::function<uint32_t()> clock) { tapClock_ = std::move(clock); }
  TTimer1* TapTimer() const { return tapTimer_.get(); }

  // A beat notification, as it sounds: the flasher's beat step, then the
  // display's beat and time, each while its window shows.
  void ShowBeat(const ShownBeatEvent& beat);
  // A window that shows beats was shown, hidden or minimised.
  void BeatWindowsChanged();
  // The beat flasher, created at the first activation.
  TfrmFlash* Flasher() const { return flasher_; }
  void ForwardKeyPress(QKeyEvent* event) { keyPressEvent(event); }

  // The first activation's checks; runs once.
  void RunStartupSequence();
  void SetTipWindow(TfrmTipOfTheDay* tips) { tips_ = tips; }
  void SetOptions(TfrmOptions* options);


 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SettingsCannotBeSaved(const std::string& why);
  void CreateControls();
  void CreateDisplay();
  void CreateMenus();
  void ConnectControls();
  void CheckStartupSound(int slot);
  void ShowPicture(bool running);
  void PopupFrom(PressLabel* button, QMenu* menu);
  void OpenTypedTempo();
  void CommitTypedTempo();
  void OpenManual();
  void OpenAbout();
  void SetSubbeatPicture(const std::string& subbeats);
  void ClearBeatWhileStopped();
  void Translate(const QKeyEvent* event, Key* key, Modifiers* mods);

  SettingsStore& store_;
  bool toldSettingsCannotBeSaved_ = false;
  std::unique_ptr<QtEngineUi> engineUi_;
  std::unique_ptr<KeyboardLayout> keyboardLayout_;
  QPixmap background_;
  std::array<QPixmap, 7> subbeatPictures_;

  PressLabel* imgShaft = nullptr;
  PressLabel* imgSlider = nullptr;
  PressLabel* imgShaftVol = nullptr;
  PressLabel* imgSliderVol = nullptr;
  PressLabel* lblTempo = nullptr;
  QLineEdit* Edit1 = nullptr;
  PressLabel* lblMeter = nullptr;
  PressLabel* lblMeterTitle = nullptr;
  PressLabel* imgSubbeats = nullptr;
  PressLabel* lblBPMTitle = nullptr;
  PressLabel* lblBeat = nullptr;
  PressLabel* lblBeatTitle = nullptr;
  PressLabel* lblTime = nullptr;
  PressLabel* lblTimeTitle = nullptr;
  PressLabel* lblTap = nullptr;
  PressLabel* imgBtnMenu = nullptr;
  PressLabel* imgBtnPreset = nullptr;
  PressLabel* imgBtnMeter = nullptr;
  PressLabel* imgBtnTap = nullptr;
  PressLabel* Image5 = nullptr;
  PressLabel* imgMinimize = nullptr;
  PressLabel* imgClose = nullptr;

  QMenu* mainMenu_ = nullptr;
  QMenu* rhythmMenu_ = nullptr;
  std::map<RhythmCommand, QAction*> actions_;

  WheelNotches wheelNotches_;
  int tempoGrab_ = 0;   // grab offset of a tempo drag; 0 = no drag
  int volumeGrab_ = 0;  // grab offset of a volume drag
  bool animatorMode_ = false;
  QString fpsText_ = QStringLiteral("24");
  bool startupDone_ = false;
  bool engineRunning_ = false;
  bool traceBeats_ = false;
  TfrmTipOfTheDay* tips_ = nullptr;
  TfrmOptions* options_ = nullptr;
  TfrmFlash* flasher_ = nullptr;
  TfrmMeter* meter_ = nullptr;
  TfrmOrganizePresets* presets_ = nullptr;
  TfrmExport* export_ = nullptr;
  TfrmLogDialog* diary_ = nullptr;
  TfrmPractice* practice_ = nullptr;
  PracticeOffer* practiceOffer_ = nullptr;
  PressLabel* lblPractice = nullptr;
  PracticeLog practiceLog_;
  std::function<int64_t()> practiceClock_;  // milliseconds; the steady clock unless a test sets one
  void PracticeStartedOrStopped(bool running);
  QAction* flasherItem_ = nullptr;
  QList<QAction*> optionItems_;
  std::unique_ptr<TapSequence> tapSequence_;
  std::unique_ptr<TTimer1> tapTimer_;
  int tapGeneration_ = 0;
  std::function<uint32_t()> tapClock_ = MillisecondTicks;
  void CreateFlasher();
  void MinimizeProgram();
  // Where the last accented or plain cell sounded: a subbeat there is that
  // cell's own first subbeat, and the cell keeps the display.
  uint64_t lastCellSample_ = UINT64_MAX;
};

}  // namespace corvane
