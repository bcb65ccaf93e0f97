// The network session in the main window, on a session without a network:
// the L key and the menu join and leave, the indicator counts the others,
// the session's tempo is ours both ways, one beyond the limits is held and
// said once, and a start that waits for the quantum boundary counts down.
#include <QAction>
#include <QMessageBox>

#include "engine/virtual_session.h"
#include "gui_fixture.h"
#include "ui/main/press_label.h"

using namespace corvane;
using namespace corvane::testing;

class LinkTest : public WindowTest {
  Q_OBJECT

 private:
  void CreateInSession(const std::function<void(SettingsStore&)>& stored = {}) {
    ProgramWindows::Options o;
    o.stored = stored;
    o.sessions = [this](double bpm, bool share) {
      auto member = network.Join(bpm, share);
      member->OnChange([this] { M().SessionChanged(); });  // the test's one thread
      return std::unique_ptr<SessionTimeline>(std::move(member));
    };
    Create(o);
  }
  QString Indicator() {
    auto* label = Control<PressLabel>(QStringLiteral("lblPractice"));
    return label->isHidden() ? QString() : label->text();
  }

  VirtualSessionNetwork network;

 private slots:
  void joinedWithLKeyAndFollowsTheSessionsTempo() {
    CreateInSession();
    window->show();
    QVERIFY(Indicator().isEmpty());
    QVERIFY(Control<QAction>(QStringLiteral("mniLink"))->isEnabled());
    QTest::keyClick(window, Qt::Key_L);
    QVERIFY(M().LinkOn());
    QVERIFY(Control<QAction>(QStringLiteral("mniLink"))->isChecked());
    QCOMPARE(Indicator(), QStringLiteral("LINK 0"));

    auto other = network.Join(90);
    QCOMPARE(Indicator(), QStringLiteral("LINK 1"));
    QCOMPARE(network.Tempo(), 120.0);  // we were there first

    network.SetTempo(133, 0);
    QCOMPARE(S().BPM.load(), 133.0);
    QCOMPARE(Control<PressLabel>(QStringLiteral("lblTempo"))->text(), QStringLiteral("133"));
    QTest::keyClick(window, Qt::Key_Right);
    QCOMPARE(network.Tempo(), 134.0);

    // Beyond the limits (40 to 208): held, said once, not published back.
    network.SetTempo(300, 0);
    QCOMPARE(S().BPM.load(), 208.0);
    QCOMPARE(network.Tempo(), 300.0);
    auto boxes = window->findChildren<QMessageBox*>(QStringLiteral("LinkTempoHeld"));
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0]->isVisible() && !boxes[0]->isModal());
    QVERIFY(boxes[0]->text().contains(QStringLiteral("300")));
    network.SetTempo(310, 0);
    QCOMPARE(window->findChildren<QMessageBox*>(QStringLiteral("LinkTempoHeld")).size(), 1);

    // Left with the menu; the choice is kept.
    Control<QAction>(QStringLiteral("mniLink"))->trigger();
    QVERIFY(!M().LinkOn());
    QVERIFY(Indicator().isEmpty());
    network.SetTempo(100, 0);
    QCOMPARE(S().BPM.load(), 208.0);
    window->close();
    QCOMPARE(program->store.ReadBoolDef("LinkOn", true), false);
  }

  void joinedAgainAtStart() {
    CreateInSession([](SettingsStore& s) { s.WriteBool("LinkOn", true); });
    QVERIFY(M().LinkOn());
    QCOMPARE(Indicator(), QStringLiteral("LINK 0"));
  }

  // Others play; we start on our own (start and stop not shared) 1.5 beats
  // into their bar: the beat display counts the 3 beats to their next bar.
  void aStartCountsDownToTheBoundary() {
    CreateInSession([](SettingsStore& s) { s.WriteBool("LinkStartStopSync", false); });
    window->show();
    auto other = network.Join(120, false);
    QTest::keyClick(window, Qt::Key_L);
    network.SetTempo(120, 0);  // beat 0 at 0 s: bars every 2 s
    QTest::keyClick(window, Qt::Key_Space);
    program->backend.Device()->Pull(512, nullptr, 2'750'000'000);
    QTRY_COMPARE(Control<PressLabel>(QStringLiteral("lblBeat"))->text(), QStringLiteral("-3"));
    QVERIFY(M().IsPlaying());  // the start key stops the wait
    QTest::keyClick(window, Qt::Key_Space);
    program->backend.Device()->Pull(512, nullptr, 2'762'000'000);
    QVERIFY(!M().IsPlaying());
  }
};

QTEST_MAIN(LinkTest)
#include "link_test.moc"
