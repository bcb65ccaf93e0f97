/*
 * Shows the beat flasher as a frameless top-level window owned by the main window. Each beat
 * notification feeds the engine's shown beat kind to fade_, whose callback queues a repaint onto
 * the GUI thread; every paint redraws the 250 x 250 back buffer with the current colour and beat
 * number and scales it into the largest centred square. Closing only hides the window, and a left
 * press anywhere moves or resizes it, since it has no frame.
 */
#include "flasher/flash_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QWindow>

#include "engine/engine.h"
#include "engine/streaming.h"
#include "flasher/wu_circle.h"
#include "settings/options_dialog.h"
#include "ui/main/main_window.h"
#include "ui/main/user_prompts.h"

namespace corvane {

namespace {
constexpr int kSize = 250;
constexpr int kEdge = 6;  // pixels at the border that resize instead of drag
}  // namespace

// The fade asks for a paint from the timer's thread and goes on; the queued
// request is dropped with the window if it is gone by then.
TfrmFlash::TfrmFlash(TfrmMain& main, TfrmOptions* options)
    : QWidget(&main, Qt::Window | Qt::FramelessWindowHint),
      main_(main),
      options_(options),
      back_(kSize, kSize, QImage::Format_RGB32),
      fade_([this] { QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection); }) {
  setObjectName(QStringLiteral("frmFlash"));
  setWindowTitle(QStringLiteral("Beat Flasher"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(40, 40);
  resize(main.width(), kSize);
  back_.fill(Qt::black);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Flashinglight1 = PopupMenu1->addAction(QStringLiteral("Light"));
  Flashinglight1->setObjectName(QStringLiteral("Flashinglight1"));
  Flashinglight1->setCheckable(true);
  Flashinglight1->setChecked(true);
  Beatnumber1 = PopupMenu1->addAction(QStringLiteral("Beat number"));
  Beatnumber1->setObjectName(QStringLiteral("Beatnumber1"));
  Beatnumber1->setCheckable(true);
  Beatnumber1->setChecked(true);
  PopupMenu1->addSeparator();
  Resetwindow1 = PopupMenu1->addAction(QStringLiteral("Reset window"));
  Resetwindow1->setObjectName(QStringLiteral("Resetwindow1"));
  Close1 = PopupMenu1->addAction(QStringLiteral("Close window"));
  Close1->setObjectName(QStringLiteral("Close1"));
  connect(Resetwindow1, &QAction::triggered, this, [this] { Resetwindow1Click(); });
  connect(Close1, &QAction::triggered, this, [this] { close(); });
}

TfrmFlash::~TfrmFlash() { fade_.Stop(); }

void TfrmFlash::Update() { fade_.Update(Engine().Status.ShownBeatKind.load()); }

void TfrmFlash::UpdateTap() { Update(); }

void TfrmFlash::Resetwindow1Click() {
  const QRect m = main_.geometry();
  const int w = m.width();
  // w equals the main window's width, so the flasher sits directly below it, left edges aligned,
  // 258 pixels high.
  setGeometry(m.left() + (m.width() - w) / 2, m.top() + m.height(), w, 258);
  Update();
}

uint32_t TfrmFlash::CurrentColour() const {
  // Without an options dialog the colours are fixed, in 0x00BBGGRR: red for accented, green for
  // normal, yellow for tap.
  const uint32_t accented = options_ ? options_->ColorAccented() : 0x0000FF;
  const uint32_t normal = options_ ? options_->ColorNormal() : 0x00FF00;
  const uint32_t tap = options_ ? options_->ColorTapped() : 0x00FFFF;
  // The tap colour wins while the main window reports tapping, and an unchecked Light item gives
  // black.
  return FlashColour(Flashinglight1->isChecked(), Engine().Status.ShownBeatKind.load(), main_.IsTapping(), accented, normal,
                     tap, fade_.Brightness());
}

void TfrmFlash::RenderBackBuffer() {
  const uint32_t colour = CurrentColour();
  // The disc is drawn straight into the image's pixels, row stride included, before the painter
  // opens on it.
  DrawWuCircle({back_.bits(), static_cast<int32_t>(back_.bytesPerLine()), 32}, 125, 125, colour, 115);
  QPainter p(&back_);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(QColor(0xC0, 0xC0, 0xC0));
  // The text's background stays transparent: on the disc it would be the
  // disc's own colour, and beside it a coloured box around wide numbers.
  if (IsPlaying() && Beatnumber1->isChecked() && Engine().Settings.Meter.Get() != "x") {
    // Reached only while playing, with Beat number checked and a meter other than "x"; otherwise
    // the program's name is written, its top at the image's vertical centre.
    QFont font(QStringLiteral("zk3"));
    font.setPixelSize(160);
    p.setFont(font);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter | Qt::TextDontClip,
               QString::number(Engine().Status.ShownBeat.load()));
  } else {
    p.drawText(QPoint(73, 125 + p.fontMetrics().ascent()), QStringLiteral("Corvane Metronome"));
  }
}

void TfrmFlash::paintEvent(QPaintEvent*) {
  // The back buffer is rebuilt on each paint, so what shows is the engine's state at paint time.
  RenderBackBuffer();
  QPainter p(this);
  p.fillRect(rect(), Qt::black);  // the margins beside the square
  const SquareArea square = LargestCentredSquare(width(), height());
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(square.left, square.top, square.side, square.side), back_);
}

void TfrmFlash::closeEvent(QCloseEvent* event) {
  // The notice appears on each close until its box is ticked, which is saved in the options; with
  // no options dialog it never appears.
  if (options_ && !options_->DontShowMesBox1Again()) {
    bool dontShow = false;
    ShowMessage({this, QStringLiteral("Information"),
                 QStringLiteral("You can re-open this window by using Menu->Beat Flasher."), MsgIcon::Information,
                 MsgButtons::Ok, QStringLiteral("Don't show me again"), &dontShow});
    options_->SetDontShowMesBox1Again(dontShow);
  }
  emit hiddenByUser();
  hide();
  event->ignore();  // hidden, not destroyed
}

// Keys go to the main window's handler, so the flasher answers the same keys as the main window.
void TfrmFlash::keyPressEvent(QKeyEvent* event) { main_.ForwardKeyPress(event); }

void TfrmFlash::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  QWindow* w = windowHandle();
  // Without a native window handle the press does nothing.
  if (!w) return;
  const QPoint p = event->position().toPoint();
  Qt::Edges edges;
  if (p.x() < kEdge) edges |= Qt::LeftEdge;
  if (p.x() >= width() - kEdge) edges |= Qt::RightEdge;
  if (p.y() < kEdge) edges |= Qt::TopEdge;
  if (p.y() >= height() - kEdge) edges |= Qt::BottomEdge;
  // A press within kEdge (6 px) of a border resizes from it, from two edges at a corner, such as
  // top and left within 6 px of both.
  if (edges)
    w->startSystemResize(edges);
  else
    w->startSystemMove();  // dragged by any point
}

void TfrmFlash::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

}  // namespace corvane
