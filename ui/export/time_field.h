#pragma once
// The export dialog's duration field: m:ss or mm:ss, seconds 0 to 59.
// A full field is typed over, as a masked field would be.
#include <QLineEdit>

namespace corvane {

class TimeField : public QLineEdit {
 public:
  explicit TimeField(const QString& text, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace corvane
