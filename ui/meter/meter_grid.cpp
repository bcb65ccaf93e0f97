/*
 * Draws and drives the meter grid: a scroll area holds a fixed-size canvas, and the canvas's
 * paintEvent asks the model for each cell's look (LookOf) and paints the header row and the symbol
 * rows from it. Mouse presses and drags on the canvas, and arrow keys on the scroll area, all end
 * in Select. Select records the current cell, scrolls it into view and hands it to the model's
 * SelectCell, emitting edited only when the model reports a change. All geometry comes from
 * columnWidth_, which ResizeCells takes from the model's columns per beat, so ResizeCells must
 * follow any change there for hit tests to match the drawing.
 */
#include "ui/meter/meter_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace corvane {

namespace {
// Turns the model's colour triple into the QColor the painter takes.
QColor Qt(MeterGridModel::Rgb c) { return QColor(c.r, c.g, c.b); }
// The canvas is filled with this first; the one-pixel gaps CellRect leaves between cells show it
// as grid lines.
const QColor kGridLine(192, 192, 192);
}  // namespace

class TMeterGrid::Canvas : public QWidget {
 public:
  explicit Canvas(TMeterGrid& grid) : QWidget(&grid), grid_(grid) {
    setObjectName(QStringLiteral("MeterGridCanvas"));
    // The paint event covers every pixel itself, so Qt need not clear the background before each
    // repaint.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    p.fillRect(rect(), kGridLine);  // the one-pixel grid lines between cells
    const MeterGridModel& m = grid_.model_;
    QFont header(QStringLiteral("Tahoma"));
    header.setPixelSize(11);
    QFont symbols(QStringLiteral("DejaVu Sans"));
    symbols.setPixelSize(15);
    symbols.setBold(true);
    for (int col = 0; col < MeterGridModel::kColumns; ++col) {
      for (int row = 0; row < MeterGridModel::kRows; ++row) {
        const QRect cell = grid_.CellRect(col, row);
        // The one-pixel widening also catches cells whose edge lines (drawn in the grid-line pixel
        // beside the cell) fall inside the repainted region.
        if (!event->rect().intersects(cell.adjusted(-1, -1, 1, 1))) continue;
        const MeterGridModel::Look look = m.LookOf(col, row);
        // Row 0 carries the header text; every other row shows a symbol.
        if (row == 0)
          PaintHeader(p, cell, look, header);
        else
          PaintRow(p, cell, look, symbols);
      }
    }
  }
  // A press makes its cell current, even the current one (a second click
  // toggles back); a drag makes current each further cell it enters.
  void mousePressEvent(QMouseEvent* event) override {
    // Passing true makes SelectAt select even the current cell, so the model sees a second click
    // on it.
    if (event->button() == Qt::LeftButton) grid_.SelectAt(event->position().toPoint(), true);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    // buttons() gives the buttons held during the move; button() is empty for move events.
    if (event->buttons() & Qt::LeftButton) grid_.SelectAt(event->position().toPoint(), false);
  }

 private:
  void PaintHeader(QPainter& p, const QRect& cell, const MeterGridModel::Look& look, QFont font) {
    // With fillWidensRight the fill also covers the grid line on the right, joining this header
    // cell to the next.
    const QRect fill = cell.adjusted(0, 0, look.fillWidensRight ? 1 : 0, 0);
    p.fillRect(fill, Qt(look.fill));
    p.setPen(QPen(Qt::white, 1));
    if (look.whiteLeftLine) p.drawLine(cell.topLeft(), cell.bottomLeft());
    if (look.whiteRightLine) p.drawLine(fill.topRight(), fill.bottomRight());
    // The top line runs one pixel past the cell to cover the grid-line corner.
    p.drawLine(cell.topLeft(), cell.topRight() + QPoint(1, 0));
    p.drawLine(cell.bottomLeft(), cell.bottomRight());
    if (look.text.empty()) return;
    // The font arrives by value, so setting bold here leaves the caller's font unchanged for the
    // next cell.
    font.setBold(look.bold);
    p.setFont(font);
    p.setPen(Qt(look.textColour));
    p.drawText(cell.translated(0, 5), Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(look.text));
  }
  void PaintRow(QPainter& p, const QRect& cell, const MeterGridModel::Look& look, const QFont& font) {
    if (!look.inUse) {
      // The fill also covers the right and bottom grid-line pixels.
      p.fillRect(cell.adjusted(0, 0, 1, 1), Qt::white);  // unused columns show no grid lines
      return;
    }
    p.fillRect(cell, palette().color(QPalette::Base));
    if (look.symbol != MeterGridModel::Symbol::None) {
      p.setFont(font);
      p.setPen(palette().color(QPalette::Text));
      const QString text = look.symbol == MeterGridModel::Symbol::Accent ? QStringLiteral(">") : QStringLiteral("\u00d7");
      p.drawText(cell, Qt::AlignCenter, text);
    }
    p.setPen(QPen(Qt(MeterGridModel::kPale), 1));
    // Pale lines are drawn in the grid-line pixel beside the cell, not inside it.
    if (look.paleLeftLine) p.drawLine(cell.topLeft() - QPoint(1, 0), cell.bottomLeft() - QPoint(1, 0));
    if (look.paleRightLine) p.drawLine(cell.topRight() + QPoint(1, 0), cell.bottomRight() + QPoint(1, 0));
    if (look.dottedRightEdge) {
      p.setPen(QPen(Qt::white, 1, Qt::DotLine));
      p.drawLine(cell.topRight() + QPoint(1, 0), cell.bottomRight() + QPoint(1, 0));
    }
  }

  TMeterGrid& grid_;
};

TMeterGrid::TMeterGrid(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("MeterGrid"));
  setWidget(new Canvas(*this));
  // The canvas keeps the size ResizeCells gives it, so a wide bar scrolls instead of squeezing.
  setWidgetResizable(false);
  // ResizeCells sets a minimum height that fits every row, so vertical scrolling is never needed.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFrameShape(QFrame::StyledPanel);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Rhythm grid"));
  setAccessibleDescription(tr("A column for each cell; the arrow keys move between cells and rows "
                                          "(beat number, accented, normal), choosing what the cell plays"));
  ResizeCells();
}

void TMeterGrid::wheelEvent(QWheelEvent* event) {
  const QPoint delta = event->angleDelta();
  QScrollBar* bar = horizontalScrollBar();
  // Either wheel axis scrolls sideways; each 40 units of delta is one column, so a 120-unit notch
  // moves three columns, and smaller deltas truncate to zero.
  const int notches = (delta.x() != 0 ? delta.x() : delta.y()) / 40;
  bar->setValue(bar->value() - notches * (columnWidth_ + 1));
  event->accept();
}

void TMeterGrid::ResizeCells() {
  columnWidth_ = MeterGridModel::ColumnWidth(model_.ColumnsPerBeat());
  // Each column takes its width plus one line, plus one closing line at the far edge; at width 26
  // a column takes 27 pixels.
  const QSize canvas(MeterGridModel::kColumns * (columnWidth_ + 1) + 1, MeterGridModel::kRows * (kRowHeight + 1) + 1);
  widget()->resize(canvas);
  // Room for the canvas, the frame on both sides and the horizontal scroll bar, so no row is ever
  // clipped.
  setMinimumHeight(canvas.height() + 2 * frameWidth() + horizontalScrollBar()->sizeHint().height());
  widget()->update();
}

QRect TMeterGrid::CellRect(int col, int row) const {
  // For width 26, column 2 starts at x = 1 + 2 × 27 = 55 and spans 26 pixels, leaving x = 81 as
  // its grid line.
  return {1 + col * (columnWidth_ + 1), 1 + row * (kRowHeight + 1), columnWidth_, kRowHeight};
}

void TMeterGrid::SelectAt(QPoint point, bool press) {
  // The outer top and left grid lines belong to no cell.
  if (point.x() < 1 || point.y() < 1) return;
  // The inverse of CellRect: a point on a grid line maps to the cell left of or above it, e.g. x =
  // 81 gives (81 − 1) / 27 = 2.
  const int col = (point.x() - 1) / (columnWidth_ + 1), row = (point.y() - 1) / (kRowHeight + 1);
  if (col >= MeterGridModel::kColumns || row >= MeterGridModel::kRows) return;
  // A drag that stays inside the current cell selects nothing again.
  if (!press && col == currentCol_ && row == currentRow_) return;
  Select(col, row);
}

void TMeterGrid::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: MoveCurrent(-1, 0); break;
    case Qt::Key_Right: MoveCurrent(1, 0); break;
    case Qt::Key_Up: MoveCurrent(0, -1); break;
    case Qt::Key_Down: MoveCurrent(0, 1); break;
    // Other keys keep the scroll area's own handling.
    default: QScrollArea::keyPressEvent(event); return;
  }
  event->accept();
}

void TMeterGrid::Select(int col, int row) {
  currentCol_ = col;
  currentRow_ = row;
  // The x margin of one column width keeps a neighbouring column in view as well.
  ensureVisible(CellRect(col, row).center().x(), CellRect(col, row).center().y(), columnWidth_, 0);
  if (model_.SelectCell(col, row)) emit edited();
}

void TMeterGrid::MoveCurrent(int dCol, int dRow) {
  // Before any selection the current cell is −1; the max makes the first arrow key count from
  // column and row 0, so Right first selects column 1.
  const int col = std::clamp(std::max(currentCol_, 0) + dCol, 0, MeterGridModel::kColumns - 1);
  const int row = std::clamp(std::max(currentRow_, 0) + dRow, 0, MeterGridModel::kRows - 1);
  // At an edge the clamp returns the same cell, and nothing is selected again.
  if (col != currentCol_ || row != currentRow_) Select(col, row);
}

}  // namespace corvane
