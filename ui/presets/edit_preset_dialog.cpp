/*
 * A modal dialog for a preset's name, tempo, meter, subdivisions and beat divisor. FillData puts a
 * preset into the fields. The OK button checks that the meter can be read before accepting. Edited
 * then builds the preset from the fields, laying out a formula meter as cells. Typing subdivisions
 * sets the divisor back to its first item, and OK stays enabled only while the name has text and
 * the subdivisions hold nothing but s and _.
 */
#include "ui/presets/edit_preset_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "engine/meter.h"
#include "presets/preset_rhythm.h"
#include "ui/common/named_widget.h"
#include "ui/common/user_prompts.h"

namespace corvane {

TfrmEditPreset::TfrmEditPreset(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmEditPreset"));
  setWindowTitle(tr("Edit Preset"));
  setModal(true);
  auto* layout = new QGridLayout(this);
  edtName = Named(new QLineEdit, "edtName");
  edtTempo = Named(new QLineEdit, "edtTempo");
  edtMeter = Named(new QLineEdit, "edtMeter");
  edtSubbeat = Named(new QLineEdit, "edtSubbeat");
  cmbBeatDivisor = Named(new QComboBox, "cmbBeatDivisor");
  // Each field's label names it for a screen reader.
  const auto label = [](const QString& text, QWidget* field) {
    auto* l = new QLabel(text);
    l->setBuddy(field);
    return l;
  };
  layout->addWidget(label(tr("Preset name"), edtName), 0, 0, 1, 2);
  layout->addWidget(edtName, 1, 0, 1, 2);
  layout->addWidget(label(tr("Tempo"), edtTempo), 2, 0);
  layout->addWidget(label(tr("Meter"), edtMeter), 2, 1);
  layout->addWidget(edtTempo, 3, 0);
  layout->addWidget(edtMeter, 3, 1);
  layout->addWidget(label(tr("Subdivisions"), edtSubbeat), 4, 0);
  layout->addWidget(label(tr("Beat divisor"), cmbBeatDivisor), 4, 1);
  // The item's index plus one is the divisor: No is 1, 2 units is 2, and so on up to 4.
  cmbBeatDivisor->addItems({tr("No"), tr("2 units"), tr("3 units"),
                            tr("4 units")});
  layout->addWidget(edtSubbeat, 5, 0);
  layout->addWidget(cmbBeatDivisor, 5, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOK = Named(new QPushButton(tr("OK")), "btnOK");
  btnOK->setDefault(true);
  CancelBtn = Named(new QPushButton(tr("Cancel")), "CancelBtn");
  buttons->addWidget(btnOK);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons, 6, 0, 1, 2);
  setMinimumSize(303, 169);

  connect(edtSubbeat, &QLineEdit::textChanged, this, [this] { edtSubbeatChange(); });
  connect(edtName, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// A divisor outside 1 to 4 is clamped, so 0 shows No and 7 shows 4 units.
void TfrmEditPreset::FillData(const QString& c, const QString& t, const QString& m, const QString& s, int d) {
  edtName->setText(c);
  edtTempo->setText(t);
  edtMeter->setText(m);
  edtSubbeat->setText(s);
  // Last, so that the preset's own divisor shows even with subdivisions.
  cmbBeatDivisor->setCurrentIndex(std::clamp(d, 1, 4) - 1);
}

// When the meter text is not empty and reads as a meter, both the meter and the divisor come from
// its layout; otherwise the text and the box's divisor are kept. The divisor is returned as text,
// such as "2".
Preset TfrmEditPreset::Edited() const {
  // A formula is kept as the cells it lays out, with its own divisor.
  std::string meter = edtMeter->text().toStdString();
  int divisor = cmbBeatDivisor->currentIndex() + 1;
  if (const std::optional<MeterLayout> layout = MeterFromText(meter, divisor); layout && !meter.empty()) {
    meter = layout->Meter;
    divisor = layout->BeatDivisor;
  }
  return {edtName->text().toStdString(), edtTempo->text().toStdString(), meter, edtSubbeat->text().toStdString(),
          std::to_string(divisor)};
}

void TfrmEditPreset::btnOKClick() {
  // An empty meter keeps the playing one; anything else must be a meter.
  const std::string meter = edtMeter->text().toStdString();
  // The divisor 1 serves only this check; Edited uses the box's own.
  if (!meter.empty() && !MeterFromText(meter, 1)) {
    ShowSimpleMessage(NoMeterText(QString::fromStdString(meter)), this);
    edtMeter->setFocus();
    return;
  }
  accept();
}

QString TfrmEditPreset::NoMeterText(const QString& meter) {
  return tr("\"%1\" is not a meter. Write it with X (accent), x (beat) and _ (rest), or as a formula such as 3+2 or 5/2.")
      .arg(meter);
}

// The name gets the focus each time the dialog shows.
void TfrmEditPreset::showEvent(QShowEvent* event) {
  edtName->setFocus();
  QDialog::showEvent(event);
}

void TfrmEditPreset::edtSubbeatChange() {
  // Subdivisions typed here play inside single-unit beats.
  if (!edtSubbeat->text().isEmpty()) cmbBeatDivisor->setCurrentIndex(0);
  UpdateOK();
}

// An empty subdivision text passes, since all_of is true over nothing; "ss_s" enables OK and "s3"
// does not. The name needs a character other than spaces.
void TfrmEditPreset::UpdateOK() {
  const QString subbeats = edtSubbeat->text();
  const bool pattern = std::all_of(subbeats.begin(), subbeats.end(), [](QChar c) { return c == 's' || c == '_'; });
  btnOK->setEnabled(pattern && !edtName->text().trimmed().isEmpty());
}

}  // namespace corvane
