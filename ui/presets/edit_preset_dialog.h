#pragma once
// "Edit Preset": the five texts of one preset, the divisor as a choice of
// 1 to 4 units per beat.
#include <QDialog>

#include "presets/preset_file.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace corvane {

class TfrmEditPreset : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmEditPreset(QWidget* owner);
  // What is said of a meter text that is neither cells nor a formula.
  static QString NoMeterText(const QString& meter);

  // The preset's texts; a divisor outside 1..4 shows held within it.
  void FillData(const QString& c, const QString& t, const QString& m, const QString& s, int d);
  // What the fields hold now, the divisor as its choice plus 1.
  Preset Edited() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void edtSubbeatChange();
  void UpdateOK();
  void btnOKClick();

  QLineEdit* edtName = nullptr;
  QLineEdit* edtTempo = nullptr;
  QLineEdit* edtMeter = nullptr;
  QLineEdit* edtSubbeat = nullptr;
  QComboBox* cmbBeatDivisor = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* CancelBtn = nullptr;
};

}  // namespace corvane
