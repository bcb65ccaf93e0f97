#pragma once
// The tap sequence's time-out: a multimedia timer whose tick ends the
// sequence on the user-interface thread.
#include <QMetaObject>
#include <QObject>
#include <functional>

#include "flasher/multimedia_timer.h"

namespace corvane {

class TTimer1 : public TMultimediaTimer {
 public:
  // timedOut runs on context's thread, unless context is gone by then.
  TTimer1(QObject* context, std::function<void()> timedOut) {
    onTick_ = [context, timedOut = std::move(timedOut)] {
      QMetaObject::invokeMethod(context, timedOut, Qt::QueuedConnection);
    };
  }
  ~TTimer1() override { StopTicks(); }

 protected:
  void DoTimer() override {
    SetEnabled(false);  // one time-out is enough
    onTick_();
  }

 private:
  std::function<void()> onTick_;
};

}  // namespace corvane
