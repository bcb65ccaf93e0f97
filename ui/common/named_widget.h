#pragma once
// Gives a new control its object name, by which tests and style find it.
#include <QString>

namespace corvane {

template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace corvane
