// The gamepad through SDL2's virtual joystick (no hardware), and its polling
// while pads come and go.
#include <SDL.h>

#include "engine/sdl_joystick.h"
#include "engine/streaming.h"
#include "gui_fixture.h"
#include "ui/main/gamepad_poller.h"

using namespace corvane;
using namespace corvane::testing;

namespace {

// A pad that the test plugs in and out.
struct FakeJoystick : JoystickSource {
  bool* attached;
  PadSample* sample;
  FakeJoystick(bool* a, PadSample* s) : attached(a), sample(s) {}
  bool Open() override { return *attached; }
  std::optional<PadSample> Read() override { return *attached ? std::optional(*sample) : std::nullopt; }
  void Close() override {}
};

}  // namespace

class SystemInputTest : public WindowTest {
  Q_OBJECT

  std::unique_ptr<GamepadPoller> Poller(std::unique_ptr<JoystickSource> source) {
    return std::make_unique<GamepadPoller>(
        std::move(source), [this](int x, int y) { window->GamepadMoved(x, y); },
        [this] { window->GamepadButtonPressed(); });
  }

 private slots:
  void virtualJoystickDrivesTheMainWindow() {
    Create();
    auto poller = Poller(std::make_unique<SdlJoystick>());
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
    QVERIFY2(index >= 0, SDL_GetError());
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    QVERIFY(pad);
    QVERIFY(poller->Capture());
    QCOMPARE(poller->Interval(), GamepadPoller::kPollMs);
    auto set = [&](int axis, int16_t value) {
      SDL_JoystickSetVirtualAxis(pad, axis, value);
      poller->Poll();
    };
    set(0, 32767);  // right: +4 BPM, within the limits
    QCOMPARE(S().BPM.load(), 124.0);
    poller->Poll();  // held: nothing more
    QCOMPARE(S().BPM.load(), 124.0);
    set(0, 0);
    set(0, -32768);  // left
    QCOMPARE(S().BPM.load(), 120.0);
    set(0, 0);
    set(1, -32768);  // up: louder
    QCOMPARE(S().MasterVol.load(), -750);
    set(1, 32767);   // down
    QCOMPARE(S().MasterVol.load(), -1000);
    SDL_JoystickSetVirtualButton(pad, 2, 1);
    poller->Poll();
    QVERIFY(IsPlaying());
    SDL_JoystickSetVirtualButton(pad, 2, 0);
    poller->Poll();
    SDL_JoystickSetVirtualButton(pad, 0, 1);
    poller->Poll();
    QVERIFY(!IsPlaying());
    poller->Release();
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
  }

  void padsComeAndGoAndAnIdleProgramSleeps() {
    Create();
    bool attached = false;
    PadSample sample;
    auto poller = Poller(std::make_unique<FakeJoystick>(&attached, &sample));
    QVERIFY(!poller->Capture());  // no pad: not reported, looked for once a second
    QVERIFY(poller->Captured());
    QCOMPARE(poller->Interval(), GamepadPoller::kLookForPadMs);
    attached = true;  // plugged in after the start
    sample.x = 32767;
    poller->Poll();
    QCOMPARE(poller->Interval(), GamepadPoller::kPollMs);
    QCOMPARE(S().BPM.load(), 124.0);
    attached = false;  // unplugged: silently back to looking
    poller->Poll();
    QCOMPARE(poller->Interval(), GamepadPoller::kLookForPadMs);
    QCOMPARE(sandbox->messages, QStringList());
    poller->Release();
    QVERIFY(!poller->Captured());
  }
};

QTEST_MAIN(SystemInputTest)
#include "system_input_test.moc"
