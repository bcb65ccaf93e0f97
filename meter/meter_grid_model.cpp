/*
 * Keeps the grid as a fixed array of columns, of which the first colsInUse_ form the bar, and
 * columnsPerBeat_ groups them into beats. Load fills that state from a meter string; Meter and
 * Formula write it back. SelectCell, AddColumn, RemoveColumn and DivisorChanged edit it, and
 * LookOf derives each cell's paint from it.
 */
#include "meter/meter_grid_model.h"

#include <algorithm>
#include <cmath>

#include "engine/meter.h"

namespace corvane {

namespace {
int Held(int columns) { return std::clamp(columns, 1, MeterGridModel::kColumns); }
}  // namespace

int MeterGridModel::ColumnWidth(int beatDivisor) {
  // A divisor below 1 is taken as 1, so the root is never of zero or a negative number.
  return static_cast<int>(std::nearbyint(26 / std::sqrt(static_cast<double>(std::max(1, beatDivisor)))));
}

MeterGridModel::Column MeterGridModel::NewColumn(int col) const {
  // With two columns per beat, column 0 is plain, column 1 a rest, column 2 plain.
  return col % columnsPerBeat_ == 0 ? Column::Plain : Column::Rest;
}

void MeterGridModel::Load(std::string_view meter, int beatDivisor) {
  columnsPerBeat_ = ClampDivisor(beatDivisor);
  // An empty meter still gives one column; a meter longer than the grid is cut to kColumns.
  colsInUse_ = Held(static_cast<int>(std::min<size_t>(meter.size(), kColumns)));
  columns_.fill(Column::Rest);
  // The size check matters when Held raised an empty meter's length to 1.
  for (int c = 0; c < colsInUse_ && static_cast<size_t>(c) < meter.size(); ++c) {
    const char symbol = meter[static_cast<size_t>(c)];
    columns_[static_cast<size_t>(c)] = symbol == 'X' ? Column::Accented : symbol == 'x' ? Column::Plain : Column::Rest;
  }
  // A one-column bar is always accented, even when loaded from "_" or an empty meter.
  if (colsInUse_ == 1) columns_[0] = Column::Accented;
}

std::string MeterGridModel::Meter() const {
  std::string meter;
  for (int c = 0; c < colsInUse_; ++c) {
    const Column column = columns_[static_cast<size_t>(c)];
    meter += column == Column::Accented ? 'X' : column == Column::Plain ? 'x' : '_';
  }
  if (meter.size() == 1) meter = "x";
  return meter;
}

std::string MeterGridModel::Formula() const {
  // colsInUse_ is 0 only before any Load, so a loaded grid always yields text.
  if (colsInUse_ == 0) return {};
  std::string text;
  int count = 0;
  // Each accent closes the group before it. For X _ x X _ the count reaches 3, writes "3+",
  // restarts at 1 and ends "3+2". Columns before the first accent form their own group: _ X _
  // gives "1+2".
  for (int c = 0; c < colsInUse_; ++c) {
    if (columns_[static_cast<size_t>(c)] == Column::Accented) {
      if (count > 0) text += std::to_string(count) + "+";
      count = 1;
    } else {
      ++count;
    }
  }
  if (count > 0) text += std::to_string(count);
  // With one column per beat no divisor is written; 10 columns at 2 per beat give "10/2".
  if (columnsPerBeat_ > 1) text += "/" + std::to_string(columnsPerBeat_);
  return text;
}

bool MeterGridModel::SelectCell(int col, int row) {
  if (!processSelectCell_ || col < 0 || col >= kColumns) return false;
  Column& column = columns_[static_cast<size_t>(col)];
  switch (row) {
    case 0:
      // Lengthening fills the new columns by NewColumn; clicking inside the bar shortens it to col
      // + 1 and leaves the cells beyond untouched.
      for (int c = colsInUse_; c <= col; ++c) columns_[static_cast<size_t>(c)] = NewColumn(c);
      colsInUse_ = col + 1;
      break;
    case 1:
      // An accent toggles to a rest, never back to plain; the accent and plain rows work on any
      // grid column, even one past the bar's end.
      column = column == Column::Accented ? Column::Rest : Column::Accented;
      break;
    case 2:
      column = column == Column::Plain ? Column::Rest : Column::Plain;
      break;
    default:
      return false;
  }
  return true;
}

bool MeterGridModel::AddColumn() {
  if (colsInUse_ >= kColumns) return false;  // the grid has no hundredth column
  columns_[static_cast<size_t>(colsInUse_)] = NewColumn(colsInUse_);
  ++colsInUse_;
  return true;
}

bool MeterGridModel::RemoveColumn() {
  // The bar never drops below one column.
  if (colsInUse_ < 2) return false;
  --colsInUse_;
  columns_[static_cast<size_t>(colsInUse_)] = Column::Rest;
  return true;
}

void MeterGridModel::DivisorChanged(int divisor) {
  divisor = ClampDivisor(divisor);
  const int old = columnsPerBeat_;
  // Halves to even; never fewer than one column or more than the grid holds.
  const int columns = Held(static_cast<int>(std::nearbyint(static_cast<double>(colsInUse_) / old * divisor)));
  // Every column of the grid is rewritten, so earlier accents and rests are lost.
  for (int c = 0; c < kColumns; ++c)
    columns_[static_cast<size_t>(c)] = c == 0 ? Column::Accented : c % divisor == 0 ? Column::Plain : Column::Rest;
  // The old divisor is read above before columnsPerBeat_ changes here.
  colsInUse_ = columns;
  columnsPerBeat_ = divisor;
}

MeterGridModel::Look MeterGridModel::LookOf(int col, int row) const {
  Look look;
  const int q = Subunit(col);
  const bool inUse = InUse(col);
  look.inUse = inUse;
  if (row == 0) {
    look.fill = inUse ? kHeaderInUse : kWhite;
    look.fillWidensRight = q != columnsPerBeat_;
    look.whiteLeftLine = q == 1 && col != colsInUse_;
    look.whiteRightLine = q == columnsPerBeat_ && col != colsInUse_ - 1;
    // Rounds the bar up to whole beats: five columns at 2 per beat give 6, so column 5's header
    // still reads black and bold.
    const int usedBeatsEnd = (colsInUse_ + columnsPerBeat_ - 1) / columnsPerBeat_ * columnsPerBeat_;
    const bool inUsedBeat = col < usedBeatsEnd;
    look.textColour = inUsedBeat ? kBlack : kSilver;
    look.bold = inUsedBeat;
    // Column 4 at 2 per beat is the first of beat 3.
    if (q == 1) look.text = std::to_string(col / columnsPerBeat_ + 1);
    return look;
  }
  // Unused cells in the accent and plain rows keep the default look.
  if (!inUse) return look;
  const Column column = At(col);
  if (row == 1 && column == Column::Accented) look.symbol = Symbol::Accent;
  if (row == 2 && column == Column::Plain) look.symbol = Symbol::Cross;
  look.bold = true;
  look.paleLeftLine = columnsPerBeat_ > 1 && q > 1;
  look.paleRightLine = columnsPerBeat_ > 1 && q < columnsPerBeat_;
  look.dottedRightEdge = col == colsInUse_ - 1 && q != columnsPerBeat_;
  return look;
}

FormulaEntry CheckFormulaEntry(std::string_view text) {
  // A lone "0", and text starting or ending with + or /, counts as still being typed.
  if (text.empty() || text == "0") return FormulaEntry::Unfinished;
  auto edge = [](char c) { return c == '+' || c == '/'; };
  if (edge(text.front()) || edge(text.back())) return FormulaEntry::Unfinished;
  if (text.find_first_not_of("0123456789+/") != std::string_view::npos) return FormulaEntry::Invalid;
  // A divisor too long for a number cannot be laid out: shown, not applied.
  return LayoutFormula(text) ? FormulaEntry::Complete : FormulaEntry::Invalid;
}

}  // namespace corvane
