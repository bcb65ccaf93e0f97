#pragma once
// The meter grid's rules, without any drawing: a bar of 1 to 99 columns, each
// accented, plain or a rest, grouped into beats of ColumnsPerBeat columns;
// what a click, an added or removed column and a new divisor do to it; and
// what each cell shows. The grid widget draws this model and forwards the
// user's clicks to it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine_limits.h"

namespace corvane {

class MeterGridModel {
 public:
  static constexpr int kColumns = kMaxMeterCells;
  static constexpr int kRows = 3;  // header, accent row, plain row
  enum class Column : uint8_t { Rest, Accented, Plain };

  // LoadGridFromMeter: the bar of a stored meter. A one-cell meter shows
  // accented; a symbol other than X, x and _ shows as a rest.
  void Load(std::string_view meter, int beatDivisor);
  // SaveGridToMeter: X, x and _ per column; a one-column bar saves as "x".
  std::string Meter() const;
  // SaveGridToEdit: the bar's formula, such as 3+2 or 10/2.
  std::string Formula() const;
  int Divisor() const { return columnsPerBeat_; }

  // A click (or drag, or arrow key) making this cell current. Returns true
  // when the bar must be published; a click in the header sets the bar's
  // length, in the accent row toggles the accent, in the plain row the beat.
  bool SelectCell(int col, int row);
  // One column more or less: false when the bar is at 99 or 1 columns.
  bool AddColumn();
  bool RemoveColumn();
  // The beat divisor became `divisor`: the same number of beats, laid out
  // plain (accent first, a plain cell at each beat, rests between), within
  // 1..99 columns.
  void DivisorChanged(int divisor);

  void SetProcessSelectCell(bool on) { processSelectCell_ = on; }
  int ColsInUse() const { return colsInUse_; }
  int ColumnsPerBeat() const { return columnsPerBeat_; }
  Column At(int col) const { return col >= 0 && col < kColumns ? columns_[static_cast<size_t>(col)] : Column::Rest; }
  bool InUse(int col) const { return col >= 0 && col < colsInUse_; }
  // Position within its beat: 1 for the column that begins a beat.
  int Subunit(int col) const { return col % columnsPerBeat_ + 1; }

  // Round(26 / sqrt(divisor)): 26, 18, 15, 13 pixels for 1 to 4 per beat.
  static int ColumnWidth(int beatDivisor);

  struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
  };
  enum class Symbol : uint8_t { None, Accent, Cross };  // ">" and the multiplication sign
  // What one cell paints.
  struct Look {
    // Header row.
    Rgb fill{255, 255, 255};
    bool fillWidensRight = false;   // the beat's columns form one band
    bool whiteLeftLine = false, whiteRightLine = false;
    std::string text;               // the beat number over its first column
    Rgb textColour{0, 0, 0};
    bool bold = false;
    // Accent and plain rows.
    bool inUse = false;             // unused cells are white without grid lines
    Symbol symbol = Symbol::None;
    bool paleLeftLine = false, paleRightLine = false;  // hide grid lines inside a beat
    bool dottedRightEdge = false;   // the bar ends inside a beat
  };
  Look LookOf(int col, int row) const;

  static constexpr Rgb kHeaderInUse{249, 185, 185};
  static constexpr Rgb kWhite{255, 255, 255};
  static constexpr Rgb kSilver{192, 192, 192};
  static constexpr Rgb kBlack{0, 0, 0};
  static constexpr Rgb kPale{240, 240, 240};

 private:
  Column NewColumn(int col) const;  // plain where a beat begins, else a rest

  std::array<Column, kColumns> columns_{};
  int colsInUse_ = 0;
  int columnsPerBeat_ = 1;
  bool processSelectCell_ = true;
};

// What the formula field does with the text typed into it.
enum class FormulaEntry { Unfinished, Invalid, Complete };
FormulaEntry CheckFormulaEntry(std::string_view text);

}  // namespace corvane
