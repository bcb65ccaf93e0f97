// The gamepad through SDL2's virtual joystick (no hardware), and its polling
// while pads come and go.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <SDL.h>

#include "platform/sdl_joystick.h"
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
        std::move(source), [this](int x, int y) { M().GamepadMoved(x, y); },
        [this](uint32_t pressed) { M().GamepadButtonPressed(pressed); });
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
    QVERIFY(M().IsPlaying());
    SDL_JoystickSetVirtualButton(pad, 2, 0);
    poller->Poll();
    SDL_JoystickSetVirtualButton(pad, 0, 1);
    poller->Poll();
    QVERIFY(!M().IsPlaying());
    poller->Release();
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
  }

  void padsComeAndGoAndAnIdleProgramSleeps() {
    Create();
    QTemporaryDir devices;  // stands for the input device folder
    bool attached = false;
    PadSample sample;
    auto poller = std::make_unique<GamepadPoller>(
        std::make_unique<FakeJoystick>(&attached, &sample), [this](int x, int y) { M().GamepadMoved(x, y); },
        [this](uint32_t pressed) { M().GamepadButtonPressed(pressed); }, devices.path());
    QVERIFY(!poller->Capture());  // no pad: not reported
    QVERIFY(poller->Captured());
    QVERIFY(!poller->Ticking());  // asleep until a device comes
    QFile(devices.filePath("event7")).open(QIODevice::WriteOnly);  // something plugged in, not yet a pad
    QTRY_VERIFY(poller->Ticking());
    QCOMPARE(poller->Interval(), GamepadPoller::kLookForPadMs);
    attached = true;  // the pad can be opened a moment later
    sample.x = 32767;
    poller->Poll();
    QCOMPARE(poller->Interval(), GamepadPoller::kPollMs);
    QCOMPARE(S().BPM.load(), 124.0);
    attached = false;  // unplugged: silently back to sleep
    poller->Poll();
    QVERIFY(!poller->Ticking());
    QCOMPARE(sandbox->messages, QStringList());
    QFile::remove(devices.filePath("event7"));  // a change, but no pad: a few looks, then sleep again
    QTRY_VERIFY(poller->Ticking());
    for (int i = 0; i < GamepadPoller::kLooksAfterAChange && poller->Ticking(); ++i) poller->Poll();
    QVERIFY(!poller->Ticking());
    poller->Release();
    QVERIFY(!poller->Captured());
  }

  void aDeviceFolderMadeLaterIsWatchedToo() {
    Create();
    QTemporaryDir dev;
    bool attached = false;
    PadSample sample;
    GamepadPoller poller(std::make_unique<FakeJoystick>(&attached, &sample), [](int, int) {}, [](uint32_t) {},
                         dev.filePath("input"));
    QVERIFY(!poller.Capture());
    QVERIFY(!poller.Ticking());
    QVERIFY(QDir(dev.path()).mkdir("input"));  // the first input device ever
    QTRY_VERIFY(poller.Ticking());
    for (int i = 0; i < GamepadPoller::kLooksAfterAChange && poller.Ticking(); ++i) poller.Poll();
    QVERIFY(!poller.Ticking());
    QFile(dev.filePath("input/event0")).open(QIODevice::WriteOnly);  // now the folder itself is watched
    QTRY_VERIFY(poller.Ticking());
  }

  void withNothingToWatchItLooksEverySecond() {
    Create();
    bool attached = false;
    PadSample sample;
    GamepadPoller poller(std::make_unique<FakeJoystick>(&attached, &sample), [](int, int) {}, [](uint32_t) {},
                         QStringLiteral("/nonexistent/input"));
    QVERIFY(!poller.Capture());
    QVERIFY(poller.Ticking());
    QCOMPARE(poller.Interval(), GamepadPoller::kLookForPadMs);
  }
};

QTEST_MAIN(SystemInputTest)
#include "system_input_test.moc"
