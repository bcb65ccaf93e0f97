#pragma once
// "Export": the click track into a WAV or MP3 file, as one loopable bar, a
// number of bars or a duration; the bar count and the duration follow each
// other.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace corvane {

class Metronome;

class TfrmExport : public QDialog {
  Q_OBJECT
 public:
  // Opens centred over parent, the main window.
  TfrmExport(Metronome& metronome, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;  // FormShow
  void hideEvent(QHideEvent* event) override;  // FormClose

 private:
  void CreateControls();
  void edtBarsChange();
  void edtTimeChange();
  void updnTimeChangingEx(bool up);
  void rgrpFormatClick();
  void btnExportClick();

  Metronome& metronome_;
  bool shown_ = false;  // edits choose their duration kind only while shown
  QString lastFolder_;

  QRadioButton* rbWav = nullptr;
  QRadioButton* rbMp3 = nullptr;
  QRadioButton* rbOneBar = nullptr;
  QRadioButton* rbBars = nullptr;
  QRadioButton* rbTime = nullptr;
  QRadioButton* rbSong = nullptr;  // the chosen song, count-in to its last bar
  QSpinBox* updnBars = nullptr;
  QLineEdit* edtTime = nullptr;
  QToolButton* updnTimeUp = nullptr;
  QToolButton* updnTimeDown = nullptr;
  QPushButton* btnExport = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QLabel* Label2 = nullptr;
};

}  // namespace corvane
