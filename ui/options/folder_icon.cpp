#include "ui/options/folder_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace corvane {

namespace {

// A folder on a 16-unit grid: the back with its tab, and the open front
// leaning forward over it.
QPixmap DrawFolder(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(side / 16.0, side / 16.0);
  const QColor outline(0x6B, 0x4E, 0x16), back(0xE0, 0xB0, 0x48), front(0xF6, 0xD2, 0x7A);
  p.setPen(QPen(outline, 0.9));

  QPainterPath rear;
  rear.moveTo(1.5, 3.0);
  rear.lineTo(6.0, 3.0);
  rear.lineTo(7.5, 4.5);
  rear.lineTo(13.5, 4.5);
  rear.lineTo(13.5, 13.5);
  rear.lineTo(1.5, 13.5);
  rear.closeSubpath();
  p.setBrush(back);
  p.drawPath(rear);

  QPainterPath lid;
  lid.moveTo(3.5, 7.0);
  lid.lineTo(15.0, 7.0);
  lid.lineTo(13.5, 13.5);
  lid.lineTo(1.5, 13.5);
  lid.closeSubpath();
  p.setBrush(front);
  p.drawPath(lid);
  return pixmap;
}

}  // namespace

QIcon FolderIcon() {
  QIcon icon;
  for (int side : {16, 24, 32}) icon.addPixmap(DrawFolder(side));
  return icon;
}

}  // namespace corvane
