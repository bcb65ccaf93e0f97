/*
 * Shows one tip at a time from the tips text file, in the user's language when a translated copy
 * exists. The constructor lays out fixed-position controls, makes the program data folder the
 * working folder, and shows the tip numbered by the stored TipNumber. Each ShowTip reads the file
 * again, holds the number to the tips in it, colours the window for that tip and stores the number
 * of the tip after it in currentTip_. The Next button shows that stored tip, and done() writes it
 * back as TipNumber together with the start-up check box.
 */
#include "ui/auxiliary/tip_of_the_day.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <sstream>

#include "base/app_paths.h"
#include "base/diagnostics.h"
#include "settings/settings_store.h"
#include "base/user_file.h"
#include "auxiliary/tips.h"
#include "ui/common/translations.h"

namespace corvane {

namespace {

void Paint(QWidget* w, QPalette::ColorRole role, Rgb c) {
  QPalette p = w->palette();
  p.setColor(role, QColor(c.r, c.g, c.b));
  w->setPalette(p);
}

QFont Sized(const char* family, int pixels, bool bold = false) {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

}  // namespace

TfrmTipOfTheDay::TfrmTipOfTheDay(SettingsStore& store, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), store_(store) {
  setObjectName(QStringLiteral("frmTipOfTheDay"));
  setWindowTitle(tr("Corvane Metronome - Tip Of The Day"));
  setFixedSize(284, 135);
  setFont(Sized("Tahoma", 12));
  setAutoFillBackground(true);

  lblTipHead = new QLabel(this);
  lblTipHead->setObjectName(QStringLiteral("lblTipHead"));
  lblTipHead->setFont(Sized("Times New Roman", 19, true));
  lblTipHead->setGeometry(10, 6, 70, 24);
  pnl1 = new QFrame(this);
  pnl1->setObjectName(QStringLiteral("pnl1"));
  pnl1->setGeometry(70, 17, 207, 5);
  pnl1->setAutoFillBackground(true);
  lblTipText = new QLabel(this);
  lblTipText->setObjectName(QStringLiteral("lblTipText"));
  lblTipText->setGeometry(10, 36, 265, 62);  // four lines, above the buttons
  lblTipText->setWordWrap(true);
  lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblTipText->setFont(Sized("Tahoma", 12));
  chkShowOnStartup = new QCheckBox(tr("Show On Startup"), this);
  chkShowOnStartup->setObjectName(QStringLiteral("chkShowOnStartup"));
  chkShowOnStartup->setChecked(true);
  btnNext = new QPushButton(tr("Next"), this);
  btnNext->setObjectName(QStringLiteral("btnNext"));
  btnOK = new QPushButton(tr("Close"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  // The buttons keep their place at the right, as wide as their captions need;
  // the check box has the room left of them.
  const auto widthFor = [](const QPushButton* b) { return std::max(60, b->fontMetrics().horizontalAdvance(b->text()) + 16); };
  // Close ends at x = 276 and is at least 60 px wide; a caption 40 px wide gives max(60, 56) = 60,
  // so x = 216.
  btnOK->setGeometry(276 - widthFor(btnOK), 100, widthFor(btnOK), 25);
  // Next sits 6 px left of Close: with both 60 px wide it starts at 216 - 6 - 60 = 150.
  btnNext->setGeometry(btnOK->x() - 6 - widthFor(btnNext), 100, widthFor(btnNext), 25);
  // The check box fills from x = 10 up to 4 px before Next: with Next at 150 it is 136 px wide.
  chkShowOnStartup->setGeometry(10, 102, btnNext->x() - 14, 22);
  // Shows the tip after the one on screen, because ShowTip left that tip's number in currentTip_.
  connect(btnNext, &QPushButton::clicked, this, [this] { ShowTip(currentTip_); });
  connect(btnOK, &QPushButton::clicked, this, &QDialog::reject);  // "Close", as Esc

  // ShowTip looks for the tips file in QDir::current(), so the working folder of the whole process
  // has to be the program data folder before the first call.
  QDir::setCurrent(QString::fromStdString(ProgramDataDir().string()));
  // Tip 1 when no number has been stored yet.
  ShowTip(store_.ReadIntDef("TipNumber", 1));
}

void TfrmTipOfTheDay::ShowTip(int n) {
  // In the user's language when they were translated, else in English.
  const std::string name =
      FileInUserLanguage(QDir::current(), QStringLiteral("tips"), QStringLiteral("txt"), locale()).toStdString();
  const FileRead tips = ReadUserFile(name, MiB(1));
  if (!tips.Ok()) {
    // Said once per start; the window then stays away rather than show nothing.
    DebugStr("Cannot read the tips file " + name + "; no tips are shown.");
    available_ = false;
    return;
  }
  n = HoldTipNumber(n, TipCount(tips.bytes));  // a hand-edited number, held to the tips there are
  TipColours colours;
  // The palette changes only when TipColoursFor supplies colours for this tip; otherwise the
  // previous tip's colours stay.
  if (TipColoursFor(n, colours)) {
    Paint(this, QPalette::Window, colours.background);
    Paint(pnl1, QPalette::Window, colours.bar);
    Paint(lblTipHead, QPalette::WindowText, colours.heading);
  }
  std::istringstream file(tips.bytes);
  const TipRead tip = ReadTip(file, n);
  // Next and done() both use this number, so the following start begins one tip further on.
  currentTip_ = tip.next;
  lblTipHead->setText(tr("Tip %1").arg(n));
  // The heading is sized to its text, and the bar is then moved to start 8 px right of it, so "Tip
  // 12" pushes the bar further right than "Tip 1" does.
  lblTipHead->adjustSize();
  pnl1->move(lblTipHead->geometry().right() + 8, pnl1->y());
  lblTipText->setText(QString::fromStdString(tip.text));
}

void TfrmTipOfTheDay::showEvent(QShowEvent* event) {
  // Centred over the owner before the first paint, so the dialog never appears in its default
  // place.
  if (QWidget* owner = parentWidget()) move(owner->geometry().center() - rect().center());
  QDialog::showEvent(event);
}

void TfrmTipOfTheDay::done(int result) {
  // Both settings are written inside one Batch on the store, before the dialog closes.
  SettingsStore::Batch batch(store_);
  store_.WriteBool("ShowTipsOnStartup", chkShowOnStartup->isChecked());
  store_.WriteInt("TipNumber", currentTip_);
  QDialog::done(result);
}

}  // namespace corvane
