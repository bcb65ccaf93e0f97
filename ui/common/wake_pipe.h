#pragma once
// A pipe whose read end the user-interface thread watches: another thread,
// or a signal handler, wakes that thread by writing a byte, without a lock
// or an allocation.
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace corvane {

class WakePipe {
 public:
  // onReadable runs on the thread that owns context, until either is gone.
  WakePipe(QObject* context, std::function<void()> onReadable);
  ~WakePipe();
  WakePipe(const WakePipe&) = delete;
  WakePipe& operator=(const WakePipe&) = delete;

  bool Valid() const { return fds_[1] >= 0; }
  int WriteEnd() const { return fds_[1]; }
  // Async-signal-safe; a full pipe drops the byte (a wake-up is pending anyway).
  static void Write(int writeEnd, unsigned char byte);
  void Write(unsigned char byte) const { Write(fds_[1], byte); }
  // Reads what is waiting, byte by byte.
  void Drain(const std::function<void(unsigned char)>& each) const;

 private:
  int fds_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace corvane
