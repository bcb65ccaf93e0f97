/*
 * A QLabel that turns left-button mouse input into pressed, dragged and released signals, with
 * points mapped into the top-level window's coordinates. It keeps a list of pictures set by
 * SetImages and shows one at a time through ShowImage. Once made a tab stop, it handles only an
 * unmodified Enter, which runs the action given to OnEnter, and ignores other keys so the window
 * gets them. Press emits the pressed and released pair that a click at the centre would emit, and
 * paintEvent adds a dotted frame while the label has focus.
 */
#include "ui/main/press_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace corvane {

PressLabel::PressLabel(QWidget* parent, const QString& name, const QRect& geometry) : QLabel(parent) {
  setObjectName(name);
  setGeometry(geometry);
}

void PressLabel::SetImages(std::vector<QPixmap> images) {
  images_ = std::move(images);
  ShowImage(0);
}

void PressLabel::ShowImage(int index) {
  // An out-of-range index leaves the picture and shown_ unchanged. This includes index 0 on an
  // empty list, so SetImages({}) keeps shown_ at -1.
  if (index < 0 || index >= static_cast<int>(images_.size())) return;
  shown_ = index;
  setPixmap(images_[index]);
}

QPoint PressLabel::Client(const QPointF& local) const { return mapTo(window(), local.toPoint()); }

void PressLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  // The client point is mapped into the window. For a label placed directly at (100,40) in the
  // window, a press at local (5,3) gives client (105,43) and local (5,3).
  emit pressed(Client(event->position()), event->position().toPoint());
}

void PressLabel::mouseMoveEvent(QMouseEvent* event) {
  // For a move event, button() is NoButton, so buttons() (the set of buttons held) is checked
  // instead.
  if (event->buttons() & Qt::LeftButton) emit dragged(Client(event->position()));
}

void PressLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit released(Client(event->position()));
}

void PressLabel::SetTabStop() {
  setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where it was
}

void PressLabel::Press() {
  const QPoint centre = rect().center();
  emit pressed(mapTo(window(), centre), centre);
  emit released(mapTo(window(), centre));
}

void PressLabel::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter_ && enter && event->modifiers() == Qt::NoModifier) {
    // Auto-repeats of a held Enter are accepted without running the action again, so holding Enter
    // presses once.
    if (!event->isAutoRepeat()) enter_();
    return;
  }
  event->ignore();  // the window's keys work wherever the focus is
}

void PressLabel::keyReleaseEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // While there is an Enter action, Enter releases are accepted, matching the press side. Every
  // other release propagates.
  if (!(enter_ && enter)) event->ignore();  // the tap's release, for one
}

void PressLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  // A frame that shows on the dark skin and on the light display alike.
  QPainter p(this);
  p.setPen(QPen(QColor(255, 200, 0), 1, Qt::DotLine));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace corvane
