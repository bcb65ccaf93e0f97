#pragma once
// "New Preset": asks for a name and stores the current rhythm under it, or,
// when a preset of that name exists, replaces its rhythm after asking.
#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace corvane {

class PresetList;

class TfrmAskPresetName : public QDialog {
  Q_OBJECT
 public:
  // stored: called with the index of the entry added or replaced.
  TfrmAskPresetName(QWidget* owner, PresetList& list, std::function<void(size_t)> stored);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OKBtnClick();

  PresetList& list_;
  std::function<void(size_t)> stored_;
  QLineEdit* edtName = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};

}  // namespace corvane
