#pragma once
// The beat flasher: a disc that lights on every beat and fades, in the
// largest centred square of the window. The look is that of a 250 x 250
// picture scaled to the square, but it is drawn at the square's own size:
// the disc at each fade step, the beat number once per beat.
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "flasher/flash_fade.h"

class QAction;
class QMenu;

namespace corvane {

class Metronome;

class TfrmFlash : public QWidget {
  Q_OBJECT
 public:
  // Keys typed here go to parent, the main window, beside which it opens.
  TfrmFlash(Metronome& metronome, QWidget* parent);
  ~TfrmFlash() override;  // the fade stops before anything else goes

  // The beat step, for every notification shown; without arguments, again
  // for the beat shown last.
  void Update(int16_t cell, int kind);
  void Update();
  void UpdateTap();  // a tap: the beat step at once

  // The square as it was last drawn (tests look at it).
  const QImage& BackBuffer() const { return back_; }
  const FlashFade& Fade() const { return fade_; }
  int16_t ShownCell() const { return shownCell_; }
  int ShownKind() const { return shownKind_; }
  bool Fading() const { return fadeTimer_.isActive(); }
  void StopFade() { fadeTimer_.stop(); }  // tests step it by hand
  void FadeStep();
  // The disc's colour now, as a platform colour.
  uint32_t CurrentColour() const;
  // What the last beat or fade step asked to repaint, in window pixels
  // (tests check that nothing changes outside it).
  QRect LastUpdateArea() const { return lastUpdateArea_; }

 signals:
  void hiddenByUser();  // the main menu's check follows
  void shownOrHidden();  // shown, hidden, minimised or restored

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void RenderBackBuffer();
  // Repaints what a beat or a fade step can change: the disc's square and
  // the labels drawn before and now; the rest of the window stays black.
  void UpdateChanged();
  void Resetwindow1Click();
  bool OnScreen() const;

  QMenu* PopupMenu1 = nullptr;
  QAction* Flashinglight1 = nullptr;
  QAction* Beatnumber1 = nullptr;
  QAction* Resetwindow1 = nullptr;
  QAction* Close1 = nullptr;

  Metronome& metronome_;
  QImage LabelImage(int side);  // the beat number or the name, silver on clear

  QImage back_;
  FlashFade fade_;
  int16_t shownCell_ = 0;  // the beat the disc shows
  int shownKind_ = 0;
  QTimer fadeTimer_;  // runs only while the light fades and the window shows
  bool pausedOffScreen_ = false;  // stopped lit, for want of anyone to see it
  struct Label {
    QString text;
    int side = 0;
    QImage image;
    QRect box;  // where it is not clear, in the square
  } label_;
  QRect paintedLabelBox_;  // the label's box as last painted
  QRect lastUpdateArea_;
};

}  // namespace corvane
