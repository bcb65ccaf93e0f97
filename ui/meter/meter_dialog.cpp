/*
 * A dialog for editing the metronome's meter through a grouping formula field, a beat grid, add
 * and remove beat buttons, a subunit spin box and subdivision radio buttons. Formula, spin box and
 * beat buttons each change the grid model; GridUpdated then rewrites the formula text and
 * publishes meter and divisor together with ApplyRhythm. Subdivision choices are published
 * separately through SetSubbeats. showEvent reloads every control from the settings through
 * Refresh. Close, Escape and the window frame all end in btnOKClick, which only hides the dialog.
 */
#include "ui/meter/meter_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/engine_settings.h"
#include "engine/meter.h"
#include "ui/common/quiet_setters.h"
#include "ui/common/named_widget.h"
#include "metronome/display_text.h"
#include "metronome/metronome.h"
#include "ui/common/placement.h"
#include "ui/main/skin.h"
#include "ui/meter/meter_grid.h"

namespace corvane {

namespace {

// The name is the radio button's object name, the caption a translatable label, and the pattern
// the subbeat string given to the metronome ('s' sounds, '_' is silent).
struct Subdivision {
  const char* name;
  const char* caption;
  const char* pattern;
};
// In the order of the subdivision pictures.
constexpr std::array<Subdivision, 7> kSubdivisions{{{"rdbNone", QT_TRANSLATE_NOOP("corvane::TfrmMeter", "None"), ""},
                                                    {"rdbSingle", QT_TRANSLATE_NOOP("corvane::TfrmMeter", "Single"), "s"},
                                                    {"rdbDuple", QT_TRANSLATE_NOOP("corvane::TfrmMeter", "Duple"), "ss"},
                                                    {"rdbTriple", QT_TRANSLATE_NOOP("corvane::TfrmMeter", "Triple"), "sss"},
                                                    {"rdbQuadruple", QT_TRANSLATE_NOOP("corvane::TfrmMeter", "Quadruple"), "ssss"},
                                                    {"rdbShuffle", QT_TRANSLATE_NOOP("corvane::TfrmMeter", "Triple 3th"), "s_s"},
                                                    {"rdbQuadruple4th", QT_TRANSLATE_NOOP("corvane::TfrmMeter", "Quadruple 4th"), "s__s"}}};

const QColor kInvalidFormula(255, 128, 128);


QLabel* RowLabel(const QString& text) {
  auto* label = new QLabel(text);
  // The height comes from the grid's row height, so the labels track it if it changes.
  label->setFixedHeight(TMeterGrid::kRowHeight + 1);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace

TfrmMeter::TfrmMeter(Metronome& metronome, QWidget* parent) : QDialog(parent), metronome_(metronome) {
  setObjectName(QStringLiteral("frmMeter"));
  setWindowTitle(tr("Meter Constructor"));
  QFont compact(QStringLiteral("Tahoma"));  // the options dialog's face and size
  compact.setPixelSize(11);
  setFont(compact);
  CreateControls();
  // At least the design's width, and wide enough for every subdivision's caption.
  const int width = std::max(457, layout()->sizeHint().width());
  setMinimumWidth(width);
  setFixedHeight(304);  // only the width can change
  resize(width, 304);
  // Sets the spin box before the first show; Refresh sets it again at every show.
  SetUpDownPositionQuiet(ud1, metronome_.Settings().rhythm.Get().divisor);
}

void TfrmMeter::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->setSpacing(6);

  auto* meter = Named(new QGroupBox(tr("Meter")), "grpMeter");
  auto* meterLayout = new QGridLayout(meter);
  meterLayout->setContentsMargins(8, 4, 8, 6);
  meterLayout->setHorizontalSpacing(6);
  meterLayout->setVerticalSpacing(4);
  auto* formulaRow = new QHBoxLayout;
  formulaRow->addWidget(new QLabel(tr("Grouping formula:")));
  edtMeterFormula = Named(new QLineEdit, "edtMeterFormula");
  QFont bold = font();
  bold.setBold(true);
  bold.setPixelSize(13);
  edtMeterFormula->setFont(bold);
  edtMeterFormula->setMaximumWidth(160);
  formulaRow->addWidget(edtMeterFormula);
  formulaRow->addStretch();
  meterLayout->addLayout(formulaRow, 0, 0, 1, 2);

  auto* rowLabels = new QVBoxLayout;
  rowLabels->setContentsMargins(0, 2, 0, 0);
  rowLabels->setSpacing(0);
  for (const QString& text : {tr("Beat No."), tr("Accented"), tr("Normal")}) rowLabels->addWidget(RowLabel(text));
  rowLabels->addStretch();
  meterLayout->addLayout(rowLabels, 1, 0);
  grid_ = new TMeterGrid;
  meterLayout->addWidget(grid_, 1, 1);

  auto* bottom = new QHBoxLayout;
  auto glyphButton = [](const char* name, const QString& caption) {
    auto* b = Named(new QToolButton, name);
    b->setText(caption);
    b->setAutoRaise(true);  // flat
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
  };
  btnRemoveBeat = glyphButton("btnRemoveBeat", tr("\u2212 beat"));
  btnAddBeat = glyphButton("btnAddBeat", tr("+ beat"));
  bottom->addWidget(btnRemoveBeat);
  bottom->addWidget(btnAddBeat);
  bottom->addStretch();
  bottom->addWidget(new QLabel(tr("Subunits:")));
  ud1 = Named(new QSpinBox, "ud1");
  ud1->setRange(1, 4);
  ud1->setAccessibleName(tr("Subunits"));
  if (auto* field = ud1->findChild<QLineEdit*>()) {  // the up-down's own field: steps only
    field->setReadOnly(true);
    field->setAccessibleName(tr("Subunits"));
    field->setObjectName(QStringLiteral("edtBeatDivision"));
  }
  bottom->addWidget(ud1);
  meterLayout->addLayout(bottom, 2, 0, 1, 2);
  meterLayout->setColumnStretch(1, 1);
  layout->addWidget(meter, 1);

  auto* subs = Named(new QGroupBox(tr("Subdivisions")), "grpSubdivisions");
  auto* subsLayout = new QGridLayout(subs);
  subsLayout->setContentsMargins(8, 2, 8, 4);
  subsLayout->setVerticalSpacing(2);
  const auto pictures = skin::SubbeatPictures();
  for (size_t i = 0; i < kSubdivisions.size(); ++i) {
    auto* picture = new QLabel;
    picture->setPixmap(pictures[i]);
    picture->setAlignment(Qt::AlignHCenter);
    subsLayout->addWidget(picture, 0, static_cast<int>(i), Qt::AlignHCenter);
    subdivisions_[i] = Named(new QRadioButton(tr(kSubdivisions[i].caption)), kSubdivisions[i].name);
    subsLayout->addWidget(subdivisions_[i], 1, static_cast<int>(i), Qt::AlignHCenter);
    connect(subdivisions_[i], &QRadioButton::toggled, this, [this](bool on) {
      // toggled fires for the button turned off as well as the one turned on; only the newly
      // checked one applies, so a choice publishes once.
      if (on) ApplySubdivision();
    });
  }
  layout->addWidget(subs);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOK = Named(new QPushButton(tr("Close")), "btnOK");
  btnOK->setDefault(true);
  buttons->addWidget(btnOK);
  layout->addLayout(buttons);

  connect(edtMeterFormula, &QLineEdit::textChanged, this, [this](const QString& t) { edtMeterFormulaChange(t); });
  connect(ud1, &QSpinBox::valueChanged, this, [this](int d) { edtBeatDivisionChange(d); });
  connect(grid_, &TMeterGrid::edited, this, [this] { GridUpdated(); });
  connect(btnAddBeat, &QToolButton::clicked, this, [this] {
    // Both beat buttons change the model directly, then GridUpdated refreshes the formula and
    // publishes.
    grid_->Model().AddColumn();
    GridUpdated();
  });
  connect(btnRemoveBeat, &QToolButton::clicked, this, [this] {
    grid_->Model().RemoveColumn();
    GridUpdated();
  });
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
}

void TfrmMeter::showEvent(QShowEvent* event) {
  // Placement and reload happen before the base show, so the dialog opens in place with current
  // values.
  CentreOverParent(this);
  Refresh();
  QDialog::showEvent(event);
}

void TfrmMeter::Refresh(bool takeFocus) {
  const EngineSettings& s = metronome_.Settings();
  const int divisor = s.rhythm.Get().divisor;
  SetEditTextQuiet(edtMeterFormula, QString::fromStdString(MeterFormula(s.rhythm.Get().meter, divisor)));
  // A loaded formula counts as valid, which clears any red left from an earlier edit.
  SetFormulaBackground(false);
  SetUpDownPositionQuiet(ud1, divisor);
  grid_->Model().Load(s.rhythm.Get().meter, divisor);
  grid_->ResizeCells();
  // A subbeat pattern with no matching picture (index -1) leaves the radio buttons as they were.
  if (const int index = SubbeatPictureIndex(s.rhythm.Get().subbeats); index >= 0) subdivisions_[static_cast<size_t>(index)]->setChecked(true);
  // Without takeFocus only the controls are refreshed; with it the formula is selected and the
  // window is activated.
  if (!takeFocus) return;
  edtMeterFormula->selectAll();
  edtMeterFormula->setFocus();
  activateWindow();
}

void TfrmMeter::SetFormulaBackground(bool invalid) {
  QPalette p = edtMeterFormula->palette();
  // Valid text takes the dialog's own base colour, so the field follows the current palette.
  p.setColor(QPalette::Base, invalid ? kInvalidFormula : palette().color(QPalette::Base));
  edtMeterFormula->setPalette(p);
}

void TfrmMeter::edtMeterFormulaChange(const QString& text) {
  const std::string typed = text.toStdString();
  const FormulaEntry entry = CheckFormulaEntry(typed);
  SetFormulaBackground(entry == FormulaEntry::Invalid);
  if (entry != FormulaEntry::Complete) return;  // unfinished or invalid: the rhythm plays on
  const MeterLayout layout = *LayoutFormula(typed);
  // The spin box follows the formula's divisor only when it differs from the one in the settings.
  if (layout.BeatDivisor != metronome_.Settings().rhythm.Get().divisor) SetUpDownPositionQuiet(ud1, layout.BeatDivisor);
  grid_->Model().Load(layout.Meter, layout.BeatDivisor);
  grid_->ResizeCells();
  GridUpdated();
}

void TfrmMeter::edtBeatDivisionChange(int divisor) {
  // A divisor equal to the settings' leaves the grid untouched.
  if (divisor == metronome_.Settings().rhythm.Get().divisor) return;
  // The model converts its current beats to the new divisor instead of reloading from the
  // settings.
  grid_->Model().DivisorChanged(divisor);
  grid_->ResizeCells();
  GridUpdated();
}

void TfrmMeter::GridUpdated() {
  const MeterGridModel& model = grid_->Model();
  // The normal form replaces the text only when it differs, so the caret
  // stays where it is while a formula in normal form is typed.
  const QString formula = QString::fromStdString(model.Formula());
  if (edtMeterFormula->text() != formula) SetEditTextQuiet(edtMeterFormula, formula);
  // The meter and its divisor in one publication: no block hears one without the other.
  Rhythm rhythm = metronome_.Settings().rhythm.Get();
  rhythm.meter = model.Meter();
  rhythm.divisor = model.Divisor();
  metronome_.ApplyRhythm(rhythm, RhythmSource::Editor);
  // The canvas is repainted to show the model's new state.
  grid_->CanvasWidget()->update();
}

void TfrmMeter::ApplySubdivision() {
  std::string pattern;
  for (size_t i = 0; i < subdivisions_.size(); ++i)
    if (subdivisions_[i]->isChecked()) pattern = kSubdivisions[i].pattern;
  SetSubbeats(pattern);
}

void TfrmMeter::SetSubbeats(const std::string& pattern) {
  Rhythm rhythm = metronome_.Settings().rhythm.Get();
  // Only the subbeats change; meter and divisor are copied from the current settings.
  rhythm.subbeats = pattern;
  metronome_.ApplyRhythm(rhythm, RhythmSource::Editor);
}

void TfrmMeter::btnOKClick() {
  // A pattern with no sounding subbeat ("__", from a preset) plays nothing.
  const std::string subbeats = metronome_.Settings().rhythm.Get().subbeats;
  // The clearing happens before hiding, so a silent pattern doesn't stay in the settings once the
  // dialog closes.
  if (!subbeats.empty() && subbeats.find('s') == std::string::npos) SetSubbeats("");
  hide();
}

// Escape takes the same path as Close and only hides the dialog, bypassing QDialog::reject.
void TfrmMeter::reject() { btnOKClick(); }

void TfrmMeter::closeEvent(QCloseEvent* event) {
  btnOKClick();
  // The close is accepted after btnOKClick has already hidden the dialog.
  event->accept();
}

}  // namespace corvane
