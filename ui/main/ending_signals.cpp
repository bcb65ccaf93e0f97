/*
 * Passes SIGTERM, SIGINT and SIGHUP to the UI thread. The handler writes each signal's number as a
 * byte into a wake pipe, and reading the pipe emits EndRequested once per byte. The handler
 * reaches the pipe through file-scope writeEnd.
 */
#include "ui/main/ending_signals.h"

#include <cerrno>
#include <csignal>

#include "ui/common/wake_pipe.h"

namespace corvane {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
int writeEnd = -1;  // async-signal-safe access from the handler

void OnSignal(int number) {
  // The pipe write may change errno, which the interrupted code may still read.
  const int saved = errno;
  ::signal(number, SIG_DFL);  // a second one ends a program that no longer answers
  WakePipe::Write(writeEnd, static_cast<unsigned char>(number));
  errno = saved;
}

}  // namespace

EndingSignals::EndingSignals(QObject* parent)
    : QObject(parent), pipe_(std::make_unique<WakePipe>(this, [this] { Read(); })) {
  // Without a pipe, no handler is installed and the signals keep their default action.
  if (!pipe_->Valid()) return;
  writeEnd = pipe_->WriteEnd();
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : kSignals) sigaction(number, &action, nullptr);
}

EndingSignals::~EndingSignals() {
  for (int number : kSignals) std::signal(number, SIG_DFL);
  writeEnd = -1;
}

void EndingSignals::Read() {
  pipe_->Drain([this](unsigned char number) { emit EndRequested(number); });
}

}  // namespace corvane
