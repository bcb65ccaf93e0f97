/*
 * Paints the skin's pictures in code with QPainter, at fixed pixel sizes. These are the window
 * background with its logo, display bezel and scale marks; two-state images for the caption
 * buttons and the start/stop key; slider grooves and metal knobs; round window glyphs; and seven
 * note pictures for subdivisions. In each two-state array, index 0 is up or stopped and index 1 is
 * down or running. Private helpers (KeyCap, Groove, MetalCap, EngravedText, Notes) are shared, so
 * the public functions differ mainly in sizes, colours and captions.
 */
#include "ui/main/skin.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace corvane::skin {

namespace {

QPixmap Blank(int w, int h) {
  QPixmap p(w, h);
  // A new QPixmap's contents are undefined, so it is cleared to transparent; corners outside the
  // rounded shapes drawn later stay see-through.
  p.fill(Qt::transparent);
  return p;
}

QFont CaptionFont(int pixels, bool bold = true) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  // Absolute spacing adds 0.6 pixel between letters whatever the pixel size.
  f.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
  return f;
}

void EngravedText(QPainter& p, const QRect& r, int flags, const QString& text, const QColor& ink) {
  // A translucent black copy one pixel lower is drawn first, with the ink on top, so the text
  // looks cut into the surface.
  p.setPen(QColor(0, 0, 0, 160));
  p.drawText(r.translated(0, 1), flags, text);
  p.setPen(ink);
  p.drawText(r, flags, text);
}

// A rounded key cap, raised (up) or pushed in (down).
void KeyCap(QPainter& p, const QRectF& r, bool down, const QColor& base) {
  QPainterPath outline;
  // The outline is inset half a pixel so its antialiased edge lands on pixel centres. The face
  // sits one pixel further in, leaving a dark rim; for a 43 by 27 cap the face is 40 by 24 at
  // (1.5,1.5).
  outline.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  p.fillPath(outline, QColor(8, 9, 10));
  QRectF face = r.adjusted(1.5, 1.5, -1.5, -1.5);
  QLinearGradient g(face.topLeft(), face.bottomLeft());
  // Down reverses the light: the face darkens more at the top than at the bottom. Up runs from a
  // lighter top, through the base colour, to a darker bottom.
  if (down) {
    g.setColorAt(0, base.darker(190));
    g.setColorAt(1, base.darker(130));
  } else {
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(135));
  }
  QPainterPath facePath;
  facePath.addRoundedRect(face, 3, 3);
  p.fillPath(facePath, g);
  p.setPen(QPen(down ? QColor(0, 0, 0, 120) : QColor(255, 255, 255, 60), 1));
  // A one-pixel line just under the face's top edge, kept 3 pixels in from each end clear of the
  // corners. It is a highlight when up and a shadow when down.
  p.drawLine(face.topLeft() + QPointF(3, 0.5), face.topRight() + QPointF(-3, 0.5));
}

void Groove(QPainter& p, const QRectF& r, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(6, 7, 8));
  g.setColorAt(1, QColor(40, 44, 48));
  p.fillPath(path, g);
  p.setPen(QPen(QColor(255, 255, 255, 35), 1));
  // The light line under the groove stops radius short of each end so it doesn't cross the rounded
  // corners.
  p.drawLine(QPointF(r.left() + radius, r.bottom() + 0.5), QPointF(r.right() - radius, r.bottom() + 0.5));
}

void MetalCap(QPainter& p, const QRectF& r, bool vertical) {
  QPainterPath path;
  path.addRoundedRect(r, 3, 3);
  p.fillPath(path, QColor(10, 10, 12));
  QRectF face = r.adjusted(1, 1, -1, -1);
  // On a vertical knob the gradient runs left to right and the red pointer is horizontal. On a
  // horizontal knob the gradient runs top to bottom and the pointer is vertical. In both cases the
  // pointer crosses the groove the knob sits on.
  QLinearGradient g(face.topLeft(), vertical ? face.topRight() : face.bottomLeft());
  g.setColorAt(0, QColor(236, 238, 240));
  g.setColorAt(0.45, QColor(188, 192, 198));
  g.setColorAt(1, QColor(120, 124, 130));
  QPainterPath facePath;
  facePath.addRoundedRect(face, 2, 2);
  p.fillPath(facePath, g);
  p.setPen(QPen(QColor(200, 60, 30), 2));  // the pointer line
  if (vertical)
    p.drawLine(QPointF(face.left() + 2, face.center().y()), QPointF(face.right() - 2, face.center().y()));
  else
    p.drawLine(QPointF(face.center().x(), face.top() + 2), QPointF(face.center().x(), face.bottom() - 2));
}

// Notes for a subdivision: stems with heads, beamed, a silent note as a rest.
void Notes(QPainter& p, const QString& pattern, int beams, const QString& tuplet) {
  p.setRenderHint(QPainter::Antialiasing);
  const int n = pattern.size();
  // One note is centred at x 9.5; several spread evenly from 3.5 to 14.5. For "sss" the step is
  // (14.5-3.5)/2 = 5.5, putting stems at 3.5, 9 and 14.5.
  const qreal left = n == 1 ? 9.5 : 3.5, right = 14.5;
  const qreal step = n > 1 ? (right - left) / (n - 1) : 0;
  // A tuplet number needs room above the beams, so stems then start at 7.5 instead of 4.5.
  const qreal top = tuplet.isEmpty() ? 4.5 : 7.5, headY = 17.5;
  p.setPen(QPen(kLcdDimInk, 1.2));
  for (int i = 0; i < n; ++i) {
    const qreal x = left + i * step;
    // An 's' draws a stem with a filled head just left of it. Any other character, such as '_',
    // draws a small zigzag rest in its place.
    if (pattern[i] == QLatin1Char('s')) {
      p.drawLine(QPointF(x, top), QPointF(x, headY - 0.5));
      p.setBrush(kLcdDimInk);
      p.drawEllipse(QPointF(x - 1.6, headY), 2.0, 1.5);
    } else {
      p.drawLine(QPointF(x - 1, headY - 6), QPointF(x + 1, headY - 3));  // a small rest
      p.drawLine(QPointF(x + 1, headY - 3), QPointF(x - 1, headY));
    }
  }
  if (n > 1) {
    p.setPen(QPen(kLcdDimInk, 1.6, Qt::SolidLine, Qt::FlatCap));
    // Beams stack 3 pixels apart from the stem tops. Two beams with no tuplet lie at y 4.5 and
    // 7.5.
    for (int b = 0; b < beams; ++b) p.drawLine(QPointF(left, top + b * 3), QPointF(right, top + b * 3));
  }
  if (!tuplet.isEmpty()) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(7);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kLcdDimInk);
    // The tuplet digit is centred across the 17-pixel picture width in the top rows, above stems
    // that start at 7.5.
    p.drawText(QRect(0, -1, 17, 8), Qt::AlignHCenter | Qt::AlignTop, tuplet);
  }
}

}  // namespace

QPixmap Background() {
  QPixmap pix(338, 206);
  // The whole rectangle is filled dark first, so the corners outside the rounded body are opaque
  // rather than transparent.
  pix.fill(QColor(20, 22, 25));
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  // body: graphite with a soft top light
  QLinearGradient body(0, 0, 0, 206);
  body.setColorAt(0, QColor(58, 63, 69));
  body.setColorAt(0.25, QColor(42, 46, 51));
  body.setColorAt(1, QColor(24, 26, 29));
  QPainterPath shape;
  shape.addRoundedRect(QRectF(0.5, 0.5, 337, 205), 13, 13);
  p.fillPath(shape, body);
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  p.drawPath(shape);
  // fine brushed lines
  for (int y = 3; y < 203; y += 2) {
    // The alpha (y*7)%5+3 varies between 3 and 7 from line to line, giving uneven streaks. For
    // example, y=3 gives 21%5+3 = 4 and y=5 gives 35%5+3 = 3.
    p.setPen(QColor(255, 255, 255, (y * 7) % 5 + 3));
    p.drawLine(12, y, 326, y);
  }
  // top band: the name plate
  p.setPen(QPen(QColor(0, 0, 0, 120), 1));
  // A dark line with a light one under it reads as an engraved groove below the name plate.
  p.drawLine(14, 48, 324, 48);
  p.setPen(QPen(QColor(255, 255, 255, 30), 1));
  p.drawLine(14, 49, 324, 49);
  p.drawPixmap(16, 11, Logo(QColor(214, 218, 222)));

  // display: a dark bezel around the glass
  const QRectF bezel = QRectF(kLcdRect).adjusted(-6, -5, 6, 5);
  QPainterPath bezelPath;
  bezelPath.addRoundedRect(bezel, 7, 7);
  p.fillPath(bezelPath, QColor(10, 11, 12));
  p.setPen(QPen(QColor(255, 255, 255, 45), 1));
  p.drawPath(bezelPath);
  QPainterPath glass;
  glass.addRoundedRect(QRectF(kLcdRect), 3, 3);
  p.fillPath(glass, kLcdFace);
  p.setPen(QPen(QColor(0, 0, 0, 70), 1));
  p.drawLine(QPointF(kLcdRect.left() + 3, kLcdRect.top() + 0.5), QPointF(kLcdRect.right() - 3, kLcdRect.top() + 0.5));

  // captions under the controls
  p.setFont(CaptionFont(8));
  const QColor caption(150, 156, 162);
  EngravedText(p, QRect(10, 186, 40, 12), Qt::AlignLeft, QCoreApplication::translate("Skin", "VOL"), caption);
  EngravedText(p, QRect(63, 186, 198, 12), Qt::AlignHCenter, QCoreApplication::translate("Skin", "TEMPO"), caption);
  // tempo scale marks
  p.setPen(QPen(QColor(150, 156, 162, 140), 1));
  for (int i = 0; i <= 12; ++i) {
    // Thirteen ticks run from x 78 to 78+12*14 = 246. Ticks 0, 3, 6, 9 and 12 are taller, reaching
    // from y 163 up to 159 instead of 161.
    const qreal x = 63 + 15 + i * 14.0;
    p.drawLine(QPointF(x + 0.5, 163), QPointF(x + 0.5, i % 3 == 0 ? 159 : 161));
  }
  // volume scale marks
  for (int i = 0; i <= 4; ++i) {
    // Five ticks run from y 146.5 to 146.5+4*8.25 = 179.5. Even ticks are 5 pixels long and odd
    // ticks 3.
    const qreal y = 141 + 5.5 + i * 8.25;
    p.drawLine(QPointF(40, y), QPointF(i % 2 == 0 ? 45 : 43, y));
  }
  return pix;
}

std::array<QPixmap, 2> Button(const QString& caption) {
  std::array<QPixmap, 2> images{Blank(43, 27), Blank(43, 27)};
  for (int state = 0; state < 2; ++state) {
    QPainter p(&images[state]);
    p.setRenderHint(QPainter::Antialiasing);
    const bool down = state == 1;
    KeyCap(p, QRectF(0, 0, 43, 27), down, QColor(66, 72, 79));
    // Captions longer than five characters get the 7-pixel font to fit the 43-pixel cap. "TEMPO"
    // keeps 8 pixels; a six-letter caption drops to 7.
    p.setFont(CaptionFont(caption.size() > 5 ? 7 : 8));
    // In the down state the caption moves one pixel right and down, so it sinks with the cap.
    const QRect text = QRect(0, 0, 43, 27).translated(down ? 1 : 0, down ? 1 : 0);
    EngravedText(p, text, Qt::AlignCenter, caption, down ? QColor(255, 196, 92) : QColor(226, 230, 234));
  }
  return images;
}

std::array<QPixmap, 2> StartStop() {
  std::array<QPixmap, 2> images{Blank(63, 51), Blank(63, 51)};
  for (int state = 0; state < 2; ++state) {
    QPainter p(&images[state]);
    p.setRenderHint(QPainter::Antialiasing);
    const bool running = state == 1;
    KeyCap(p, QRectF(0, 0, 63, 51), running, QColor(72, 78, 86));
    // The symbol's centre also moves one pixel right and down when running, like the button
    // captions.
    const QPointF c(31.5 + (running ? 1 : 0), 22.5 + (running ? 1 : 0));
    // the lamp above the symbol
    QRadialGradient lamp(QPointF(c.x(), 8), 5);
    lamp.setColorAt(0, running ? QColor(140, 255, 140) : QColor(70, 80, 72));
    lamp.setColorAt(1, running ? QColor(30, 160, 50, 0) : QColor(30, 36, 32, 0));
    p.setBrush(lamp);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(c.x(), 8), 5, 4);
    p.setBrush(running ? QColor(255, 196, 92) : QColor(226, 230, 234));
    // Running shows a square and STOP, while stopped shows a triangle and START.
    if (running) {
      p.drawRoundedRect(QRectF(c.x() - 8, c.y() - 6, 16, 16), 1.5, 1.5);
    } else {
      QPolygonF play;
      play << QPointF(c.x() - 6, c.y() - 7) << QPointF(c.x() + 10, c.y() + 2) << QPointF(c.x() - 6, c.y() + 11);
      p.drawPolygon(play);
    }
    p.setFont(CaptionFont(7));
    // When running, the caption box is 2 pixels wider and 1 lower, so centred text moves one pixel
    // right and one down, matching the symbol.
    EngravedText(p, QRect(0, 37 + (running ? 1 : 0), 63 + (running ? 2 : 0), 10), Qt::AlignHCenter,
                 running ? QCoreApplication::translate("Skin", "STOP") : QCoreApplication::translate("Skin", "START"),
                 running ? QColor(255, 196, 92) : QColor(190, 196, 202));
  }
  return images;
}

namespace {
// A transparent picture of the given size, drawn by draw with antialiasing.
template <class Draw>
QPixmap Drawn(int w, int h, Draw draw) {
  QPixmap pix = Blank(w, h);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return pix;
}
}  // namespace

QPixmap TempoShaft() {
  // The groove is inset 13 pixels at each end of the 198-pixel picture (13+172+13).
  return Drawn(198, 18, [](QPainter& p) { Groove(p, QRectF(13, 6, 172, 6), 3); });
}
QPixmap TempoKnob() {
  return Drawn(30, 20, [](QPainter& p) { MetalCap(p, QRectF(0, 0, 30, 20), false); });
}
QPixmap VolumeShaft() {
  // The groove here is 6 pixels wide and vertical, 4 pixels in from top and bottom (4+36+4 = 44).
  return Drawn(16, 44, [](QPainter& p) { Groove(p, QRectF(6, 4, 6, 36), 3); });
}
QPixmap VolumeKnob() {
  return Drawn(15, 11, [](QPainter& p) { MetalCap(p, QRectF(0, 0, 15, 11), true); });
}

namespace {
QPixmap WindowGlyph(bool close) {
  QPixmap pix = Blank(15, 15);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(18, 20, 22));
  p.setPen(QPen(QColor(255, 255, 255, 50), 1));
  // A dark disc with a faint rim; close adds a reddish cross and minimize a pale bar low in the
  // disc.
  p.drawEllipse(QRectF(0.5, 0.5, 14, 14));
  p.setPen(QPen(close ? QColor(230, 120, 100) : QColor(200, 206, 212), 1.6, Qt::SolidLine, Qt::RoundCap));
  if (close) {
    p.drawLine(QPointF(5, 5), QPointF(10, 10));
    p.drawLine(QPointF(10, 5), QPointF(5, 10));
  } else {
    p.drawLine(QPointF(4.5, 9.5), QPointF(10.5, 9.5));
  }
  return pix;
}
}  // namespace

QPixmap MinimizeGlyph() { return WindowGlyph(false); }
QPixmap CloseGlyph() { return WindowGlyph(true); }

std::array<QPixmap, 7> SubbeatPictures() {
  // Index 0 has no notes and is only the display colour. Indices 1 to 6 draw the kLooks patterns,
  // which match the meter dialog's subdivision patterns in the same order.
  std::array<QPixmap, 7> pictures;
  struct Look {
    const char* pattern;
    int beams;
    const char* tuplet;
  };
  static constexpr Look kLooks[7] = {{"", 0, ""},      {"s", 0, ""},     {"ss", 1, ""},  {"sss", 1, "3"},
                                     {"ssss", 2, ""}, {"s_s", 1, "3"}, {"s__s", 2, ""}};
  for (int i = 0; i < 7; ++i) {
    // Filled with kLcdFace rather than transparent, so the notes sit on the display's colour.
    pictures[i] = QPixmap(17, 21);
    pictures[i].fill(kLcdFace);
    if (i == 0) continue;
    QPainter p(&pictures[i]);
    Notes(p, QString::fromLatin1(kLooks[i].pattern), kLooks[i].beams, QString::fromLatin1(kLooks[i].tuplet));
  }
  return pictures;
}

QPixmap Logo(const QColor& ink) {
  QPixmap pix = Blank(188, 29);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  // a small pendulum metronome
  QPolygonF body;
  // An outlined trapezoid (22 wide at the base, 6 at the top) with a tilted orange line across it
  // as the pendulum.
  body << QPointF(4, 27) << QPointF(10, 3) << QPointF(16, 3) << QPointF(22, 27);
  p.setPen(QPen(ink, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(body);
  p.setPen(QPen(QColor(232, 110, 60), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(13, 24), QPointF(19, 7));
  QFont name(QStringLiteral("Arial"));
  name.setPixelSize(17);
  name.setBold(true);
  name.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  p.setFont(name);
  p.setPen(ink);
  // The name takes the top 18 rows and the widely spaced subtitle the 11 rows below, both beside
  // the 30-pixel mark.
  p.drawText(QRect(30, 0, 158, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CORVANE"));
  QFont sub(QStringLiteral("Arial"));
  sub.setPixelSize(9);
  sub.setLetterSpacing(QFont::AbsoluteSpacing, 3.2);
  p.setFont(sub);
  p.drawText(QRect(31, 18, 157, 11), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("METRONOME"));
  return pix;
}

}  // namespace corvane::skin
