// The display panel of the main window: tempo, meter, subdivision picture,
// beat and elapsed time, and the animator's frames-per-beat figure.
#include <chrono>
#include <QAction>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <cstdio>

#include "engine/audio_engine.h"
#include "engine/engine_limits.h"
#include "engine/meter.h"
#include "metronome/display_text.h"
#include "ui/main/main_window.h"
#include "ui/main/press_label.h"
#include "ui/main/skin.h"
#include "ui/common/user_prompts.h"

namespace corvane {

namespace {

QFont DisplayFont(int pixels) {
  QFont f(QStringLiteral("zk3"));
  f.setPixelSize(pixels);
  return f;
}

QFont TitleFont() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(11);
  return f;
}

void SetInk(QLabel* label, const QColor& colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

// Titles keep the corner the layout gives: left-aligned ones their left edge,
// right-aligned ones the right edge of their design width.
PressLabel* Title(QWidget* parent, const char* name, int x, int y, const QString& text) {
  auto* label = new PressLabel(parent, QString::fromLatin1(name), {x, y, 10, 10});
  label->setFont(TitleFont());
  SetInk(label, skin::kLcdDimInk);
  label->setText(text);
  label->adjustSize();
  return label;
}

}  // namespace

void TfrmMain::CreateDisplay() {
  lblMeterTitle = Title(this, "lblMeterTitle", 105, 67, tr("METER"));
  lblBPMTitle = Title(this, "lblBPMTitle", 105, 99, tr("BPM"));
  lblTimeTitle = Title(this, "lblTimeTitle", 105, 133, tr("TIME"));
  lblBeatTitle = Title(this, "lblBeatTitle", 192, 133, tr("BEAT"));

  lblTempo = new PressLabel(this, QStringLiteral("lblTempo"), {132, 84, 76, 46});
  lblTempo->setAlignment(Qt::AlignCenter);
  SetInk(lblTempo, skin::kLcdInk);

  lblMeter = new PressLabel(this, QStringLiteral("lblMeter"), {200, 64, 36, 20});
  lblMeter->setFont(DisplayFont(16));
  lblMeter->setAlignment(Qt::AlignRight | Qt::AlignTop);
  SetInk(lblMeter, skin::kLcdInk);

  imgSubbeats = new PressLabel(this, QStringLiteral("imgSubbeats"), {218, 81, 17, 21});

  lblBeat = new PressLabel(this, QStringLiteral("lblBeat"), {207, 126, 29, 20});
  lblBeat->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  lblTime = new PressLabel(this, QStringLiteral("lblTime"), {135, 132, 60, 16});
  lblTime->setFont(DisplayFont(13));
  SetInk(lblTime, skin::kLcdDimInk);
  lblTime->setText(QStringLiteral("0:00:00"));

  // Where a song stands ("Verse 2 · 3/8") or the bar count, in the METER
  // title's place while it plays.
  lblBar = new PressLabel(this, QStringLiteral("lblBar"), {105, 67, 10, 10});
  lblBar->setFont(TitleFont());
  SetInk(lblBar, skin::kLcdInk);
  lblBar->hide();

  lblTap = new PressLabel(this, QStringLiteral("lblTap"), {214, 108, 10, 10});
  lblTap->setFont(TitleFont());
  SetInk(lblTap, QColor(170, 40, 30));
  lblTap->setText(tr("TAP"));
  lblTap->adjustSize();
  lblTap->hide();

  // The practice tools in use, in the frame's free corner: out of the
  // display's way, in sight of the player.
  lblPractice = new PressLabel(this, QStringLiteral("lblPractice"), {150, 30, 10, 10});
  lblPractice->setFont(TitleFont());
  SetInk(lblPractice, QColor(230, 150, 40));
  lblPractice->hide();

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(139, 92, 62, 31);
  Edit1->setFont(DisplayFont(24));
  Edit1->setAlignment(Qt::AlignCenter);
  // Typed over the digits, on the display's own glass.
  Edit1->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %2; }")
                           .arg(skin::kLcdFace.name(), skin::kLcdInk.name()));
  Edit1->hide();

  AnimatorModeChanged(false);
}

void TfrmMain::AnimatorModeChanged(bool on) {
  lblTimeTitle->setText(on ? tr("FRAMES PER BEAT") : tr("TIME"));
  lblTimeTitle->adjustSize();
  lblBeatTitle->setVisible(!on);
  lblTime->setVisible(!on);
  imgSubbeats->setVisible(!on);
  QFont beatFont(QStringLiteral("zk3"));
  beatFont.setPointSize(on ? 13 : 10);
  lblBeat->setFont(beatFont);
  SetInk(lblBeat, on ? QColor(Qt::black) : skin::kLcdDimInk);
  if (on)
    DisplayFPB();
  else
    lblBeat->setText(QStringLiteral("-"));
}

void TfrmMain::UpdateLabels() {
  const EngineSettings& s = metronome_.Settings();
  const QString tempo = locale().toString(s.BPM.load(), 'g', 15);
  QFont font(QStringLiteral("zk3"));
  int size = 3264 / std::max(1, logicalDpiY());
  font.setPointSize(size);
  while (size > 1 && QFontMetrics(font, this).horizontalAdvance(tempo) > lblTempo->width()) {
    font.setPointSize(--size);
  }
  lblTempo->setFont(font);
  lblTempo->setText(tempo);

  const std::string meter = s.rhythm.Get().meter;
  const std::string subbeats = s.rhythm.Get().subbeats;
  const int divisor = s.rhythm.Get().divisor;
  ShowMeterFormula(QString::fromStdString(MeterFormula(meter, divisor)));
  SetSubbeatPicture(subbeats);
  for (const auto& [command, action] : actions_)
    if (action->isCheckable()) action->setChecked(IsChecked(command, meter, divisor, subbeats));
}

void TfrmMain::ShowMeterFormula(const QString& formula) {
  // Right-aligned at the glass's edge; a long formula gets a smaller face
  // rather than running over the METER title.
  const int room = 236 - (lblMeterTitle->x() + lblMeterTitle->width() + 4);
  QFont meterFont = DisplayFont(16);
  while (meterFont.pixelSize() > 6 && QFontMetrics(meterFont, this).horizontalAdvance(formula) > room)
    meterFont.setPixelSize(meterFont.pixelSize() - 1);
  lblMeter->setFont(meterFont);
  lblMeter->setText(formula);
  // Its name is what a screen reader says when a rhythm command changes it.
  if (const QString name = tr("Meter %1").arg(formula); lblMeter->accessibleName() != name) lblMeter->setAccessibleName(name);
  lblMeter->adjustSize();
  lblMeter->resize(std::min(lblMeter->width(), room), lblMeter->height());
  lblMeter->move(236 - lblMeter->width(), 64 + (16 - meterFont.pixelSize()) / 2);
}

void TfrmMain::BarShown(const BarPlace& place) {
  const Song* song = metronome_.Songs().Current();
  if (place.section >= 0 && song && static_cast<size_t>(place.section) < song->sections.size()) {
    const SongSection& s = song->sections[static_cast<size_t>(place.section)];
    const QString label = s.label.empty() ? tr("Section %1").arg(place.section + 1) : QString::fromStdString(s.label);
    ShowBarText(place.bar == 0 ? tr("%1 · count-in").arg(label)
                               : tr("%1 · %2/%3").arg(label).arg(place.barInSection).arg(place.barsInSection));
    // The section's meter and subdivision while it plays.
    ShowMeterFormula(QString::fromStdString(MeterFormula(s.meter, s.divisor)));
    SetSubbeatPicture(s.subbeats);
    return;
  }
  ShowBarText(place.bar == 0 ? tr("COUNT-IN") : tr("BAR %1").arg(place.bar));
}

void TfrmMain::SongChanged() {
  if (metronome_.IsPlaying()) return;  // the next bar shows where it stands
  ShowChosenSong();
}

void TfrmMain::ShowChosenSong() {
  const Song* song = metronome_.Songs().Current();
  if (!song) {
    ShowBarText({});
    return;
  }
  QString text = QString::fromStdString(song->name);
  if (const size_t at = metronome_.Songs().Section(); at > 0 && at < song->sections.size())
    text = tr("%1 · %2").arg(text, song->sections[at].label.empty() ? tr("Section %1").arg(at + 1)
                                                                    : QString::fromStdString(song->sections[at].label));
  ShowBarText(text);
}

void TfrmMain::ShowBarText(const QString& text) {
  // In the METER title's place, up to the meter's figures.
  lblMeterTitle->setVisible(text.isEmpty());
  lblBar->setVisible(!text.isEmpty());
  if (text.isEmpty()) return;
  const int room = std::max(lblMeter->x() - 4 - lblBar->x(), 20);
  lblBar->setText(QFontMetrics(lblBar->font(), this).elidedText(text, Qt::ElideRight, room));
  lblBar->setAccessibleName(text);
  lblBar->adjustSize();
}

void TfrmMain::SetSubbeatPicture(const std::string& subbeats) {
  const int index = SubbeatPictureIndex(subbeats);
  if (index >= 0) {
    imgSubbeats->setPixmap(subbeatPictures_[index]);
    return;
  }
  QPixmap count(17, 21);
  count.fill(skin::kLcdFace);
  QPainter p(&count);
  QFont f(QStringLiteral("zk3"));
  f.setPointSize(9);
  p.setFont(f);
  p.setPen(skin::kLcdDimInk);
  p.drawText(QRect(0, 5, 17, 16), Qt::AlignRight | Qt::AlignTop, QString::number(subbeats.size()));
  p.end();
  imgSubbeats->setPixmap(count);
}

void TfrmMain::DisplayFPB() {
  bool ok = false;
  const QString fpsText = QString::fromStdString(metronome_.Ui().framesPerSecond);
  const qlonglong fps = fpsText.toLongLong(&ok);
  if (!ok) {
    // What a failed conversion reports; the tempo has already changed.
    ShowSimpleMessage(tr("'%1' is not a valid integer value").arg(fpsText), this);
    return;
  }
  lblBeat->setText(QString::number(FramesPerBeat(fps, metronome_.Settings().BPM)));
}

void TfrmMain::BeatAndTimeUpdate(const ShownBeatEvent& beat) {
  if (!AnimatorMode()) {
    const bool oneCell = metronome_.Settings().rhythm.Get().meter.size() == 1;
    lblBeat->setText(oneCell ? QStringLiteral("-") : QString::number(beat.cell));
    QFont f = lblBeat->font();
    f.setBold(beat.kind == 1);
    lblBeat->setFont(f);
  }
  // The time played at this beat, on the sound's own clock.
  const std::chrono::microseconds played(beat.sample * 1000000 / std::max<uint32_t>(beat.rate, 1));
  lblTime->setText(QString::fromStdString(ElapsedText(played)));
  if (traceBeats_) {
    // With the monotonic clock's time, and the moment the device said it
    // is heard, so that measurements can put the display beside the sound.
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    std::fprintf(stderr, "beat %s %s %lld %lld\n", qPrintable(lblBeat->text()), qPrintable(lblTime->text()),
                 static_cast<long long>(ns), static_cast<long long>(beat.heardNs));
  }
}

}  // namespace corvane
