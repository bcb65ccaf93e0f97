#pragma once
// The look the options dialog set and the practice dialog shares: a compact
// face, and group boxes with narrow margins.
#include <QFont>
#include <QGroupBox>
#include <QLayout>

namespace corvane {

inline QFont CompactDialogFont() {
  QFont compact(QStringLiteral("Tahoma"));  // the options' five pages fit their size at this face and size
  compact.setPixelSize(11);
  return compact;
}

inline QGroupBox* DialogGroup(const QString& title, QLayout* layout) {
  auto* box = new QGroupBox(title);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->setSpacing(4);
  box->setLayout(layout);
  return box;
}

}  // namespace corvane
