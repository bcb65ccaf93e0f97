/*
 * Creates a non-blocking, close-on-exec pipe and watches its read end with a QSocketNotifier that
 * calls onReadable on context's thread. Writers add single bytes; the handler reads them back with
 * Drain.
 */
#include "ui/common/wake_pipe.h"

#include <fcntl.h>
#include <unistd.h>

namespace corvane {

WakePipe::WakePipe(QObject* context, std::function<void()> onReadable) {
  if (::pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) {
    // With no pipe, both ends are -1: Valid is false, Write and Drain do nothing, and there is no
    // notifier.
    fds_[0] = fds_[1] = -1;
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(fds_[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, context, std::move(onReadable));
}

WakePipe::~WakePipe() {
  // The notifier is removed before the descriptor it watches is closed.
  notifier_.reset();
  for (int fd : fds_)
    if (fd >= 0) ::close(fd);
}

void WakePipe::Write(int writeEnd, unsigned char byte) {
  if (writeEnd < 0) return;
  [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
}

void WakePipe::Drain(const std::function<void(unsigned char)>& each) const {
  if (fds_[0] < 0) return;
  unsigned char byte = 0;
  while (::read(fds_[0], &byte, 1) == 1) each(byte);
}

}  // namespace corvane
