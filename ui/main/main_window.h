#pragma once
// The main window: the skinned face of the metronome. It is the view of the
// Metronome controller: it draws the tempo, volume, rhythm and transport the
// controller holds, and hands it the user's keys, clicks and wheel turns.
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <array>
#include <map>
#include <memory>

#include "engine/engine_ui.h"
#include "metronome/key_commands.h"
#include "metronome/metronome.h"

class QAction;
class QMenu;

namespace corvane {

class KeyboardLayout;
class PressLabel;
class QtEngineUi;
class SettingsStore;
class TfrmFlash;
class TfrmExport;
class TfrmLogDialog;
class TfrmPractice;
class PracticeOffer;
class TfrmMeter;
class TfrmOrganizePresets;
class TfrmOptions;
class TfrmSongs;
class TfrmTipOfTheDay;
class TTimer1;

// The program's exit status when it could not start for want of its font.
inline constexpr int kExitMissingFont = 3;

class TfrmMain : public QWidget, private MetronomeView {
  Q_OBJECT
 public:
  // Creation (FormCreate): shapes the window and starts the audio engine.
  TfrmMain(Metronome& metronome, SettingsStore& store, QWidget* parent = nullptr);
  ~TfrmMain() override;

  // The first activation's checks; runs once.
  void RunStartupSequence();
  void SetTipWindow(TfrmTipOfTheDay* tips) { tips_ = tips; }
  void SetOptions(TfrmOptions* options);

  // A beat notification, as it sounds: the flasher's beat step, then the
  // display's beat and time, each while its window shows.
  void ShowBeat(const ShownBeatEvent& beat);
  // The beat flasher, created at the first activation.
  TfrmFlash* Flasher() const { return flasher_; }
  // The tap sequence's time-out while a sequence runs.
  TTimer1* TapTimer() const { return tapTimer_.get(); }
  KeyboardLayout& Keyboard() { return *keyboardLayout_; }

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
  // What the controller tells.
  void TempoChanged() override;
  void VolumeChanged() override;
  void TransportChanged(bool running) override;
  void HotKeyStateChanged() override;
  void RhythmChanged(RhythmSource source) override;
  void AnimatorModeChanged(bool on) override;
  void TappingChanged(bool tapping) override;
  void Tapped() override;
  void ArmTapTimeout(uint32_t ms, int generation) override;
  void DisarmTapTimeout() override;
  void Say(const std::string& text) override;
  void OfferPractice() override;
  void PracticeResumed() override;
  void LinkChanged() override;
  void SessionTempoHeld(double sessionBpm, double held) override;
  void MidiActionAsked(MidiAction action) override;
  void MidiLearned(MidiAction action) override;
  void MidiFollowChanged() override;
  void BarShown(const BarPlace& place) override;
  void SongChanged() override;

  bool HandleKey(Key key, Modifiers mods);
  void TapPress();
  void TapRelease();
  void OpenMeterEditor();
  void OpenPresets();
  void OpenExport();
  void OpenDiary();
  void OpenPractice();
  void OpenSongs();
  void UpdatePracticeIndicator();  // the practice tools in use, and the network session
  void CreateLinkItems();           // the main menu's session items
  void ShowLinkWait();              // the beats a start waits for, while it waits
  void AddPracticeToDiary();       // the practice log's line, as the diary's last paragraph
  void UpdateLabels();
  void DisplayFPB();
  void BeatAndTimeUpdate(const ShownBeatEvent& beat);
  void BeatWindowsChanged();  // a window that shows beats was shown, hidden or minimised
  void SettingsCannotBeSaved(const std::string& why);
  void CreateControls();
  void CreateDisplay();
  void CreateMenus();
  void ConnectControls();
  void MakeControlsAccessible();  // names, roles and values for screen readers
  void CheckStartupSound(int slot);
  void PopupFrom(PressLabel* button, QMenu* menu);
  void OpenTypedTempo();
  void CommitTypedTempo();
  void OpenManual();
  void OpenAbout();
  void SetSubbeatPicture(const std::string& subbeats);
  void ShowMeterFormula(const QString& formula);
  void ShowBarText(const QString& text);  // none: the METER title
  void ShowChosenSong();                  // the song a start plays, while stopped
  void ClearBeatWhileStopped();
  void Translate(const QKeyEvent* event, Key* key, Modifiers* mods);
  void CreateFlasher();
  void MinimizeProgram();
  bool AnimatorMode() const { return metronome_.Ui().animatorMode; }

  Metronome& metronome_;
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
  PressLabel* lblBar = nullptr;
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

  int tempoGrab_ = 0;   // grab offset of a tempo drag; 0 = no drag
  int volumeGrab_ = 0;  // grab offset of a volume drag
  bool startupDone_ = false;
  bool traceBeats_ = false;
  TfrmTipOfTheDay* tips_ = nullptr;
  TfrmOptions* options_ = nullptr;
  TfrmFlash* flasher_ = nullptr;
  TfrmMeter* meter_ = nullptr;
  TfrmOrganizePresets* presets_ = nullptr;
  TfrmExport* export_ = nullptr;
  TfrmLogDialog* diary_ = nullptr;
  TfrmSongs* songs_ = nullptr;
  TfrmPractice* practice_ = nullptr;
  PracticeOffer* practiceOffer_ = nullptr;
  PressLabel* lblPractice = nullptr;
  QAction* flasherItem_ = nullptr;
  QAction* linkItem_ = nullptr;
  QAction* linkSyncItem_ = nullptr;
  QTimer* linkWaitTimer_ = nullptr;
  int linkWaitPolls_ = 0;  // polls left that may find no wait yet
  QList<QAction*> optionItems_;
  std::unique_ptr<TTimer1> tapTimer_;
  int tapTimerGeneration_ = 0;
  // Where the last accented or plain cell sounded: a subbeat there is that
  // cell's own first subbeat, and the cell keeps the display.
  uint64_t lastCellSample_ = UINT64_MAX;
};

}  // namespace corvane
