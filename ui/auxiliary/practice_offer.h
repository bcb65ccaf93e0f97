#pragma once
// The line offered after a practice of a minute or more: what was played and
// an "Add to diary" button. It stays beside the main window without taking
// the focus, until it is used, dismissed or playing starts again.
#include <QFrame>

class QLabel;
class QPushButton;
class QToolButton;

namespace corvane {

class PracticeOffer : public QFrame {
  Q_OBJECT
 public:
  explicit PracticeOffer(QWidget* owner);

  // Shows the summary just below the owner window.
  void Offer(const QString& summary);
  QString Summary() const;

 signals:
  void AddToDiary();

 private:
  QLabel* lblSummary = nullptr;
  QPushButton* btnAddToDiary = nullptr;
  QToolButton* btnDismiss = nullptr;
};

}  // namespace corvane
