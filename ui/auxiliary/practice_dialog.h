#pragma once
// "Practice": the speed trainer, the gap click, the random mute and the
// count-in. OK applies the values to the engine (a playback takes them from
// its next block) and writes them to the settings file; Cancel keeps the
// old ones.
#include <QDialog>

#include "engine/practice.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;

namespace corvane {

class TfrmPractice : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmPractice(QWidget* owner);

  // The controls show these values (held within their ranges).
  void SetValues(PracticeSettings values);
  // The values the controls show.
  PracticeSettings Values() const;

 signals:
  void Applied(const PracticeSettings& values);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void EnableControls();
  void btnOKClick();

  QCheckBox* chkTrainer = nullptr;
  QDoubleSpinBox* spnStart = nullptr;
  QDoubleSpinBox* spnTarget = nullptr;
  QDoubleSpinBox* spnStep = nullptr;
  QSpinBox* spnEvery = nullptr;
  QComboBox* cmbEveryUnit = nullptr;
  QComboBox* cmbAtTarget = nullptr;
  QCheckBox* chkGap = nullptr;
  QSpinBox* spnGapPlay = nullptr;
  QSpinBox* spnGapMute = nullptr;
  QSpinBox* spnMuteChance = nullptr;
  QCheckBox* chkShowMuted = nullptr;
  QComboBox* cmbCountIn = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};

}  // namespace corvane
