// The network session in the main window: its menu items, the LINK
// indicator with the number of other members, the beats a start waits for
// the session's quantum boundary, and the word that its tempo is held.
#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>

#include "metronome/metronome.h"
#include "ui/main/main_window.h"
#include "ui/main/press_label.h"

namespace corvane {

void TfrmMain::CreateLinkItems() {
  linkItem_ = mainMenu_->addAction(tr("Link"));
  linkItem_->setObjectName(QStringLiteral("mniLink"));
  linkItem_->setCheckable(true);
  linkItem_->setEnabled(false);  // until the program can join a session
  linkItem_->setToolTip(tr("Tempo and beat shared with the Ableton Link programs on the local network"));
  connect(linkItem_, &QAction::triggered, this, [this](bool on) { metronome_.SetLinkOn(on); });
  linkSyncItem_ = mainMenu_->addAction(tr("Link Start/Stop Sync"));
  linkSyncItem_->setObjectName(QStringLiteral("mniLinkStartStop"));
  linkSyncItem_->setCheckable(true);
  linkSyncItem_->setEnabled(false);
  linkSyncItem_->setChecked(metronome_.Ui().linkStartStopSync);
  connect(linkSyncItem_, &QAction::triggered, this, [this](bool on) { metronome_.SetLinkStartStopSync(on); });
}

void TfrmMain::LinkChanged() {
  linkItem_->setEnabled(metronome_.LinkAvailable());
  linkSyncItem_->setEnabled(metronome_.LinkAvailable());
  linkItem_->setChecked(metronome_.LinkOn());
  UpdatePracticeIndicator();
}

void TfrmMain::ShowLinkWait() {
  if (!linkWaitTimer_) {
    linkWaitTimer_ = new QTimer(this);
    linkWaitTimer_->setInterval(40);
    connect(linkWaitTimer_, &QTimer::timeout, this, [this] {
      // Counted down in the beat's place until the first beat takes it;
      // the sound device takes the start within a few periods.
      const int beats = metronome_.LinkWaitingBeats();
      if (beats > 0 && !AnimatorMode()) lblBeat->setText(locale().toString(-beats));
      if (beats == 0 && --linkWaitPolls_ <= 0) linkWaitTimer_->stop();
    });
  }
  linkWaitPolls_ = 10;
  linkWaitTimer_->start();
}

void TfrmMain::SessionTempoHeld(double sessionBpm, double held) {
  // Not in the way: the music goes on while the player reads it.
  auto* box = new QMessageBox(QMessageBox::Information, windowTitle(),
                              tr("The Link session plays at %1 BPM, beyond your tempo limits: the metronome plays at "
                                 "%2 BPM in its own time until the session comes back within them.")
                                  .arg(locale().toString(sessionBpm, 'g', 6), locale().toString(held, 'g', 6)),
                              QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("LinkTempoHeld"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

}  // namespace corvane
