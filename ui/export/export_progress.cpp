/*
 * Shows a modal, frameless progress window while a job runs on a worker thread, then returns the
 * job's outcome. Run resets the shared atomics and starts the worker, whose progress callback
 * stores the percent and reports whether to go on. A 40 ms poll copies that percent into the bar
 * and accepts the dialog once the worker sets done. The cross, Esc and the destructor all cancel
 * by setting the same flag, which the job sees at its next progress call.
 */
#include "ui/export/export_progress.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>

namespace corvane {

namespace {

QPixmap Cross() {
  QPixmap pix(16, 17);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 90, 90), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 4.5), QPointF(12, 12.5));
  p.drawLine(QPointF(12, 4.5), QPointF(4, 12.5));
  return pix;
}

class ClickLabel : public QLabel {
 public:
  ClickLabel(QWidget* parent, std::function<void()> clicked) : QLabel(parent), clicked_(std::move(clicked)) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // Only the left button cancels; other buttons do nothing.
    if (event->button() == Qt::LeftButton) clicked_();
  }

 private:
  std::function<void()> clicked_;
};

}  // namespace

TfrmExportProcess::TfrmExportProcess(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmExportProcess"));
  setWindowTitle(tr("Export"));
  setFixedSize(260, 56);
  setModal(true);
  Label1 = new QLabel(tr("Please, wait..."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(93, 8);
  ProgressBar = new QProgressBar(this);
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setGeometry(15, 27, 226, 17);
  ProgressBar->setRange(0, 100);
  ProgressBar->setTextVisible(false);
  Image1 = new ClickLabel(this, [this] { Image1Click(); });
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(Cross());
  Image1->setGeometry(237, 2, 16, 17);
  Image1->setCursor(Qt::PointingHandCursor);
  Image1->setToolTip(tr("Cancel"));
  poll_ = new QTimer(this);
  poll_->setInterval(40);
  connect(poll_, &QTimer::timeout, this, [this] {
    ProgressBar->setValue(percent_.load());
    if (done_.load()) accept();
  });
}

TfrmExportProcess::~TfrmExportProcess() {
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

void TfrmExportProcess::showEvent(QShowEvent* event) {
  if (QWidget* owner = parentWidget()) move(owner->geometry().center() - rect().center());
  QDialog::showEvent(event);
}

int TfrmExportProcess::Progress() const { return ProgressBar->value(); }

ExportOutcome TfrmExportProcess::Run(std::function<ExportOutcome(const ExportProgress&)> job) {
  cancel_ = false;
  done_ = false;
  percent_ = 0;
  ProgressBar->setValue(0);
  worker_ = std::thread([this, job = std::move(job)] {
    // The job's return value is stored before done is set, so the poll accepts only after outcome_
    // holds it.
    outcome_ = job([this](int percent) {
      percent_ = percent;
      // Returns false once cancel is set, asking the job to stop.
      return !cancel_.load();
    });
    done_ = true;
  });
  poll_->start();
  // Since reject only cancels, exec returns only through the poll's accept, when the job has
  // already finished.
  exec();
  poll_->stop();
  worker_.join();
  // The last percent may have come after the final poll, so it is copied once more.
  ProgressBar->setValue(percent_.load());
  return outcome_;
}

}  // namespace corvane
