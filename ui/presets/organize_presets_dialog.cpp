/*
 * Shows the user's presets in a single-selection table and keeps three things in step: the
 * PresetStore that owns the presets file, list_ in the order PresetTableModel shows it, and the
 * view's selection. Load fills list_ once at construction. Each user change goes through Changed,
 * which saves through the store, replaces list_ with the result and resets the model. showEvent
 * reloads the list when the file changed on disk. The selected row feeds ApplySelected, which
 * pushes that preset's rhythm into the Metronome, and Step walks the list the same way. Rows are
 * addressed by index, so every list_.Assign is followed by model_->Reset before a row is read from
 * the view.
 */
#include "ui/presets/organize_presets_dialog.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

#include "engine/engine_settings.h"
#include "ui/presets/edit_preset_dialog.h"
#include "ui/presets/name_prompt_dialog.h"
#include "presets/preset_rhythm.h"
#include "ui/presets/preset_table_model.h"
#include "base/app_paths.h"
#include "ui/common/named_widget.h"
#include "metronome/metronome.h"
#include "ui/common/user_prompts.h"

namespace corvane {

namespace {


// The search box's button: a magnifier while it is empty, a cross to clear it.
QIcon SearchIcon(bool clear) {
  // The icon is drawn at run time on a transparent 16 by 16 pixmap, so no image file is needed.
  QPixmap pix(16, 16);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(70, 70, 70), 1.6, Qt::SolidLine, Qt::RoundCap));
  if (clear) {
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
  } else {
    p.drawEllipse(QRectF(2.5, 2.5, 8, 8));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
  }
  return QIcon(pix);
}

// Gives the default locale's decimal separator, read anew on each call.
std::string DecimalPoint() { return QLocale().decimalPoint().toStdString(); }

}  // namespace

TfrmOrganizePresets::TfrmOrganizePresets(Metronome& metronome, QWidget* parent)
    : QDialog(parent), metronome_(metronome), model_(std::make_unique<PresetTableModel>(list_)) {
  setObjectName(QStringLiteral("frmOrganizePresets"));
  setWindowTitle(tr("User Presets"));
  QFont compact(QStringLiteral("Tahoma"));
  compact.setPixelSize(11);
  setFont(compact);
  CreateControls();
  resize(501, 319);
  move(0, 0);  // its designed place, the screen's top left
  Load();
}

TfrmOrganizePresets::~TfrmOrganizePresets() {
  // model_ is a member and is destroyed when this body ends, while ListView1 is a child that
  // QDialog's destructor deletes later; detaching it first keeps the view from touching a
  // destroyed model.
  ListView1->setModel(nullptr);  // the view lets go of the model before it goes
}

void TfrmOrganizePresets::CreateControls() {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  ListView1 = Named(new QTreeView, "ListView1");
  ListView1->setAccessibleName(tr("Presets"));
  ListView1->setModel(model_.get());
  ListView1->setRootIsDecorated(false);
  ListView1->setUniformRowHeights(true);  // thousands of rows stay quick
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  ListView1->setAlternatingRowColors(true);
  QHeaderView* header = ListView1->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  // Column 0 stretches with the window, so its entry is never used; the loop sizes only columns 1
  // to 4.
  const int widths[] = {0, 60, 70, 70, 50};
  for (int c = 1; c < 5; ++c) header->resizeSection(c, widths[c]);
  layout->addWidget(ListView1, 1);

  auto* panel = new QVBoxLayout;
  btnSaveAs = Named(new QPushButton(tr("Save As...")), "btnSaveAs");
  BitBtn1 = Named(new QPushButton(tr("Edit...")), "BitBtn1");
  BitBtn2 = Named(new QPushButton(tr("Delete")), "BitBtn2");
  for (QPushButton* b : {btnSaveAs, BitBtn1, BitBtn2}) {
    // With autoDefault off, a focused side button does not take over Enter, which stays with
    // Close.
    b->setAutoDefault(false);
    panel->addWidget(b);
  }
  panel->addSpacing(12);
  panel->addWidget(new QLabel(tr("Search name")));
  edtSearch = Named(new QLineEdit, "edtSearch");
  edtSearch->setMaximumWidth(110);
  // The trailing action doubles as the clear button: edtSearchChange swaps its icon, and
  // triggering it empties the field.
  searchButton_ = edtSearch->addAction(SearchIcon(false), QLineEdit::TrailingPosition);
  searchButton_->setObjectName(QStringLiteral("edtSearchRightButton"));
  searchButton_->setText(tr("Search"));  // its button's name for screen readers
  edtSearch->setAccessibleName(tr("Search name"));
  panel->addWidget(edtSearch);
  panel->addStretch();
  bbtnOK = Named(new QPushButton(tr("Close")), "bbtnOK");
  bbtnOK->setDefault(true);  // Enter in the search box closes
  panel->addWidget(bbtnOK);
  layout->addLayout(panel);

  PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
  QAction* edit = PopupMenu1->addAction(tr("Edit"));
  edit->setObjectName(QStringLiteral("Edit1"));
  QAction* remove = PopupMenu1->addAction(tr("Delete"));
  remove->setObjectName(QStringLiteral("Delete1"));

  connect(ListView1, &QTreeView::clicked, this, [this] { ListView1Click(); });
  connect(ListView1, &QTreeView::doubleClicked, this, [this] { ListView1DblClick(); });
  connect(ListView1, &QTreeView::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(ListView1->viewport()->mapToGlobal(at)); });
  connect(btnSaveAs, &QPushButton::clicked, this, [this] { btnSaveAsClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { ListView1DblClick(); });
  connect(edit, &QAction::triggered, this, [this] { ListView1DblClick(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Delete1Click(); });
  connect(remove, &QAction::triggered, this, [this] { Delete1Click(); });
  connect(edtSearch, &QLineEdit::textChanged, this, [this](const QString& t) { edtSearchChange(t); });
  connect(searchButton_, &QAction::triggered, edtSearch, &QLineEdit::clear);
  connect(bbtnOK, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmOrganizePresets::Load() {
  try {
    // AppDataPath may throw. In that case file_ stays empty and store_ is never made, and Changed
    // and ReloadIfChangedOnDisk test for this before touching the store.
    file_ = std::filesystem::path(AppDataPath()) / kPresetFileName;
  } catch (const std::exception& e) {
    ShowMessage({this, kAppTitle, QString::fromStdString(e.what()), MsgIcon::Error, MsgButtons::Ok});
    return;
  }
  store_ = std::make_unique<PresetStore>(file_, collation_);
  PresetFileLoad load = store_->Load();
  if (load.status == PresetFileLoad::Status::Unreadable) {
    // saving_ stays true only when the bad file was moved aside; while the file is still in place,
    // changes are kept in memory and never written over it.
    saving_ = !load.keptAs.empty();
    const QString kept = saving_ ? tr("It was kept as \"%1\", and the preset list starts empty.")
                                       .arg(QString::fromStdString(load.keptAs))
                                 : tr("It could not be moved aside, so it will not be written over.");
    ShowMessage({this, kAppTitle,
                 tr("The presets file \"%1\" could not be read:\r%2\r\r%3")
                     .arg(QString::fromStdString(file_.string()), QString::fromStdString(load.error), kept),
                 MsgIcon::Warning, MsgButtons::Ok});
  }
  list_.Assign(std::move(load.presets));
  model_->Reset();
}

void TfrmOrganizePresets::Changed(const PresetChange& change) {
  std::string error;
  std::vector<Preset> now;
  // The tests run in this order so that store_ is used only when file_ is set and writing is
  // allowed; store_ exists whenever file_ is non-empty.
  if (file_.empty())
    error = "Error: cannot get Application Data folder path.";
  else if (!saving_)
    error = "the unreadable presets file is still in its place";
  else if (store_->Apply(change, &now, &error))
    saveFailureShown_ = false;
  if (!error.empty()) {
    // The list is rebuilt from the shown presets plus the change, so the edit appears even though
    // the file was not written.
    now = WithChange(list_.Presets(), change);  // shown all the same
    if (!saveFailureShown_) {
      saveFailureShown_ = true;
      ShowMessage({this, kAppTitle,
                   tr("The presets could not be saved:\r%1\r\rThe presets file keeps its previous content.")
                       .arg(QString::fromStdString(error)),
                   MsgIcon::Warning, MsgButtons::Ok});
    }
  }
  list_.Assign(std::move(now));
  model_->Reset();
  std::optional<size_t> shown;
  // After a Remove nothing is reselected. Otherwise the row equal to change.after is selected, the
  // last one if equal presets repeat, or none if it is absent.
  for (size_t i = 0; change.kind != PresetChange::Kind::Remove && i < list_.Size(); ++i)
    if (list_.At(i) == change.after) shown = i;
  Select(shown);
}

void TfrmOrganizePresets::ReloadIfChangedOnDisk() {
  // Another window or a hand edit changed the file: shown as it is now.
  if (!store_ || !saving_ || !store_->ChangedOnDisk()) return;
  const std::optional<size_t> row = Selected();
  // The preset is copied by value before the list is replaced, because the reload can change row
  // numbers.
  const std::optional<Preset> selected = row ? std::optional<Preset>(list_.At(*row)) : std::nullopt;
  PresetFileLoad load = store_->Load();
  if (load.status == PresetFileLoad::Status::Unreadable) return;  // the list as it was; a change says why
  list_.Assign(std::move(load.presets));
  model_->Reset();
  // The old selection is found again by value; selecting each equal row leaves the last one
  // selected.
  for (size_t i = 0; selected && i < list_.Size(); ++i)
    if (list_.At(i) == *selected) Select(i);
}

std::optional<size_t> TfrmOrganizePresets::Selected() const {
  const QModelIndexList rows = ListView1->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  return static_cast<size_t>(rows.front().row());
}

void TfrmOrganizePresets::Select(std::optional<size_t> row) {
  if (!row) {
    ListView1->clearSelection();
    return;
  }
  const QModelIndex index = model_->index(static_cast<int>(*row), 0);
  // ClearAndSelect with Rows makes the row both current and the only selection, so the next
  // Selected() call returns it.
  ListView1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  ListView1->scrollTo(index);
}

void TfrmOrganizePresets::ListView1Click() { ApplySelected(); }

void TfrmOrganizePresets::Step(int direction) {
  const size_t n = list_.Size();
  if (n == 0) return;
  const std::optional<size_t> row = Selected();
  // From none, the first forward and the last backward.
  const size_t next = !row ? (direction > 0 ? 0 : n - 1) : (*row + n + (direction > 0 ? 1 : n - 1)) % n;
  Select(next);
  ApplySelected();
}

void TfrmOrganizePresets::ApplySelected() {
  const std::optional<size_t> row = Selected();
  if (!row) return;
  const Preset& preset = list_.At(*row);
  // A divisor that is no whole number changes nothing, not even the tempo.
  const std::optional<PresetRhythm> rhythm = RhythmOfPreset(preset, DecimalPoint());
  if (!rhythm) {
    // Worded here, in the user's language: the divisor is checked first.
    ShowSimpleMessage(ParsePresetDivisor(preset.beatdiv)
                          ? TfrmEditPreset::NoMeterText(QString::fromStdString(preset.meter))
                          : tr("'%1' is not a valid integer value").arg(QString::fromStdString(preset.beatdiv)),
                      this);
    return;
  }
  // A preset without a tempo leaves the metronome's tempo as it is.
  if (rhythm->tempo) metronome_.SetTempo(*rhythm->tempo, false);
  // A preset without a meter keeps the meter the metronome plays now, while the subbeats and
  // divisor still come from the preset.
  const std::string meter = rhythm->meter.value_or(metronome_.Settings().rhythm.Get().meter);
  metronome_.ApplyRhythm({meter, rhythm->subbeats, rhythm->beatDivisor}, RhythmSource::Preset);
}

void TfrmOrganizePresets::ListView1DblClick() {
  const std::optional<size_t> row = Selected();
  if (!row) return;
  // The preset is a copy because Changed replaces list_, while this value still serves as the
  // before-state of the Replace.
  const Preset preset = list_.At(*row);
  const std::optional<long long> divisor = ParsePresetDivisor(preset.beatdiv);
  if (!divisor) {
    ShowSimpleMessage(tr("'%1' is not a valid integer value").arg(QString::fromStdString(preset.beatdiv)), this);
    return;
  }
  TfrmEditPreset editor(this);
  editor.FillData(QString::fromStdString(preset.name), QString::fromStdString(preset.tempo),
                  QString::fromStdString(preset.meter), QString::fromStdString(preset.submeter),
                  static_cast<int>(std::clamp<long long>(*divisor, 0, 5)));
  editor.adjustSize();
  if (parentWidget()) editor.move(parentWidget()->geometry().center() - editor.rect().center());
  // The Replace pairs the preset as it was with the editor's result.
  if (editor.exec() == QDialog::Accepted) Changed({PresetChange::Kind::Replace, preset, editor.Edited()});
  ApplySelected();  // after OK and after Cancel alike
}

void TfrmOrganizePresets::Delete1Click() {
  const std::optional<size_t> row = Selected();
  if (!row) return;
  Changed({PresetChange::Kind::Remove, list_.At(*row), {}});
}

void TfrmOrganizePresets::btnSaveAsClick() {
  // The prompt is created once and kept as a child, so its text survives between uses and it is
  // deleted with this dialog.
  if (!namePrompt_)
    namePrompt_ = new TfrmAskPresetName(this, list_, metronome_.Settings(), [this](const PresetChange& change) { Changed(change); });
  namePrompt_->adjustSize();
  if (const QScreen* screen = namePrompt_->screen())
    namePrompt_->move(screen->availableGeometry().center() - namePrompt_->rect().center());
  namePrompt_->exec();
}

void TfrmOrganizePresets::edtSearchChange(const QString& text) {
  searchButton_->setIcon(SearchIcon(!text.isEmpty()));
  // The current row is passed along with the text. The returned row, or none, becomes the
  // selection without being applied.
  Select(list_.Search(text.toStdString(), Selected()));  // selects; a click applies
}

// Hiding keeps the window, its list and the name prompt alive for the next show.
void TfrmOrganizePresets::reject() { hide(); }

void TfrmOrganizePresets::showEvent(QShowEvent* event) {
  // The list is reloaded before the base showEvent, so the window appears with the file's current
  // content.
  ReloadIfChangedOnDisk();
  QDialog::showEvent(event);
  edtSearch->setFocus();
}

}  // namespace corvane
