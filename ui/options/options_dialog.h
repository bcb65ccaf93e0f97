#pragma once
// The options dialog: sounds, levels, balance, flasher colours, tempo
// limits, start key, tap precision, gamepad, animator's mode, output device
// and buffer size. Every change takes effect at once; there is no OK/Cancel.
// It edits the engine's settings and the options' own values through the
// controller, which applies and saves them; its pages are built only when it
// is first shown.
#include <QDialog>
#include <array>
#include <cstdint>

#include "metronome/midi_settings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace corvane {

class ColourBox;
class Metronome;
class SoundCombo;

class TfrmOptions : public QDialog {
  Q_OBJECT
 public:
  // Opens centred over parent, the main window.
  TfrmOptions(Metronome& metronome, QWidget* parent);
  ~TfrmOptions() override;

  enum Page { Sound = 0, Volume = 1, Interface = 2, Advanced = 3, System = 4, Midi = 5 };
  // Builds the pages now rather than at the first show (tests look inside).
  void EnsurePages();
  void setVisible(bool visible) override;  // builds the pages first
  void ShowOnPage(int page);        // modeless
  void ShowModalOnCurrentPage();    // the start-up check's call
  int CurrentPage() const;

  // What a sound box shows instead of the sound's file name (the start-up
  // check's "Please, select sound..."); slot 0 accented, 1 normal.
  void SetSoundComboText(int slot, const QString& text);
  // Whether the chosen start key could be registered (the desktop may refuse it later).
  void ShowHotKeyState();
  // A note or controller was learned; the incoming clock followed or not.
  void MidiLearned(MidiAction action);
  void ShowMidiFollow();
  static QString MidiActionText(MidiAction action);
  static QString MidiBindingText(const MidiBinding& binding);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadPages();
  QWidget* CreateSoundPage();
  QWidget* CreateVolumePage();
  QWidget* CreateInterfacePage();
  QWidget* CreateAdvancedPage();
  QWidget* CreateSystemPage();
  QWidget* CreateMidiPage();
  void LoadMidiPage();
  void ConnectMidiHandlers();
  void ShowMidiBinding(MidiAction action);
  void ConnectHandlers();
  int HotKeyModifiers() const;
  void ApplyLimitText(QComboBox* combo, bool minimum);

  // Handlers.
  void LevelChanged(QSlider* bar);
  void trkbarPanChange();
  void cmbMinBPMChange();
  void cmbMaxBPMChange();
  void SoundComboOpened(SoundCombo* combo);
  void cmbDownBeatfilenamePicked(const QString& path);
  void cmbBeatfilenamePicked(const QString& path);
  void Browse(int slot);
  void ComboBoxEx1Picked(int index);
  void trkbBufferSizeChange();
  void HotKeyBoxClicked();
  void rgrpGamepadClick();
  void rbAnimatorModeOnClick();
  void rbAnimatorModeOffClick();

  // Controls, by the names the handlers use; tests find them by these names.
  QTabWidget* PageControl1 = nullptr;
  SoundCombo* cmbDownBeatfilename = nullptr;
  QToolButton* BitBtn2 = nullptr;
  QCheckBox* chkMixWithBeat = nullptr;
  SoundCombo* cmbBeatfilename = nullptr;
  QToolButton* BitBtn3 = nullptr;
  QSlider* trkbDownbeatVol = nullptr;
  QSlider* trkbOrdBeatVol = nullptr;
  QSlider* trkbarSubbeatVol = nullptr;
  QSlider* trkbarBellVol = nullptr;
  QLabel* lblDownbeatVolRatio = nullptr;
  QLabel* lblBeatVolRatio = nullptr;
  QLabel* lblSubdivVolRatio = nullptr;
  QLabel* lblBellVolRatio = nullptr;
  QSlider* trkbarPan = nullptr;
  QLabel* lblPan = nullptr;
  QCheckBox* chkBellOnFirst = nullptr;
  QCheckBox* chkAutoFadeout = nullptr;
  QCheckBox* chkBoost6dB = nullptr;
  QSlider* trkbarFadeAmount = nullptr;
  QSlider* trkbarFlashSpeed = nullptr;
  ColourBox* cbAccented = nullptr;
  ColourBox* cbNormal = nullptr;
  ColourBox* cbTap = nullptr;
  QCheckBox* chkCtrl = nullptr;
  QCheckBox* chkAlt = nullptr;
  QCheckBox* chkJackConnect = nullptr;
  QComboBox* cmbJackTransport = nullptr;
  QGroupBox* grpHotKey = nullptr;  // its title says when the key cannot be registered
  QWidget* jackRow_ = nullptr;
  QComboBox* cmbMinBPM = nullptr;
  QComboBox* cmbMaxBPM = nullptr;
  QRadioButton* rbTapInteger = nullptr;
  QRadioButton* rbTapFractional = nullptr;
  QRadioButton* rbGamepadOn = nullptr;
  QRadioButton* rbGamepadOff = nullptr;
  QRadioButton* rbAnimatorModeOn = nullptr;
  QRadioButton* rbAnimatorModeOff = nullptr;
  QLineEdit* edtFPS = nullptr;
  QComboBox* ComboBoxEx1 = nullptr;
  QSlider* trkbBufferSize = nullptr;
  QPushButton* btnClose = nullptr;
  QLabel* lblMidiJack = nullptr;  // there is neither JACK's device nor the ALSA sequencer
  QCheckBox* chkMidiClock = nullptr;
  QCheckBox* chkMidiNotes = nullptr;
  QSpinBox* spnMidiDelay = nullptr;
  QCheckBox* chkMidiFollow = nullptr;
  std::array<QSpinBox*, MidiNotes::kKinds> spnMidiNote{}, spnMidiVelocity{};
  std::array<QLabel*, kMidiActions> lblMidiBinding{};
  std::array<QPushButton*, kMidiActions> btnMidiLearn{}, btnMidiClear{};

  Metronome& metronome_;
  QString soundText_[2];  // shown in the sound boxes, until the pages are built
};

// What a sound box shows when its file is missing.
inline QString SelectSoundText() { return TfrmOptions::tr("Please, select sound..."); }

}  // namespace corvane
