#include "ui/export/time_field.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace corvane {

TimeField::TimeField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
  setMaxLength(5);
  // Minutes, a colon, seconds below 60; blanks where the field shows them.
  setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("^ *[0-9]{0,2} *(: *([0-5]?[0-9])? *)?$")), this));
}

void TimeField::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool digitOrColon = typed.size() == 1 && (typed[0].isDigit() || typed[0] == QLatin1Char(':'));
  if (digitOrColon && !hasSelectedText() && text().size() >= maxLength()) {
    int at = cursorPosition();
    if (at < text().size() && text()[at] == QLatin1Char(':')) {
      setCursorPosition(++at);  // over the colon, as a masked field steps over it
      if (typed[0] == QLatin1Char(':')) return;
    }
    if (at < text().size()) setSelection(at, 1);  // the typed character takes this one's place
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace corvane
