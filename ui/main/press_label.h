#pragma once
// A label or skin picture that reports mouse presses, drags and releases in
// its window's client coordinates, and can hold a list of images of which
// it shows one (button up and down, stopped and running).
#include <QLabel>
#include <functional>
#include <QPixmap>
#include <vector>

namespace corvane {

class PressLabel : public QLabel {
  Q_OBJECT
 public:
  PressLabel(QWidget* parent, const QString& name, const QRect& geometry);

  void SetImages(std::vector<QPixmap> images);
  void ShowImage(int index);
  int ShownImage() const { return shown_; }
  // Reached with Tab and shown with a focus frame. Every key but Enter goes
  // to the window; Enter does the OnEnter action, when there is one.
  void SetTabStop();
  void OnEnter(std::function<void()> action) { enter_ = std::move(action); }
  // A press at its centre, as a click there would be.
  void Press();

 signals:
  void pressed(QPoint client, QPoint local);
  void dragged(QPoint client);
  void released(QPoint client);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint Client(const QPointF& local) const;
  std::vector<QPixmap> images_;
  std::function<void()> enter_;
  int shown_ = -1;
};

}  // namespace corvane
