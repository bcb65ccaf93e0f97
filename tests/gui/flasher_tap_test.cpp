// The beat flasher window and tap tempo, through the main window.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QWheelEvent>

#include "engine/streaming.h"
#include "ui/flasher/flash_window.h"
#include "gui_fixture.h"
#include "ui/main/press_label.h"
#include "ui/main/tap_timer.h"

using namespace corvane;
using namespace corvane::testing;

class FlasherTapTest : public WindowTest {
  Q_OBJECT

  TfrmMain* main = nullptr;
  uint32_t now = 0;  // the tap clock, in ms

  void Create(const std::function<void(SettingsStore&)>& stored = {}) {
    WindowTest::Create(true, stored);
    main = window;
    M().SetTapClock([this] { return now; });
    main->RunStartupSequence();
  }
  QAction* FlasherItem(const char* name) { return FindControl<QAction>(Flasher(), name); }
  void TapAt(uint32_t ms) {
    now = ms;
    auto* tap = main->findChild<PressLabel*>("imgBtnTap");
    PressAt(tap, {300, 105});
    ReleaseAt(tap, {300, 105});
  }
  double Bpm() { return S().BPM; }
  QLabel* TapLabel() { return main->findChild<QLabel*>("lblTap"); }
  TfrmFlash* Flasher() { return main->Flasher(); }
  QColor Frame(QPoint at) {
    Flasher()->grab();  // paints
    return Flasher()->BackBuffer().pixelColor(at);
  }

 private slots:

  void tapTempo_data() {
    QTest::addColumn<QList<int>>("taps");
    QTest::addColumn<bool>("fractional");
    QTest::addColumn<double>("bpm");
    QTest::addColumn<int>("timeout");
    // The tap rules are the controller's; here, the button, the option and the timer.
    QTest::newRow("118.81 as integer") << QList<int>{0, 500, 1010} << false << 119.0 << 1512;
    QTest::newRow("118.81 as fraction") << QList<int>{0, 500, 1010} << true << 118.8 << 1515;
  }
  void tapTempo() {
    Create();
    Option<QRadioButton>(DATA(bool, fractional) ? "rbTapFractional" : "rbTapInteger")->setChecked(true);
    QFETCH(QList<int>, taps);
    TapAt(uint32_t(taps[0]));
    QVERIFY(M().IsTapping());
    QVERIFY(!TapLabel()->isHidden());
    // A lone tap ends after three beats of the slowest tempo: 4.5 s at 40.
    QVERIFY(main->TapTimer()->Enabled());
    QCOMPARE(int(main->TapTimer()->Interval()), 4500);
    for (int i = 1; i < taps.size(); ++i) TapAt(uint32_t(taps[i]));
    QCOMPARE(Bpm(), DATA(double, bpm));
    QVERIFY(main->TapTimer()->Enabled());
    QCOMPARE(int(main->TapTimer()->Interval()), DATA(int, timeout));
  }

  void sequenceEndsAfterThreeBeatsThenStartsAnew() {
    Create();
    TapAt(0);
    TapAt(100);  // 208 BPM: time-out after 865 ms
    QVERIFY(M().IsTapping());
    QTRY_VERIFY_WITH_TIMEOUT(!M().IsTapping(), 5000);
    QVERIFY(TapLabel()->isHidden());
    TapAt(60000);  // a new sequence: the pause before it does not count
    TapAt(60500);
    QCOMPARE(Bpm(), 120.0);

    // A stray tap, long before the next taps: it ends on its own (its 4.5 s
    // shortened here) and the next eight taps at 100 BPM give 100, not 40.
    QTRY_VERIFY_WITH_TIMEOUT(!M().IsTapping(), 5000);
    TapAt(100000);
    QCOMPARE(int(main->TapTimer()->Interval()), 4500);
    main->TapTimer()->SetEnabled(false);
    main->TapTimer()->SetInterval(20);
    main->TapTimer()->SetEnabled(true);
    QTRY_VERIFY(!M().IsTapping());
    for (uint32_t tap = 0; tap < 8; ++tap) TapAt(110000 + 600 * tap);
    QCOMPARE(Bpm(), 100.0);
  }

  void otherEndsOfASequence() {
    Create();
    TapAt(0);
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(main, &wheel);
    QVERIFY(!M().IsTapping());
    QCOMPARE(Bpm(), 119.0);

    TapAt(1000);
    PressAt(main->findChild<PressLabel*>("lblTap"), {220, 112});
    QVERIFY(!M().IsTapping());

    TapAt(2000);
    M().StartStop();  // starting the stream ends tapping
    QVERIFY(!M().IsTapping());
    QVERIFY(M().IsPlaying());
    TapAt(3000);  // and a tap stops the stream
    QVERIFY(!M().IsPlaying());
    QVERIFY(M().IsTapping());
  }

  void flasherGeometry() {
    Create();
    const QRect m = main->geometry();
    QCOMPARE(Flasher()->geometry(), QRect(m.left(), m.top() + m.height(), m.width(), 258));
    Flasher()->setGeometry(20, 30, 300, 280);
    main->close();
    QCOMPARE(program->store.ReadIntDef("FlasherLeft", 0), 20);
    QCOMPARE(program->store.ReadIntDef("FlasherTop", 0), 30);
    QCOMPARE(program->store.ReadIntDef("FlasherWidth", 0), 300);
    QCOMPARE(program->store.ReadIntDef("FlasherHeight", 0), 280);

    program.reset();  // the next start
    Create([](SettingsStore& s) {
      s.WriteInt("FlasherLeft", 5);
      s.WriteInt("FlasherTop", 6);
      s.WriteInt("FlasherWidth", 200);
      s.WriteInt("FlasherHeight", 150);
    });
    QCOMPARE(Flasher()->geometry(), QRect(5, 6, 200, 150));
    FlasherItem("Resetwindow1")->trigger();
    const QRect g = main->geometry();
    QCOMPARE(Flasher()->geometry(), QRect(g.left(), g.top() + g.height(), g.width(), 258));
  }

  // A beat or a fade step repaints only part of the window: every pixel
  // that changes must lie in that part, whatever the window's shape.
  void repaintsCoverEveryChange_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("square") << QSize(250, 250);
    QTest::newRow("wide") << QSize(400, 258);
    QTest::newRow("tall, small") << QSize(90, 160);
  }
  void repaintsCoverEveryChange() {
    Create();
    Flasher()->resize(DATA(QSize, size));
    Flasher()->StopFade();
    QImage before = Flasher()->grab().toImage();
    auto check = [&](const char* step) {
      Flasher()->StopFade();
      const QImage after = Flasher()->grab().toImage();
      const QRect area = Flasher()->LastUpdateArea();
      for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
          if (after.pixel(x, y) != before.pixel(x, y) && !area.contains(x, y))
            QFAIL(qPrintable(QStringLiteral("%1: (%2, %3) changed outside the repainted area").arg(step).arg(x).arg(y)));
      before = after;
    };
    QTest::keyClick(main, Qt::Key_Space);  // playing: the beat numbers show
    QVERIFY(M().IsPlaying());
    for (const auto& [cell, kind] : std::vector<std::pair<int16_t, int>>{{1, 1}, {2, 2}, {2, 3}, {3, 2}, {12, 2}, {1, 1}}) {
      Flasher()->Update(cell, kind);
      check("beat");
      for (int i = 0; i < 3; ++i) {
        Flasher()->FadeStep();
        check("fade step");
      }
    }
    FlasherItem("Beatnumber1")->setChecked(false);
    Flasher()->Update();
    check("number hidden");
    QTest::keyClick(main, Qt::Key_Space);  // stopped: the name shows
    Flasher()->Update();
    check("stopped");
    // Each frame redraws only what changes: after all these frames the
    // picture is the one drawn afresh at this size.
    const QImage drawnOver = Flasher()->grab().toImage();
    Flasher()->resize(DATA(QSize, size) + QSize(1, 1));
    Flasher()->grab();
    Flasher()->resize(DATA(QSize, size));
    QCOMPARE(Flasher()->grab().toImage(), drawnOver);
  }

  void flasherFrames() {
    Create();
    Flasher()->Update(1, 1);
    Flasher()->StopFade();
    QCOMPARE(Frame({125, 125}), QColor(255, 0, 0));  // accented: red at full light
    QCOMPARE(Frame({5, 5}), QColor(Qt::black));
    for (int i = 0; i < 1; ++i) Flasher()->FadeStep();
    QCOMPARE(Frame({125, 60}), QColor(204, 0, 0));  // dimmed with the light
    Flasher()->Update(2, 2);
    Flasher()->StopFade();
    QCOMPARE(Frame({125, 60}), QColor(0, 255, 0));
    FlasherItem("Flashinglight1")->setChecked(false);
    QCOMPARE(Frame({125, 60}), QColor(Qt::black));
    FlasherItem("Flashinglight1")->setChecked(true);
    TapAt(0);  // the tap colour while tapping
    Flasher()->StopFade();
    QCOMPARE(Frame({125, 60}), QColor(255, 255, 0));

    // Stopped: the name is written across the disc in silver.
    auto silverPixels = [this] {
      Flasher()->grab();
      const QImage& img = Flasher()->BackBuffer();
      int silver = 0;
      for (int y = 100; y < 150; ++y)
        for (int x = 60; x < 200; ++x) silver += img.pixelColor(x, y) == QColor(0xC0, 0xC0, 0xC0);
      return silver;
    };
    QVERIFY(silverPixels() > 10);

    // The picture sits in the largest centred square, black beside it.
    Flasher()->resize(400, 250);
    const QImage shown = Flasher()->grab().toImage();
    QCOMPARE(shown.pixelColor(70, 125), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(200, 125), Frame({125, 125}));
  }

  void accentsShowWithSubdivisions_data() {
    QTest::addColumn<QString>("subbeats");
    QTest::newRow("duple") << "ss";
    QTest::newRow("triple") << "sss";
  }
  void accentsShowWithSubdivisions() {
    Create();
    S().SetMeter("Xxx");
    S().SetSubbeats(DATA(QString, subbeats).toStdString());
    const auto stop = qScopeGuard([this] { program->engine->StopAndWait(); });
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(Flasher()));
    M().StartStop();
    VirtualAudioDevice* device = program->backend.Device();
    auto* beat = Control<QLabel>("lblBeat");
    // Every change each window showed: the cell and whether it is accented.
    using Shown = QPair<int, bool>;
    QList<Shown> display, flasher;
    int fullAccents = 0;
    for (uint32_t heard = 1000; heard < 2 * 3 * 22050; heard += 1000) {  // two bars
      device->Pull(1000, nullptr, 0);  // heard at once
      QCoreApplication::processEvents();
      const Shown d{beat->text().toInt(), beat->font().bold()};
      if (display.isEmpty() || display.last() != d) display << d;
      const Shown f{Flasher()->ShownCell(), Flasher()->ShownKind() == 1};
      if (flasher.isEmpty() || flasher.last() != f) {
        flasher << f;
        if (f.second && Flasher()->Fade().Brightness() == 255 && Flasher()->CurrentColour() == 0x0000FF) ++fullAccents;
      }
    }
    // The downbeat shows as an accent, until the next subbeat of its beat.
    const QList<Shown> bar{{1, true}, {1, false}, {2, false}, {3, false}};
    QCOMPARE(display, bar + bar);
    QCOMPARE(flasher, bar + bar);
    QCOMPARE(fullAccents, 2);
  }

  void minimisingTakesTheFlasherAlongAndAShownFlasherFollows() {
    Create();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(Flasher()));
    PressAt(Control("imgMinimize"), {300, 8});
    QVERIFY(main->isMinimized());
    QVERIFY(Flasher()->isMinimized());  // not left on screen, frozen

    // The main window hidden, the flasher shown: the beats still reach it.
    Flasher()->showNormal();
    main->hide();
    const auto stop = qScopeGuard([this] { program->engine->StopAndWait(); });
    M().StartStop();
    program->backend.Device()->Pull(24000, nullptr, 0);  // past beat 2
    QTRY_COMPARE(Flasher()->ShownCell(), int16_t(2));
  }

  void flasherFollowsTheBeats() {
    Create();
    const auto stop = qScopeGuard([this] { program->engine->StopAndWait(); });
    main->show();  // beats reach the windows only while the main window shows
    M().StartStop();
    QCoreApplication::processEvents();
    QCOMPARE(Flasher()->Fade().Brightness(), uint8_t(0));  // nothing heard yet
    VirtualAudioDevice* device = program->backend.Device();
    // The device renders beat 1 now; it will be heard 300 ms from now, and
    // shows then, not before.
    using namespace std::chrono;
    const auto heard = steady_clock::now() + milliseconds(300);
    device->Pull(1024, nullptr, duration_cast<nanoseconds>(heard.time_since_epoch()).count());
    QTest::qWait(100);
    QCOMPARE(Flasher()->Fade().Brightness(), uint8_t(0));
    QTRY_VERIFY(Flasher()->Fade().Brightness() > 0);
    QVERIFY(steady_clock::now() >= heard);
    QCOMPARE(Flasher()->ShownCell(), int16_t(1));
    device->Pull(22050 - 1024, nullptr, 0);  // up to the last frame before beat 2 at 120 BPM
    QTest::qWait(20);
    QCOMPARE(Flasher()->ShownCell(), int16_t(1));
    device->Pull(1, nullptr, 0);
    QTRY_COMPARE(Flasher()->ShownCell(), int16_t(2));
    M().StartStop();
    QTRY_COMPARE(Flasher()->Fade().Brightness(), uint8_t(0));  // it fades out on its own
    QVERIFY(!Flasher()->Fading());
  }


  void closingHintAndMenu() {
    Create();
    auto* item = Control<QAction>("mniBeatFlasher");
    QCOMPARE(item->text(), QString("Beat Flasher window"));
    QVERIFY(item->isChecked() && item->isEnabled());
    QVERIFY(Flasher()->isVisible());
    sandbox->checkBoxAnswer = true;
    Flasher()->close();
    QCOMPARE(sandbox->messages, QStringList{"You can re-open this window by using Menu->Beat Flasher."});
    QVERIFY(M().Ui().dontShowFlasherHint);
    QVERIFY(!Flasher()->isVisible());
    QVERIFY(!item->isChecked());
    item->trigger();
    QVERIFY(Flasher()->isVisible());
    Flasher()->close();
    QCOMPARE(sandbox->messages.size(), 1);  // not again
    QVERIFY(Flasher());                     // hidden, not destroyed
  }

  void fadeRunsOnlyWhileSeen() {
    Create();
    QVERIFY(QTest::qWaitForWindowExposed(Flasher()));
    Flasher()->Update(1, 1);
    QVERIFY(Flasher()->Fading());
    Flasher()->hide();
    QVERIFY(!Flasher()->Fading());
    Flasher()->show();
    QVERIFY(Flasher()->Fading());  // still lit: it goes on fading
  }

  void destroyedWhileFading() {
    for (int round = 0; round < 3; ++round) {
      Create();
      QVERIFY(QTest::qWaitForWindowExposed(Flasher()));  // nobody sees an unexposed one fade
      Flasher()->Update(1, 1);
      QTest::qWait(40 + round * 15);  // a fade step or two are on their way
      QVERIFY(Flasher()->Fading());
      main->close();  // the flasher goes with its timer running
      QVERIFY(!main->Flasher());
      QTest::qWait(40);  // paint requests still queued must not reach it
      program.reset();
    }
  }

  void keysReachTheMainWindow() {
    Create();
    QTest::keyClick(Flasher(), Qt::Key_3);
    QCOMPARE(QString::fromStdString(S().rhythm.Get().meter), QString("Xxx"));
    QTest::keyClick(Flasher(), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(Bpm(), 128.0);
  }
};

QTEST_MAIN(FlasherTapTest)
#include "flasher_tap_test.moc"
