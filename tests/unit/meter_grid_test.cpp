// The meter grid's rules: loading, clicks, columns, divisor changes, what
// each cell paints, and what the formula field does with typed text.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/meter.h"
#include "meter/meter_grid_model.h"

namespace corvane {
namespace {

using Look = MeterGridModel::Look;
using Symbol = MeterGridModel::Symbol;

// Runs steps such as "header 7", "accent 2", "plain 0", "add", "remove",
// "divisor 2" on a grid loaded with a meter.
MeterGridModel Edited(const char* meter, int divisor, const std::string& steps) {
  MeterGridModel grid;
  grid.Load(meter, divisor);
  std::istringstream in(steps);
  for (std::string step; in >> step;) {
    int n = 0;
    if (step == "header" || step == "accent" || step == "plain" || step == "divisor") in >> n;
    if (step == "header") grid.SelectCell(n, 0);
    if (step == "accent") grid.SelectCell(n, 1);
    if (step == "plain") grid.SelectCell(n, 2);
    if (step == "add") grid.AddColumn();
    if (step == "remove") grid.RemoveColumn();
    if (step == "divisor") grid.DivisorChanged(n);
  }
  return grid;
}

TEST(MeterGrid, EditsGiveTheirMetersAndFormulas) {
  struct Case {
    const char* meter;
    int divisor;
    const char* steps;
    const char* expectMeter;
    const char* expectFormula;
  };
  const Case cases[] = {
      {"Xxxx", 1, "", "Xxxx", "4"},
      {"x", 1, "", "x", "1"},                               // one cell shows accented, saves as x
      {"X", 1, "", "x", "1"},
      {"Xxxx", 1, "accent 1", "XXxx", "1+3"},               // a plain cell becomes accented...
      {"Xxxx", 1, "accent 1 accent 1", "X_xx", "4"},        // ...then a rest, not plain
      {"XxxX", 1, "plain 3", "Xxxx", "4"},                  // an accented cell becomes plain...
      {"XxxX", 1, "plain 3 plain 3", "Xxx_", "4"},          // ...then a rest
      {"X_x_", 2, "header 7", "X_x_x_x_", "8/2"},           // new columns: plain on the beat, rests between
      {"Xxxx", 1, "header 0", "x", "1"},
      {"Xxxx", 1, "header 1", "Xx", "2"},                   // shortening keeps the rest as it was
      {"Xxxx", 1, "header 1 header 3", "Xxxx", "4"},        // ...and lengthening lays new columns out
      {"X", 1, "remove", "x", "1"},                         // never below one column
      {"X_x", 2, "add", "X_x_", "4/2"},                     // a rest inside a beat
      {"X_x_", 2, "add", "X_x_x", "5/2"},                   // a plain cell where a beat begins
      {"XxxXx", 1, "divisor 2", "X_x_x_x_x_", "10/2"},      // the beats stay, accents go
      {"XxxXx", 1, "divisor 2 divisor 1", "Xxxxx", "5"},
      {"X_x_x", 2, "divisor 1", "Xx", "2"},                 // 2.5 rounds to even
      {"X__", 3, "divisor 4", "X___", "4/4"},
      {"X_", 2, "divisor 1", "x", "1"},                     // 0.5 would round to no column: one is kept
      {"X?x*", 1, "", "X_x_", "4"},                         // unknown symbols are rests
      {"__X__X", 1, "", "__X__X", "2+3+1"},
  };
  for (const Case& c : cases) {
    const MeterGridModel grid = Edited(c.meter, c.divisor, c.steps);
    EXPECT_EQ(grid.Meter(), c.expectMeter) << c.meter << " / " << c.steps;
    EXPECT_EQ(grid.Formula(), c.expectFormula) << c.meter << " / " << c.steps;
    // The grid's formula is the engine's formula of what it saves.
    EXPECT_EQ(grid.Formula(), MeterFormula(grid.Meter(), grid.ColumnsPerBeat())) << c.meter << " / " << c.steps;
  }
}

TEST(MeterGrid, TheBarStaysWithinOneAndNinetyNineColumns) {
  const std::string ninetyNine = "X" + std::string(98, 'x');
  struct Case {
    std::string meter;
    int divisor;
    const char* steps;
    int columns;
  };
  const Case cases[] = {
      {ninetyNine, 1, "add", 99},
      {ninetyNine, 1, "divisor 4", 99},  // 396 columns would not fit
      {"Xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 1, "divisor 4", 99},
      {std::string(150, 'x'), 1, "", 99},
      {"X", 1, "header 98 add", 99},
      {"Xx", 1, "header 200", 2},  // no such column: nothing happens
  };
  for (const Case& c : cases) {
    const MeterGridModel grid = Edited(c.meter.c_str(), c.divisor, c.steps);
    EXPECT_EQ(grid.ColsInUse(), c.columns) << c.meter.size() << " cells / " << c.steps;
    EXPECT_EQ(grid.Meter().size(), static_cast<size_t>(c.columns));
  }
}

TEST(MeterGrid, ClicksWaitWhileTheGridIsRebuilt) {
  MeterGridModel grid;
  grid.Load("Xxxx", 1);
  grid.SetProcessSelectCell(false);
  EXPECT_FALSE(grid.SelectCell(1, 1));
  EXPECT_EQ(grid.Meter(), "Xxxx");
  grid.SetProcessSelectCell(true);
  EXPECT_TRUE(grid.SelectCell(1, 1));
  EXPECT_FALSE(grid.SelectCell(1, 3));  // no fourth row
}

TEST(MeterGrid, CellsPaintBeatsAsBandsAndTheBarsEnd) {
  MeterGridModel grid;
  grid.Load("X__x_", 3);  // two beats of three, the second one cell short
  struct Case {
    int col, row;
    const char* text;
    MeterGridModel::Rgb fill, textColour;
    bool widens, whiteLeft, whiteRight;
  };
  const auto pink = MeterGridModel::kHeaderInUse, white = MeterGridModel::kWhite;
  const auto black = MeterGridModel::kBlack, silver = MeterGridModel::kSilver;
  const Case header[] = {
      {0, 0, "1", pink, black, true, true, false},  // the first subunit carries the beat number
      {1, 0, "", pink, black, true, false, false},
      {2, 0, "", pink, black, false, false, true},   // the beat's last subunit closes the band
      {3, 0, "2", pink, black, true, true, false},
      {4, 0, "", pink, black, true, false, false},   // the last column in use
      {5, 0, "", white, black, false, false, true},  // unused, but in a beat in use: black
      {6, 0, "3", white, silver, true, true, false},  // a beat with no column in use: silver
  };
  for (const Case& c : header) {
    const Look look = grid.LookOf(c.col, c.row);
    EXPECT_EQ(look.text, c.text) << c.col;
    EXPECT_EQ(look.fill, c.fill) << c.col;
    EXPECT_EQ(look.textColour, c.textColour) << c.col;
    EXPECT_EQ(look.bold, c.textColour == black) << c.col;
    EXPECT_EQ(look.fillWidensRight, c.widens) << c.col;
    EXPECT_EQ(look.whiteLeftLine, c.whiteLeft) << c.col;
    EXPECT_EQ(look.whiteRightLine, c.whiteRight) << c.col;
  }
  struct Row {
    int col, row;
    bool inUse;
    Symbol symbol;
    bool paleLeft, paleRight, dotted;
  };
  const Row rows[] = {
      {0, 1, true, Symbol::Accent, false, true, false}, {0, 2, true, Symbol::None, false, true, false},
      {1, 1, true, Symbol::None, true, true, false},    {3, 2, true, Symbol::Cross, false, true, false},
      {4, 1, true, Symbol::None, true, true, true},     // the bar ends inside its beat
      {5, 1, false, Symbol::None, false, false, false},
  };
  for (const Row& r : rows) {
    const Look look = grid.LookOf(r.col, r.row);
    EXPECT_EQ(look.inUse, r.inUse) << r.col << "," << r.row;
    EXPECT_EQ(look.symbol, r.symbol) << r.col << "," << r.row;
    EXPECT_EQ(look.paleLeftLine, r.paleLeft) << r.col << "," << r.row;
    EXPECT_EQ(look.paleRightLine, r.paleRight) << r.col << "," << r.row;
    EXPECT_EQ(look.dottedRightEdge, r.dotted) << r.col << "," << r.row;
  }
  const int widths[] = {26, 18, 15, 13};
  for (int d = 1; d <= 4; ++d) EXPECT_EQ(MeterGridModel::ColumnWidth(d), widths[d - 1]);
}

TEST(MeterGrid, TypedTextIsUnfinishedInvalidOrComplete) {
  struct Case {
    const char* text;
    FormulaEntry entry;
  };
  const Case cases[] = {
      {"", FormulaEntry::Unfinished},          {"0", FormulaEntry::Unfinished},
      {"3+", FormulaEntry::Unfinished},        {"+3", FormulaEntry::Unfinished},
      {"5/", FormulaEntry::Unfinished},        {"/2", FormulaEntry::Unfinished},
      {"3 + 2", FormulaEntry::Invalid},        {"3a", FormulaEntry::Invalid},
      {"3+2/99999999999", FormulaEntry::Invalid},  // a divisor too big for a number
      {"3+2", FormulaEntry::Complete},         {"7/9", FormulaEntry::Complete},
      {"00", FormulaEntry::Complete},          {"3++2", FormulaEntry::Complete},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckFormulaEntry(c.text), c.entry) << '"' << c.text << '"';
}

}  // namespace
}  // namespace corvane
