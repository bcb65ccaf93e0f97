#pragma once
// SIGTERM (a session's end, kill), SIGINT (Ctrl-C in the terminal) and
// SIGHUP (the terminal closed) reach the user-interface thread as a Qt
// signal, so that the program can end as its close button ends it.
#include <QObject>
#include <memory>

namespace corvane {

class WakePipe;

class EndingSignals : public QObject {
  Q_OBJECT
 public:
  // One instance at a time: the signal handlers write to its pipe.
  explicit EndingSignals(QObject* parent = nullptr);
  ~EndingSignals() override;

 signals:
  void EndRequested(int signalNumber);

 private:
  void Read();

  std::unique_ptr<WakePipe> pipe_;
};

}  // namespace corvane
