#pragma once
// The system-wide start key on X11: Space with the chosen modifiers grabbed
// on the root window through xcb, so that it arrives whichever program has
// the focus. Elsewhere (Wayland, offscreen) registering fails quietly; a
// desktop-portal implementation of GlobalHotKey can stand in there.
#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>
#include <vector>

#include "metronome/global_input.h"

namespace corvane {

class X11HotKey : public GlobalHotKey, public QAbstractNativeEventFilter {
 public:
  explicit X11HotKey(std::function<void()> pressed);
  ~X11HotKey() override;

  // False, without a message, when another program holds the combination
  // or there is no X11 display; nothing stays grabbed then.
  bool Register(int modifiers) override;
  void Unregister() override;
  bool Registered() const { return !grabbed_.empty(); }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  std::function<void()> pressed_;
  void* connection_ = nullptr;  // xcb_connection_t*, Qt's own
  uint32_t root_ = 0;
  uint8_t keycode_ = 0;
  uint16_t base_ = 0;
  std::vector<uint16_t> grabbed_;
};

}  // namespace corvane
