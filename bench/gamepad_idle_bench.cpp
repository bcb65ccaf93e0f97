// What the gamepad capture costs an idle program: CPU time and context
// switches of this process over some seconds of the event loop, with no pad
// attached and with SDL's virtual joystick attached.
// Usage: gamepad_idle_bench [SECONDS]
#include <SDL.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "platform/sdl_joystick.h"
#include "ui/main/gamepad_poller.h"

using namespace corvane;

namespace {

struct Usage {
  double cpu;
  long switches;
};

Usage Now() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return {u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6,
          u.ru_nvcsw + u.ru_nivcsw};
}

void Measure(const char* what, int seconds) {
  const Usage before = Now();
  QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
  QCoreApplication::exec();
  const Usage after = Now();
  std::printf("%-22s CPU %.3f %%, %.1f context switches a second\n", what, (after.cpu - before.cpu) * 100 / seconds,
              static_cast<double>(after.switches - before.switches) / seconds);
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  int moves = 0;
  GamepadPoller poller(std::make_unique<SdlJoystick>(), [&](int, int) { ++moves; }, [](uint32_t) {});
  Measure("idle, no capture", seconds);
  poller.Capture();
  Measure("no pad attached", seconds);
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
  if (index < 0) return 1;
  Measure("a pad attached", seconds);
  SDL_JoystickDetachVirtual(index);
  return 0;
}
