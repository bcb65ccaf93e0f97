#pragma once
// "New Preset": asks for a name and stores the current rhythm under it, or,
// when a preset of that name exists, replaces its rhythm after asking.
#include <QDialog>
#include <functional>

#include "presets/preset_store.h"

class QLineEdit;
class QPushButton;

namespace corvane {

class PresetList;
struct EngineSettings;

class TfrmAskPresetName : public QDialog {
  Q_OBJECT
 public:
  // The rhythm of settings is stored; stored is called with the change to
  // make (an addition, or the replacing of a preset of that name).
  TfrmAskPresetName(QWidget* owner, const PresetList& list, const EngineSettings& settings,
                    std::function<void(const PresetChange&)> stored);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OKBtnClick();

  const PresetList& list_;
  const EngineSettings& settings_;
  std::function<void(const PresetChange&)> stored_;
  QLineEdit* edtName = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};

}  // namespace corvane
