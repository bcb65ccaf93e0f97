#pragma once
// The meter grid control: draws a MeterGridModel as three rows of up to 99
// columns (beat numbers, accents, plain beats), scrolls sideways, and hands
// clicks, drags across cells and arrow keys to the model.
#include <QScrollArea>

#include "meter/meter_grid_model.h"

namespace corvane {

class TMeterGrid : public QScrollArea {
  Q_OBJECT
 public:
  static constexpr int kRowHeight = 22;

  explicit TMeterGrid(QWidget* parent = nullptr);

  MeterGridModel& Model() { return model_; }
  const MeterGridModel& Model() const { return model_; }
  // Column widths for the model's columns per beat, and a repaint.
  void ResizeCells();
  // The rectangle of a cell in the canvas's coordinates (grid lines excluded).
  QRect CellRect(int col, int row) const;
  QWidget* CanvasWidget() const { return widget(); }

 signals:
  // The user changed the bar: the dialog publishes it (GridUpdated).
  void edited();

 private:
  class Canvas;
  friend class Canvas;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;  // the grid scrolls only sideways
  void SelectAt(QPoint canvasPoint, bool press);
  void MoveCurrent(int dCol, int dRow);
  void Select(int col, int row);

  MeterGridModel model_;
  int columnWidth_ = 26;
  int currentCol_ = -1, currentRow_ = -1;
};

}  // namespace corvane
