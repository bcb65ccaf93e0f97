#pragma once
// Where a dialog opens: centred over the window that opened it.
#include <QWidget>

namespace corvane {

inline void CentreOverParent(QWidget* dialog) {
  if (const QWidget* parent = dialog->parentWidget())
    dialog->move(parent->geometry().center() - dialog->rect().center());
}

}  // namespace corvane
