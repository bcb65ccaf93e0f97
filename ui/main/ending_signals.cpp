#include "ui/main/ending_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace corvane {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
int writeEnd = -1;  // async-signal-safe access from the handler

void OnSignal(int number) {
  const int saved = errno;
  ::signal(number, SIG_DFL);  // a second one ends a program that no longer answers
  const unsigned char byte = static_cast<unsigned char>(number);
  [[maybe_unused]] ssize_t written = ::write(writeEnd, &byte, 1);
  errno = saved;
}

}  // namespace

EndingSignals::EndingSignals(QObject* parent) : QObject(parent) {
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  writeEnd = pipe_[1];
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::Read);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : kSignals) sigaction(number, &action, nullptr);
}

EndingSignals::~EndingSignals() {
  for (int number : kSignals) std::signal(number, SIG_DFL);
  writeEnd = -1;
  for (int fd : pipe_)
    if (fd >= 0) ::close(fd);
}

void EndingSignals::Read() {
  unsigned char byte = 0;
  while (::read(pipe_[0], &byte, 1) == 1) emit EndRequested(byte);
}

}  // namespace corvane
