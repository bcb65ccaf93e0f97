/*
 * Builds a fixed 272 by 151 tool dialog with a logo, the program's version, a web address the user
 * can open, a maker line and a Close button. The version text is filled in each time the box is
 * shown, through VersionLine, and the box is then centred on its owner. Close, Enter and Esc all
 * end it with accept.
 */
#include "ui/auxiliary/about_box.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

#include "corvane_version.h"
#include "ui/main/skin.h"
#include "ui/common/user_prompts.h"

namespace corvane {

namespace {
const QString kWebsite = QStringLiteral("https://metronome.corvane.example/");

QFont Tahoma12() {
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(12);
  return f;
}
}  // namespace

QString VersionLine(const QString& version) {
  static const QRegularExpression parts(QStringLiteral("^(\\d+)\\.(\\d+)\\.(\\d+)"));
  const QRegularExpressionMatch m = parts.match(version);
  if (!m.hasMatch()) return {};
  return QStringLiteral("%1.%2.%3").arg(m.captured(1).toInt()).arg(m.captured(2).toInt()).arg(m.captured(3).toInt());
}

// A tool window whose title bar asks only for a close button.
TfrmAbout::TfrmAbout(QWidget* owner) : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QString());
  setAccessibleName(tr("About Corvane Metronome"));  // the window has no title to read
  setFixedSize(272, 151);
  setFont(Tahoma12());

  img1 = new QLabel(this);
  img1->setObjectName(QStringLiteral("img1"));
  img1->setPixmap(skin::Logo());
  // Centred in the 272-pixel width: (272 − 188) / 2 = 42.
  img1->setGeometry((272 - 188) / 2, 14, 188, 29);
  lblVersion = new QLabel(this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblVersion->setGeometry((272 - 169) / 2, 52, 169, 16);
  lblVersion->setAlignment(Qt::AlignHCenter);
  lblVersion->setFont(Tahoma12());
  lnklblWebsite = new QLabel(this);
  lnklblWebsite->setObjectName(QStringLiteral("lnklblWebsite"));
  lnklblWebsite->setGeometry(10, 74, 252, 16);
  lnklblWebsite->setAlignment(Qt::AlignHCenter);
  lnklblWebsite->setFont(Tahoma12());
  // The same address is both the link's target and its visible text.
  lnklblWebsite->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(kWebsite));
  lnklblWebsite->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // Activating the link by mouse or keyboard hands the address to OpenWithShell.
  connect(lnklblWebsite, &QLabel::linkActivated, this, [](const QString& link) { OpenWithShell(QUrl(link)); });
  Label5 = new QLabel(tr("Made by Corvane Software."), this);
  Label5->setObjectName(QStringLiteral("Label5"));
  Label5->setGeometry(10, 124, 180, 16);
  Label5->setWordWrap(false);
  QFont small = Tahoma12();
  small.setPixelSize(10);
  Label5->setFont(small);
  BitBtn1 = new QPushButton(tr("Close"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(196, 118, 66, 25);
  // As the default button, Close also takes Enter.
  BitBtn1->setDefault(true);
  BitBtn1->setAutoDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmAbout::showEvent(QShowEvent* event) {
  lblVersion->setText(tr("version ") + VersionLine(QString::fromLatin1(kVersion)));
  // Moves the box so that its centre meets the owner's centre. The box's own centre is (135, 75),
  // so an owner centred at (500, 400) puts the box's top-left at (365, 325).
  if (QWidget* owner = parentWidget()) move(owner->geometry().center() - rect().center());
  QDialog::showEvent(event);
}

}  // namespace corvane
