#pragma once
// The meter constructor: a meter typed as a formula, clicked on the grid, or
// changed a column or a subunit at a time, with the subdivision chosen below.
// Every change goes straight into the running metronome; "Close" only hides.
#include <QDialog>
#include <array>
#include <string>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace corvane {

class Metronome;
class TMeterGrid;

class TfrmMeter : public QDialog {
  Q_OBJECT
 public:
  // Opens centred over parent, the main window.
  TfrmMeter(Metronome& metronome, QWidget* parent);

  // FormShow: every view reloaded from the engine. takeFocus false leaves
  // the focus where it is (a preset applied from another window).
  void Refresh(bool takeFocus = true);

  void reject() override;  // Esc acts as "Close"

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void edtMeterFormulaChange(const QString& text);
  void edtBeatDivisionChange(int divisor);
  void ApplySubdivision();
  void SetSubbeats(const std::string& pattern);
  void GridUpdated();  // publishes the grid: formula field, engine, main display
  void btnOKClick();
  void SetFormulaBackground(bool invalid);

  Metronome& metronome_;
  QLineEdit* edtMeterFormula = nullptr;
  TMeterGrid* grid_ = nullptr;
  QToolButton* btnRemoveBeat = nullptr;
  QToolButton* btnAddBeat = nullptr;
  QSpinBox* ud1 = nullptr;
  std::array<QRadioButton*, 7> subdivisions_{};  // rdbNone .. rdbQuadruple4th
  QPushButton* btnOK = nullptr;
};

}  // namespace corvane
