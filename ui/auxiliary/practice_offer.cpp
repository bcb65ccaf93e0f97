/*
 * Shows a frameless tool window with a practice summary, an "Add to diary" button and a dismiss
 * button. Offer sets the text, sizes the window and places it under its owner. Adding hides the
 * window and then emits AddToDiary; dismissing only hides it.
 */
#include "ui/auxiliary/practice_offer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "ui/common/dialog_style.h"

namespace corvane {

PracticeOffer::PracticeOffer(QWidget* owner) : QFrame(owner, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmPracticeOffer"));
  setAttribute(Qt::WA_ShowWithoutActivating);  // the hands stay on the instrument and the keys on the metronome
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setFont(CompactDialogFont());
  lblSummary = new QLabel(this);
  lblSummary->setObjectName(QStringLiteral("lblSummary"));
  btnAddToDiary = new QPushButton(tr("Add to diary"), this);
  btnAddToDiary->setObjectName(QStringLiteral("btnAddToDiary"));
  // With no focus policy, a click does not pull the focus away either, to match
  // WA_ShowWithoutActivating.
  btnAddToDiary->setFocusPolicy(Qt::NoFocus);
  btnDismiss = new QToolButton(this);
  btnDismiss->setObjectName(QStringLiteral("btnDismiss"));
  btnDismiss->setText(QStringLiteral("\u00D7"));
  btnDismiss->setAutoRaise(true);
  btnDismiss->setToolTip(tr("Not now"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 3, 3, 3);
  layout->addWidget(lblSummary, 1);
  layout->addWidget(btnAddToDiary);
  layout->addWidget(btnDismiss);
  connect(btnAddToDiary, &QPushButton::clicked, this, [this] {
    // The offer is already hidden when receivers of AddToDiary run.
    hide();
    emit AddToDiary();
  });
  connect(btnDismiss, &QToolButton::clicked, this, &QWidget::hide);
}

void PracticeOffer::Offer(const QString& summary) {
  lblSummary->setText(summary);
  // adjustSize first makes width() the width the text needs before it is widened to the owner's.
  adjustSize();
  // An owner widget is required: parentWidget() is used without a check.
  const QWidget* owner = parentWidget();
  const QRect frame = owner->frameGeometry();
  // At least as wide as the owner's frame, wider when the text needs it.
  resize(std::max(width(), frame.width()), height());
  // Left edges aligned, just below the bottom of the owner's frame.
  move(frame.left(), frame.bottom() + 1);
  show();
}

QString PracticeOffer::Summary() const { return lblSummary->text(); }

}  // namespace corvane
