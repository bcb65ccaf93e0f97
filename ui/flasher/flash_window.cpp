#include "ui/flasher/flash_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QWindow>
#include <algorithm>

#include <QApplication>

#include "engine/audio_engine.h"
#include "flasher/wu_circle.h"
#include "metronome/metronome.h"
#include "ui/common/user_prompts.h"

namespace corvane {

namespace {
constexpr int kSize = 250;
constexpr int kEdge = 6;  // pixels at the border that resize instead of drag
}  // namespace

TfrmFlash::TfrmFlash(Metronome& metronome, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), metronome_(metronome) {
  setObjectName(QStringLiteral("frmFlash"));
  setWindowTitle(tr("Beat Flasher"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(40, 40);
  resize(parent ? parent->width() : kSize, kSize);
  fadeTimer_.setTimerType(Qt::PreciseTimer);
  fadeTimer_.setInterval(FlashFade::kIntervalMs);
  connect(&fadeTimer_, &QTimer::timeout, this, [this] { FadeStep(); });

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Flashinglight1 = PopupMenu1->addAction(tr("Light"));
  Flashinglight1->setObjectName(QStringLiteral("Flashinglight1"));
  Flashinglight1->setCheckable(true);
  Flashinglight1->setChecked(true);
  Beatnumber1 = PopupMenu1->addAction(tr("Beat number"));
  Beatnumber1->setObjectName(QStringLiteral("Beatnumber1"));
  Beatnumber1->setCheckable(true);
  Beatnumber1->setChecked(true);
  PopupMenu1->addSeparator();
  Resetwindow1 = PopupMenu1->addAction(tr("Reset window"));
  Resetwindow1->setObjectName(QStringLiteral("Resetwindow1"));
  Close1 = PopupMenu1->addAction(tr("Close window"));
  Close1->setObjectName(QStringLiteral("Close1"));
  connect(Resetwindow1, &QAction::triggered, this, [this] { Resetwindow1Click(); });
  connect(Close1, &QAction::triggered, this, [this] { close(); });
}

TfrmFlash::~TfrmFlash() = default;

bool TfrmFlash::OnScreen() const {
  // Minimised, unmapped or on another workspace: visible to Qt, not exposed.
  const QWindow* w = windowHandle();
  return isVisible() && (!w || w->isExposed());
}

void TfrmFlash::Update(int16_t cell, int kind) {
  shownCell_ = cell;
  shownKind_ = kind;
  Update();
}

void TfrmFlash::Update() {
  fade_.Update(shownKind_);
  UpdateChanged();
  if (OnScreen() && !fadeTimer_.isActive()) fadeTimer_.start();
}

void TfrmFlash::FadeStep() {
  // Stops when black, or once nobody can see it; the next paint (exposure)
  // or beat starts it again.
  const bool lit = fade_.FadeStep();
  pausedOffScreen_ = lit && !OnScreen();
  if (!lit || pausedOffScreen_) fadeTimer_.stop();
  UpdateChanged();
}

namespace {

// The square around the disc, centre (125, 125) and radius 115 of 250 at
// the square's size, with a pixel to spare for its smoothed edge.
QRect DiscBox(int side) {
  const double scale = side / double(kSize);
  const int centre = static_cast<int>(125 * scale), radius = static_cast<int>(115 * scale);
  return QRect(centre - radius - 1, centre - radius - 1, 2 * radius + 3, 2 * radius + 3) & QRect(0, 0, side, side);
}

// Where an image is not fully clear.
QRect OpaqueBox(const QImage& image) {
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

// Every fade step recolours the whole disc, but the corners of its square
// and the margins beside it stay black: sending only the disc's square (and
// the labels) to the display saves a good part of each frame's copy.
void TfrmFlash::UpdateChanged() {
  const SquareArea square = LargestCentredSquare(width(), height());
  const int side = std::max(1, square.side);
  LabelImage(side);  // the label's box, drawn now if it changed
  lastUpdateArea_ = (DiscBox(side) | label_.box | paintedLabelBox_).translated(square.left, square.top);
  update(lastUpdateArea_);
}

void TfrmFlash::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (fade_.Lit()) fadeTimer_.start();
  emit shownOrHidden();
}

void TfrmFlash::hideEvent(QHideEvent* event) {
  fadeTimer_.stop();  // a hidden window costs nothing
  QWidget::hideEvent(event);
  emit shownOrHidden();
}

void TfrmFlash::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) emit shownOrHidden();
}

void TfrmFlash::UpdateTap() { Update(); }

void TfrmFlash::Resetwindow1Click() {
  if (!parentWidget()) return;
  const QRect m = parentWidget()->geometry();
  const int w = m.width();
  setGeometry(m.left() + (m.width() - w) / 2, m.top() + m.height(), w, 258);
  Update();
}

uint32_t TfrmFlash::CurrentColour() const {
  const UiSettings& ui = metronome_.Ui();
  return FlashColour(Flashinglight1->isChecked(), shownKind_, metronome_.IsTapping(), ui.colorAccented,
                     ui.colorNormal, ui.colorTapped, fade_.Brightness());
}

QImage TfrmFlash::LabelImage(int side) {
  QString text;
  const bool number = metronome_.IsPlaying() && Beatnumber1->isChecked() && metronome_.Settings().rhythm.Get().meter != "x";
  if (number) text = QString::number(shownCell_);
  if (label_.side == side && label_.text == text && !label_.image.isNull()) return label_.image;
  // Drawn once per beat (its outlines are the costly part), as on the 250 x
  // 250 picture, scaled to the square.
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(side / double(kSize), side / double(kSize));
  p.setPen(QColor(0xC0, 0xC0, 0xC0));
  if (number) {
    QFont font(QStringLiteral("zk3"));
    font.setPixelSize(160);
    p.setFont(font);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter | Qt::TextDontClip, text);
  } else {
    p.drawText(QPoint(73, 125 + p.fontMetrics().ascent()), QStringLiteral("Corvane Metronome"));
  }
  p.end();
  label_ = {text, side, image, OpaqueBox(image)};
  return image;
}

void TfrmFlash::RenderBackBuffer() {
  const SquareArea square = LargestCentredSquare(width(), height());
  const int side = std::max(1, square.side);
  if (back_.width() != side) {
    back_ = QImage(side, side, QImage::Format_RGB32);
    back_.fill(Qt::black);
  } else if (!paintedLabelBox_.isEmpty()) {
    // The disc draws every one of its pixels anew, so of the last frame only
    // the label's pixels beside it need clearing (a whole fill cost more
    // than the disc).
    QPainter(&back_).fillRect(paintedLabelBox_, Qt::black);
  }
  // The disc at the square's size: centre (125, 125) and radius 115 of 250.
  const double scale = side / double(kSize);
  DrawWuCircle({back_.bits(), static_cast<int32_t>(back_.bytesPerLine()), 32}, static_cast<int32_t>(125 * scale),
               static_cast<int32_t>(125 * scale), CurrentColour(), static_cast<int32_t>(115 * scale));
  // The text's background stays transparent: on the disc it would be the
  // disc's own colour, and beside it a coloured box around wide numbers.
  // Only where the label is not clear: blending the clear rest changes nothing.
  const QImage& label = LabelImage(side);
  QPainter p(&back_);
  p.drawImage(label_.box.topLeft(), label, label_.box);
  paintedLabelBox_ = label_.box;
}

void TfrmFlash::paintEvent(QPaintEvent*) {
  if (pausedOffScreen_) {  // exposed again
    pausedOffScreen_ = false;
    fadeTimer_.start();
  }
  RenderBackBuffer();
  QPainter p(this);
  const SquareArea square = LargestCentredSquare(width(), height());
  // The margins beside the square are black.
  if (square.left > 0) {
    p.fillRect(0, 0, square.left, height(), Qt::black);
    p.fillRect(square.left + square.side, 0, width() - square.left - square.side, height(), Qt::black);
  }
  if (square.top > 0) {
    p.fillRect(0, 0, width(), square.top, Qt::black);
    p.fillRect(0, square.top + square.side, width(), height() - square.top - square.side, Qt::black);
  }
  p.drawImage(square.left, square.top, back_);  // one copy, no scaling
}

void TfrmFlash::closeEvent(QCloseEvent* event) {
  if (!metronome_.Ui().dontShowFlasherHint) {
    bool dontShow = false;
    ShowMessage({this, tr("Information"),
                 tr("You can re-open this window by using Menu->Beat Flasher."), MsgIcon::Information,
                 MsgButtons::Ok, tr("Don't show me again"), &dontShow});
    metronome_.Ui().dontShowFlasherHint = dontShow;
  }
  emit hiddenByUser();
  hide();
  event->ignore();  // hidden, not destroyed
}

void TfrmFlash::keyPressEvent(QKeyEvent* event) {
  if (parentWidget()) QApplication::sendEvent(parentWidget(), event);  // the main window's keys work here too
}

void TfrmFlash::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  QWindow* w = windowHandle();
  if (!w) return;
  const QPoint p = event->position().toPoint();
  Qt::Edges edges;
  if (p.x() < kEdge) edges |= Qt::LeftEdge;
  if (p.x() >= width() - kEdge) edges |= Qt::RightEdge;
  if (p.y() < kEdge) edges |= Qt::TopEdge;
  if (p.y() >= height() - kEdge) edges |= Qt::BottomEdge;
  if (edges)
    w->startSystemResize(edges);
  else
    w->startSystemMove();  // dragged by any point
}

void TfrmFlash::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

}  // namespace corvane
