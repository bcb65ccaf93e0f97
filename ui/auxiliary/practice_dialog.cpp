/*
 * Builds the Practice dialog's controls in three groups and moves PracticeSettings in and out of
 * them. SetValues fills the controls and Values reads them back, and both pass the settings
 * through Clamp. Each group's checkbox enables or disables its own fields through EnableControls.
 * OK emits Applied with the current values and then accepts. Cancel only rejects, so nothing is
 * emitted. The constructor shows the default settings until a caller sets others.
 */
#include "ui/auxiliary/practice_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

#include "engine/engine_limits.h"
#include "ui/common/dialog_style.h"
#include "ui/common/named_widget.h"

namespace corvane {

namespace {

// Tempo box used for both start and target: its range comes from the engine's limits, it shows one
// decimal, and its " BPM" suffix is translated in the dialog's context.
QDoubleSpinBox* TempoBox(const char* name) {
  auto* box = Named(new QDoubleSpinBox, name);
  box->setRange(kMinTempo, kMaxTempo);
  box->setDecimals(1);
  box->setSuffix(TfrmPractice::tr(" BPM"));
  return box;
}

// Integer box with a range and a suffix; the suffix is empty unless one is given.
QSpinBox* CountBox(const char* name, int lo, int hi, const QString& suffix = {}) {
  auto* box = Named(new QSpinBox, name);
  box->setRange(lo, hi);
  box->setSuffix(suffix);
  return box;
}

// "1 bar", "2 bars".
QSpinBox* BarsBox(const char* name) {
  // The suffix follows the value. The connection's context is the box itself, so it ends when the
  // box is destroyed. The lambda is also called once by hand, because the box starts at 1 with the
  // empty suffix CountBox gave it and no valueChanged has been emitted yet.
  auto* box = CountBox(name, 1, practice_limits::kMaxGapBars);
  auto suffix = [box](int n) { box->setSuffix(n == 1 ? TfrmPractice::tr(" bar") : TfrmPractice::tr(" bars")); };
  QObject::connect(box, &QSpinBox::valueChanged, box, suffix);
  suffix(box->value());
  return box;
}

}  // namespace

TfrmPractice::TfrmPractice(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmPractice"));
  setWindowTitle(tr("Practice"));
  setFont(CompactDialogFont());
  CreateControls();
  // Measured after CreateControls, so the hint covers every group. The width is at least 401
  // pixels and the height is the hint's, and the user cannot resize the dialog.
  setFixedSize(sizeHint().expandedTo(QSize(401, 0)));
}

void TfrmPractice::CreateControls() {
  chkTrainer = Named(new QCheckBox(tr("Change the tempo by itself, on the first beat of a bar")), "chkTrainer");
  spnStart = TempoBox("spnStart");
  spnTarget = TempoBox("spnTarget");
  spnStep = Named(new QDoubleSpinBox, "spnStep");
  spnStep->setRange(0.5, practice_limits::kMaxStep);
  spnStep->setDecimals(1);
  spnStep->setPrefix(QStringLiteral("\u00B1"));
  spnEvery = CountBox("spnEvery", 1, practice_limits::kMaxEvery);
  cmbEveryUnit = Named(new QComboBox, "cmbEveryUnit");
  // Index 0 is bars and 1 is seconds. SetValues and Values map everySeconds to this index, so the
  // order of the items must stay.
  cmbEveryUnit->addItems({tr("bars"), tr("seconds")});
  cmbAtTarget = Named(new QComboBox, "cmbAtTarget");
  // Index 1 means restart in both SetValues and Values.
  cmbAtTarget->addItems({tr("then hold the target"), tr("then start over")});
  auto* trainer = new QGridLayout;
  trainer->addWidget(chkTrainer, 0, 0, 1, 4);
  trainer->addWidget(new QLabel(tr("From")), 1, 0);
  trainer->addWidget(spnStart, 1, 1);
  trainer->addWidget(new QLabel(tr("to")), 1, 2);
  trainer->addWidget(spnTarget, 1, 3);
  trainer->addWidget(new QLabel(tr("Step")), 2, 0);
  trainer->addWidget(spnStep, 2, 1);
  trainer->addWidget(new QLabel(tr("every")), 2, 2);
  auto* every = new QHBoxLayout;
  every->addWidget(spnEvery);
  every->addWidget(cmbEveryUnit);
  trainer->addLayout(every, 2, 3);
  trainer->addWidget(cmbAtTarget, 3, 1, 1, 3);

  chkGap = Named(new QCheckBox(tr("Gap click: play")), "chkGap");
  spnGapPlay = BarsBox("spnGapPlay");
  spnGapMute = BarsBox("spnGapMute");
  spnMuteChance = CountBox("spnMuteChance", 0, 100, tr(" %"));
  chkShowMuted = Named(new QCheckBox(tr("Show muted beats on the display and the flasher")), "chkShowMuted");
  auto* gap = new QGridLayout;
  gap->addWidget(chkGap, 0, 0);
  gap->addWidget(spnGapPlay, 0, 1);
  gap->addWidget(new QLabel(tr("then mute")), 0, 2);
  gap->addWidget(spnGapMute, 0, 3);
  gap->addWidget(new QLabel(tr("Mute beats at random:")), 1, 0);
  gap->addWidget(spnMuteChance, 1, 1);
  gap->addWidget(chkShowMuted, 2, 0, 1, 4);

  cmbCountIn = Named(new QComboBox, "cmbCountIn");
  // The item's index is the number of count-in bars: SetValues sets it from countInBars and Values
  // reads it back, so "None" must stay first.
  cmbCountIn->addItems({tr("None"), tr("1 bar"), tr("2 bars")});
  auto* countIn = new QHBoxLayout;
  countIn->addWidget(new QLabel(tr("Before the rhythm, accents on every beat:")));
  countIn->addWidget(cmbCountIn);
  countIn->addStretch();

  btnOK = Named(new QPushButton(tr("OK")), "btnOK");
  btnOK->setDefault(true);
  btnCancel = Named(new QPushButton(tr("Cancel")), "btnCancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);
  layout->addWidget(DialogGroup(tr("Speed trainer"), trainer));
  layout->addWidget(DialogGroup(tr("Gap and mute"), gap));
  layout->addWidget(DialogGroup(tr("Count-in"), countIn));
  layout->addLayout(buttons);

  // Toggling either checkbox re-runs the whole enabling pass.
  connect(chkTrainer, &QCheckBox::toggled, this, [this] { EnableControls(); });
  connect(chkGap, &QCheckBox::toggled, this, [this] { EnableControls(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  // Cancel emits no Applied, so the engine and the settings file keep the old values.
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  SetValues(PracticeSettings{});
}

void TfrmPractice::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus moves to OK once the dialog is on screen, so the first spin box does not take it.
  btnOK->setFocus();
}

// The trainer fields follow chkTrainer and only the two bar counts follow chkGap. The mute chance,
// the show-muted box and the count-in stay enabled always.
void TfrmPractice::EnableControls() {
  for (QWidget* w : std::initializer_list<QWidget*>{spnStart, spnTarget, spnStep, spnEvery, cmbEveryUnit, cmbAtTarget})
    w->setEnabled(chkTrainer->isChecked());
  spnGapPlay->setEnabled(chkGap->isChecked());
  spnGapMute->setEnabled(chkGap->isChecked());
}

void TfrmPractice::SetValues(PracticeSettings v) {
  // The settings are taken by value so Clamp can change this copy before any control is set.
  v.Clamp();
  chkTrainer->setChecked(v.trainer.on);
  spnStart->setValue(v.trainer.start);
  spnTarget->setValue(v.trainer.target);
  spnStep->setValue(v.trainer.step);
  spnEvery->setValue(v.trainer.every);
  cmbEveryUnit->setCurrentIndex(v.trainer.everySeconds ? 1 : 0);
  cmbAtTarget->setCurrentIndex(v.trainer.restart ? 1 : 0);
  chkGap->setChecked(v.gapOn);
  spnGapPlay->setValue(v.gapPlay);
  spnGapMute->setValue(v.gapMute);
  // A fraction from 0 to 1 becomes a whole percent, rounded half away from zero: 0.375 gives 37.5,
  // which gives 38.
  spnMuteChance->setValue(static_cast<int>(std::lround(v.muteChance * 100)));
  chkShowMuted->setChecked(v.showMuted);
  cmbCountIn->setCurrentIndex(v.countInBars);
  // setChecked emits toggled only when the state changes, so enabling is done here explicitly for
  // the case where a checkbox already had the new state.
  EnableControls();
}

PracticeSettings TfrmPractice::Values() const {
  PracticeSettings v;
  v.trainer.on = chkTrainer->isChecked();
  v.trainer.start = spnStart->value();
  v.trainer.target = spnTarget->value();
  v.trainer.step = spnStep->value();
  v.trainer.every = spnEvery->value();
  v.trainer.everySeconds = cmbEveryUnit->currentIndex() == 1;
  v.trainer.restart = cmbAtTarget->currentIndex() == 1;
  v.gapOn = chkGap->isChecked();
  v.gapPlay = spnGapPlay->value();
  v.gapMute = spnGapMute->value();
  // Percent back to a fraction: 38 gives 0.38, so a fraction with more digits does not survive the
  // round trip.
  v.muteChance = spnMuteChance->value() / 100.0;
  v.showMuted = chkShowMuted->isChecked();
  v.countInBars = cmbCountIn->currentIndex();
  // The result goes through Clamp just as SetValues' input does, so callers get the same bounded
  // form from either side.
  v.Clamp();
  return v;
}

void TfrmPractice::btnOKClick() {
  // Applied is emitted while the dialog is still open; accept closes it afterwards.
  emit Applied(Values());
  accept();
}

}  // namespace corvane
