#pragma once
// The options dialog: sounds, levels, balance, flasher colours, tempo
// limits, start key, tap precision, gamepad, animator's mode, output device
// and buffer size. Every change takes effect at once; there is no OK/Cancel.
// The stored values take effect when the dialog is created, at start; its
// pages are built only when it is first shown.
#include <QDialog>
#include <cstdint>

#include "metronome/tap_tempo.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QToolButton;

namespace corvane {

class ColourBox;
class GamepadCapture;
class GlobalHotKey;
class SettingsStore;
class SoundCombo;
class TfrmMain;

inline const QString kSelectSound = QStringLiteral("Please, select sound...");

class TfrmOptions : public QDialog {
  Q_OBJECT
 public:
  // Creation (FormCreate) at program start, after the main window.
  TfrmOptions(SettingsStore& store, TfrmMain& main, GlobalHotKey* hotKey, GamepadCapture* gamepad);
  // Destruction (FormDestroy) at program end: writes the dialog's values.
  ~TfrmOptions() override;

  enum Page { Sound = 0, Volume = 1, Interface = 2, Advanced = 3, System = 4 };
  // Builds the pages now rather than at the first show (tests look inside).
  void EnsurePages();
  void setVisible(bool visible) override;  // builds the pages first
  void ShowOnPage(int page);        // modeless
  void ShowModalOnCurrentPage();    // the start-up check's call
  int CurrentPage() const;

  // What other windows read of the dialog.
  TapPrecision Precision() const;
  uint32_t ColorAccented() const;
  uint32_t ColorNormal() const;
  uint32_t ColorTapped() const;
  QString FramesPerSecondText() const;
  void SetSoundComboText(int slot, const QString& text);  // slot 0 accented, 1 normal
  // The flasher's closing hint: "Don't show me again".
  bool DontShowMesBox1Again() const { return dontShowMesBox1Again_; }
  void SetDontShowMesBox1Again(bool dontShow) { dontShowMesBox1Again_ = dontShow; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The dialog's own stored values, as read at creation; the controls take
  // over once the pages are built.
  struct Stored {
    int fadeAmount = 100, flashSpeed = 0, bufferSizeFactor = 4, hotKeyMods = 1;
    uint32_t colorAccented = 255, colorNormal = 65280, colorTapped = 65535;
    bool tapFractional = false, gamepadOn = true, animatorMode = false;
    QString fps = QStringLiteral("24");
    QString soundText[2];  // shown in the sound boxes instead of the file name
  };
  void ReadStored();
  void ApplyStored();
  void LoadPages();
  QWidget* CreateSoundPage();
  QWidget* CreateVolumePage();
  QWidget* CreateInterfacePage();
  QWidget* CreateAdvancedPage();
  QWidget* CreateSystemPage();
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

  Stored stored_;
  bool dontShowMesBox1Again_ = false;
  SettingsStore& store_;
  TfrmMain& main_;
  GlobalHotKey* hotKey_;
  GamepadCapture* gamepad_;
};

}  // namespace corvane
