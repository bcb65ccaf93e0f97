/*
 * Builds the modal "New Preset" prompt and turns its answer into one PresetChange handed to the
 * stored_ callback. A new name gives an Add; an existing name, once the user confirms, gives a
 * Replace whose before-state is the listed preset of that name. The dialog writes nothing itself,
 * and the caller applies the change. The same instance can be shown again, and it keeps the text
 * from the last time.
 */
#include "ui/presets/name_prompt_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/engine_settings.h"
#include "presets/preset_list.h"
#include "presets/preset_rhythm.h"
#include "ui/common/user_prompts.h"

namespace corvane {

TfrmAskPresetName::TfrmAskPresetName(QWidget* owner, const PresetList& list, const EngineSettings& settings,
                                     std::function<void(const PresetChange&)> stored)
    : QDialog(owner), list_(list), settings_(settings), stored_(std::move(stored)) {
  setObjectName(QStringLiteral("frmAskPresetName"));
  setWindowTitle(tr("New Preset"));
  setModal(true);
  auto* layout = new QGridLayout(this);
  auto* prompt = new QLabel(tr("Enter new preset name:"));
  layout->addWidget(prompt, 0, 0, 1, 3);
  edtName = new QLineEdit;
  edtName->setObjectName(QStringLiteral("edtName"));
  prompt->setBuddy(edtName);  // the field's name for a screen reader
  layout->addWidget(edtName, 1, 0, 1, 3);
  OKBtn = new QPushButton(tr("OK"));
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  // OK starts disabled because the textChanged handler below runs only on an edit, so without this
  // an empty field could be confirmed at once.
  OKBtn->setEnabled(false);
  CancelBtn = new QPushButton(tr("Cancel"));
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  layout->addWidget(OKBtn, 2, 1);
  layout->addWidget(CancelBtn, 2, 2);
  layout->setColumnStretch(0, 1);
  setMinimumSize(202, 108);
  // A preset needs a name to be found again.
  connect(edtName, &QLineEdit::textChanged, this,
          [this](const QString& text) { OKBtn->setEnabled(!text.trimmed().isEmpty()); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmAskPresetName::showEvent(QShowEvent* event) {
  // The last name typed stays, with the caret after it.
  edtName->deselect();
  edtName->end(false);
  edtName->setFocus();
  QDialog::showEvent(event);
}

void TfrmAskPresetName::OKBtnClick() {
  // The name goes in as typed, surrounding spaces included; only the enable check trims it.
  const std::string name = edtName->text().toStdString();
  Preset current = PresetOfRhythm(name, settings_);
  if (const std::optional<size_t> found = list_.FindName(name)) {
    if (ShowMessage({this, kAppTitle, tr("The preset already exists. Replace it?"), MsgIcon::Warning,
                     MsgButtons::OkCancel}) == MsgAnswer::Ok) {
      current.name = list_.At(*found).name;  // the stored name keeps its letter case
      stored_({PresetChange::Kind::Replace, list_.At(*found), std::move(current)});
    }
  } else {
    stored_({PresetChange::Kind::Add, {}, std::move(current)});
  }
  // The dialog also closes after a declined replace, and then no change is sent.
  accept();
}

}  // namespace corvane
