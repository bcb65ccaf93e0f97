// The main window driven as a user would: sliders, typed tempo, keys, wheel,
// rhythm menu, display and start-up checks.
#include <QAction>
#include <QPushButton>
#include <QLineEdit>
#include <QMenu>
#include <QWheelEvent>
#include <sys/stat.h>
#include <map>
#include <thread>

#include "engine/audio_engine.h"
#include "engine/streaming.h"
#include "gui_fixture.h"
#include "ui/main/keyboard_layout.h"
#include "ui/main/main_window.h"
#include "ui/main/press_label.h"
#include "ui/options/sound_combo.h"
#include "ui/main/skin.h"

using namespace corvane;
using namespace corvane::testing;

// Registers the modifier flags with Qt's meta-type system so that keyEvents_data can keep them in
// a QTest column and keyEvents can read them back; a data column only holds types the meta-type
// system knows.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class MainWindowTest : public WindowTest {
  Q_OBJECT

 private:
  PressLabel* Label(const char* name) { return Control<PressLabel>(name); }
  QMenu* Menu(const char* name) { return Control<QMenu>(name); }
  // Takes its arguments as meter, divisor, subbeats, but the braced rhythm below is built as
  // meter, subbeats, divisor. Keep that order in mind when adding calls. The Command source marks
  // the change as coming from a command, the same path the menu and the keys take.
  void SetRhythm(const char* meter, int divisor, const char* subbeats) {
    M().ApplyRhythm({meter, subbeats, divisor}, RhythmSource::Command);
  }
  // Collects the texts of the checked items in the RhythmMenu submenu whose title matches exactly.
  // If no submenu has that title, or nothing in it is checked, the list is empty, so a misspelled
  // title reads as "nothing checked".
  QStringList CheckedItems(const QString& submenu) {
    QStringList checked;
    for (QAction* a : Menu("RhythmMenu")->actions())
      if (a->menu() && a->text() == submenu)
        for (QAction* item : a->menu()->actions())
          if (item->isChecked()) checked << item->text();
    return checked;
  }
  // Sends one synthetic wheel event straight to the window, so it is handled before this returns.
  // A delta of 120 is one notch in Qt's angle units, and a negative delta turns toward the user.
  void Wheel(int delta, Qt::KeyboardModifiers mods) {
    // With Alt, X11 reports the wheel as a sideways scroll.
    const QPoint angle = mods & Qt::AltModifier ? QPoint(delta, 0) : QPoint(0, delta);
    // Both positions are fixed at (100, 100). The pixel delta is left empty so only the angle
    // delta counts, and the final false means the direction is not inverted.
    QWheelEvent event(QPointF(100, 100), QPointF(100, 100), QPoint(), angle, Qt::NoButton, mods, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(window, &event);
  }
  // A rhythm, tempo and volume that no key row produces.
  void StartFromUnexpectedState() {
    // 150 BPM, -1700 and a 7/4 meter with five subbeats differ from every value a key row sets, so
    // each row's expected values show exactly which one thing its key changed.
    M().SetTempo(150, false);
    M().SetVolume(-1700);
    SetRhythm("XxxxXxx", 1, "sssss");
  }

 private slots:

  // Knob positions follow one pixel per BPM from 63 at 40 to 231 at 208: 120 gives 63 + 80 = 143.
  // With limits checked the tempo is clamped to 40..208; without them it is clamped to 1..999, and
  // the knob stops at either end.
  void setTempo_data() {
    QTest::addColumn<double>("tempo");
    QTest::addColumn<bool>("checklimits");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("knobLeft");
    QTest::newRow("120 in the limits") << 120.0 << true << 120.0 << 143;
    QTest::newRow("above MaxBPM, checked") << 250.0 << true << 208.0 << 231;
    QTest::newRow("below MinBPM, checked") << 10.0 << true << 40.0 << 63;
    QTest::newRow("typed 300 stands, knob at right end") << 300.0 << false << 300.0 << 231;
    QTest::newRow("typed 20 stands, knob at left end") << 20.0 << false << 20.0 << 63;
    QTest::newRow("0 gives 1") << 0.0 << false << 1.0 << 63;
    QTest::newRow("1500 gives 999") << 1500.0 << false << 999.0 << 231;
    // 99.5 gives 63 + 59.5 = 122.5, and the knob lands on 122.
    QTest::newRow("fraction kept, knob rounded") << 99.5 << false << 99.5 << 122;  // 122.5 to even
  }
  void setTempo() {
    QFETCH(double, tempo);
    QFETCH(bool, checklimits);
    Create();
    M().SetTempo(tempo, checklimits);
    // DATA reads a column of the current row in place, as QFETCH does for tempo and checklimits
    // above.
    QCOMPARE(S().BPM.load(), DATA(double, expected));
    QCOMPARE(Label("imgSlider")->x(), DATA(int, knobLeft));
  }

  // The volume knob runs 33 pixels, from top 141 at 0 down to 174 at -3000, and the stored value
  // is clamped to that range. -1000 gives 141 + 1000 × 33 / 3000 = 152, and -1500 gives 157.5,
  // which lands on 158.
  void setVolume_data() {
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("knobTop");
    QTest::newRow("100 gives 0, knob at top") << 100 << 0 << 141;
    QTest::newRow("-5000 gives -3000, knob at bottom") << -5000 << -3000 << 174;
    QTest::newRow("-1500 in the middle") << -1500 << -1500 << 158;  // 157.5 to even
    QTest::newRow("-1000 default") << -1000 << -1000 << 152;
  }
  void setVolume() {
    Create();
    M().SetVolume(DATA(int, volume));
    QFETCH(int, expected);
    QCOMPARE(S().MasterVol.load(), expected);
    // At the bottom of the range the device gets -10000 rather than -3000; every other value
    // reaches the device unchanged.
    QCOMPARE(program->backend.Device()->Volume(), expected == -3000 ? -10000 : expected);  // the bottom is silence
    QCOMPARE(Label("imgSliderVol")->y(), DATA(int, knobTop));
  }

  // The points are in window coordinates. On the tempo track a click at x sets x − 38 BPM,
  // clamped: 150 gives 112, 64 gives 26, held at 40, and 260 gives 222, held at 208. On the volume
  // track a click at y puts the knob top at y − 5: 163 gives 17 pixels down, and 17 × 3000 / 33 ≈
  // 1545 gives -1545.
  void sliderClicks_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<double>("tempo");
    QTest::addColumn<int>("volume");
    QTest::newRow("tempo track at x 150") << "imgShaft" << QPoint(150, 175) << 112.0 << -1000;
    QTest::newRow("tempo track left end") << "imgShaft" << QPoint(64, 175) << 40.0 << -1000;
    QTest::newRow("tempo track right end") << "imgShaft" << QPoint(260, 175) << 208.0 << -1000;
    QTest::newRow("volume track top") << "imgShaftVol" << QPoint(28, 146) << 120.0 << 0;
    QTest::newRow("volume track bottom") << "imgShaftVol" << QPoint(28, 184) << 120.0 << -3000;
    QTest::newRow("volume track middle") << "imgShaftVol" << QPoint(28, 163) << 120.0 << -1545;
  }
  void sliderClicks() {
    Create();
    QFETCH(QString, control);
    // Only the named track is pressed, with no release, so each row tests the press alone. The
    // other value must stay at its default (120 BPM or -1000).
    PressAt(Control(qPrintable(control)), DATA(QPoint, at));
    QCOMPARE(S().BPM.load(), DATA(double, tempo));
    QCOMPARE(S().MasterVol.load(), DATA(int, volume));
  }

  // The knob keeps the offset at which it was grabbed. Grabbed at 153 with its left edge at 143, a
  // move to 183 puts the edge at 173, and 173 − 63 + 40 = 150 BPM.
  void tempoDrag() {
    Create();
    PressLabel* knob = Label("imgSlider");  // at 143 for 120 BPM
    PressAt(knob, {153, 175});                // grab offset 10
    SendMouse(knob, QEvent::MouseMove, {183, 175}, Qt::LeftButton);
    QCOMPARE(S().BPM.load(), 150.0);
    QCOMPARE(knob->x(), 173);
    // Leaving the track vertically ends the drag even though the button is still held, so the move
    // to 203 that follows must change nothing.
    SendMouse(knob, QEvent::MouseMove, {183, 150}, Qt::LeftButton);  // off the track: the drag ends
    SendMouse(knob, QEvent::MouseMove, {203, 175}, Qt::LeftButton);
    QCOMPARE(S().BPM.load(), 150.0);

    ReleaseAt(knob, {203, 175});
    // Pressed on the knob's own left edge, it does not follow the move to 190; the tempo stays
    // 150.
    PressAt(knob, {173, 175});  // grab offset 0: the first pixel column starts no drag
    SendMouse(knob, QEvent::MouseMove, {190, 175}, Qt::LeftButton);
    QCOMPARE(S().BPM.load(), 150.0);

    // A tempo typed below the limits leaves the knob at the left; a click jumps back in.
    M().SetTempo(20, false);
    // 20 is below the 40 at the left end, so the knob stays at 63 while the stored tempo is 20.
    QCOMPARE(knob->x(), 63);
    // 100 − 38 = 62, so the click sets a tempo in the limits again.
    PressAt(Label("imgShaft"), {100, 175});
    QCOMPARE(S().BPM.load(), 62.0);

    PressLabel* volKnob = Label("imgSliderVol");  // at 152 for -1000
    // The knob's top is 152, so the grab offset is 3. The move to 177 asks for a top of 174, the
    // bottom, which is -3000.
    PressAt(volKnob, {28, 155});                     // grab offset 3
    SendMouse(volKnob, QEvent::MouseMove, {28, 177}, Qt::LeftButton);
    QCOMPARE(S().MasterVol.load(), -3000);
    ReleaseAt(volKnob, {28, 177});
    // After the release a move with the button reported held does nothing, because the press that
    // started the drag has ended.
    SendMouse(volKnob, QEvent::MouseMove, {28, 150}, Qt::LeftButton);
    QCOMPARE(S().MasterVol.load(), -3000);
  }

  // A typed tempo is clamped to 1..999 but not to the 40..208 limits. Text that is not a finite
  // number leaves the tempo at the default 120, and the label shows it again.
  void typedTempo_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << "0" << 1.0 << "1";
    QTest::newRow("1500") << "1500" << 999.0 << "999";
    QTest::newRow("300 above MaxBPM") << "300" << 300.0 << "300";
    QTest::newRow("99.5") << "99.5" << 99.5 << "99.5";
    QTest::newRow("not a number") << "fast" << 120.0 << "120";
    QTest::newRow("infinity is not a tempo") << "inf" << 120.0 << "120";
    QTest::newRow("not a number, spelled") << "nan" << 120.0 << "120";
  }
  void typedTempo() {
    Create();
    window->show();
    // A press on the tempo figure swaps the label for the line edit Edit1, which starts with the
    // current tempo as text.
    PressAt(Label("lblTempo"), {170, 100});
    auto* edit = Control<QLineEdit>("Edit1");
    QVERIFY(edit->isVisible());
    QVERIFY(Label("lblTempo")->isHidden());
    QCOMPARE(edit->text(), QString("120"));
    edit->setText(DATA(QString, text));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(S().BPM.load(), DATA(double, expected));
    QVERIFY(edit->isHidden());
    QCOMPARE(Label("lblTempo")->text(), DATA(QString, shown));
  }

  // The typed tempo is committed by any way of leaving the field: Return, Escape, or a click
  // elsewhere in the window.
  void typedTempoCommitsOnEscapeAndBackgroundClick() {
    Create();
    window->show();
    auto* edit = Control<QLineEdit>("Edit1");
    PressAt(Label("lblTempo"), {170, 100});
    edit->setText("133");
    QTest::keyClick(edit, Qt::Key_Escape);  // Escape commits as well: there is no cancel
    QCOMPARE(S().BPM.load(), 133.0);
    PressAt(Label("lblTempo"), {170, 100});
    edit->setText("90");
    // (80, 140) is a point on the window's background, away from the tempo field.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(80, 140));
    QVERIFY(edit->isHidden());
    QCOMPARE(S().BPM.load(), 90.0);
  }

  // Key events as the platform delivers them, through the translation to the
  // key table (the table itself is tested in the core). Each starts from 150
  // BPM, -1700, 7/4 and the quintuple subdivision.
  void keyEvents_data() {
    // Each row holds a key as the platform reports it, its modifiers, and the tempo, volume, meter
    // and subbeats expected afterwards.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<double>("expBpm");
    QTest::addColumn<int>("expVolume");
    QTest::addColumn<QString>("expMeter");
    QTest::addColumn<QString>("expSubbeats");
    using M = Qt::KeyboardModifiers;
    const M none, shift(Qt::ShiftModifier), ctrl(Qt::ControlModifier), alt(Qt::AltModifier);
    auto row = [](const char* name, int key, M mods, double bpm, int vol, const char* meter, const char* subs) {
      QTest::newRow(name) << key << mods << bpm << vol << QString(meter) << QString(subs);
    };
    // Rows worked from 150 BPM: PageUp and Ctrl+Right add 8, Left takes 1, Shift with plus doubles
    // to 300 (above the 208 limit, not clamped) and Shift with minus halves to 75. The Alt row
    // lowers the volume by 100. Digits set the meter, while Shift and Alt digits and the grave key
    // set the subbeats.
    row("PageUp", Qt::Key_PageUp, none, 158, -1700, "XxxxXxx", "sssss");
    row("Left", Qt::Key_Left, none, 149, -1700, "XxxxXxx", "sssss");
    row("Ctrl+Right", Qt::Key_Right, ctrl, 158, -1700, "XxxxXxx", "sssss");
    row("Down", Qt::Key_Down, alt, 150, -1800, "XxxxXxx", "sssss");
    row("1", Qt::Key_1, none, 150, -1700, "x", "sssss");
    // With Shift held the platform reports the shifted symbol, not the digit, and it must still
    // count as Shift+1.
    row("Shift+1 as reported", Qt::Key_Exclam, shift, 150, -1700, "XxxxXxx", "s");
    row("Alt+3", Qt::Key_3, alt, 150, -1700, "XxxxXxx", "s_s");
    row("grave", Qt::Key_QuoteLeft, none, 150, -1700, "XxxxXxx", "");
    row("Shift+plus as reported", Qt::Key_Plus, shift, 300, -1700, "XxxxXxx", "sssss");
    row("Shift+minus as reported", Qt::Key_Underscore, shift, 75, -1700, "XxxxXxx", "sssss");
    // The same key code as Alt+3, but with the keypad flag it changes nothing.
    row("keypad 3 does nothing", Qt::Key_3, Qt::KeypadModifier, 150, -1700, "XxxxXxx", "sssss");
    row("letter A does nothing", Qt::Key_A, none, 150, -1700, "XxxxXxx", "sssss");
  }
  void keyEvents() {
    Create();
    StartFromUnexpectedState();
    QTest::keyClick(window, Qt::Key(DATA(int, key)), DATA(Qt::KeyboardModifiers, mods));
    QCOMPARE(S().BPM.load(), DATA(double, expBpm));
    QCOMPARE(S().MasterVol.load(), DATA(int, expVolume));
    QCOMPARE(QString::fromStdString(S().rhythm.Get().meter), DATA(QString, expMeter));
    QCOMPARE(QString::fromStdString(S().rhythm.Get().subbeats), DATA(QString, expSubbeats));
    // The tempo label must show the same number QString::number prints for the expected tempo,
    // with no fixed decimals.
    QCOMPARE(Label("lblTempo")->text(), QString::number(DATA(double, expBpm)));
  }

  // Keys on French and German keyboards, as xcb reports them: the X key
  // code, the key the typed character names, and the layout's symbols.
  void keyboardLayouts_data() {
    // Each row holds a layout, the X key code sent as the native scan code, the Qt key and text
    // that xcb reports for that press, whether Shift was held, and the expected tempo and rhythm.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<double>("expBpm");
    QTest::addColumn<QString>("expMeter");
    QTest::addColumn<QString>("expSubbeats");
    auto row = [](const char* name, const char* layout, int scan, int key, const QString& text, bool shift,
                  double bpm, const char* meter, const char* subs) {
      QTest::newRow(name) << QString(layout) << scan << key << text << shift << bpm << QString(meter) << QString(subs);
    };
    // On the French layout the keys of the digit row give symbols unshifted, yet & on key code 10
    // must still select meter 1 and é on key 11 meter 2. Shift there yields the digit and must act
    // as Shift+digit.
    row("fr: & is 1", "fr", 10, Qt::Key_Ampersand, "&", false, 150, "x", "sssss");
    row("fr: \u00e9 is 2", "fr", 11, Qt::Key_Eacute, QString::fromUtf8("\u00e9"), false, 150, "Xx", "sssss");
    row("fr: Shift+1", "fr", 10, Qt::Key_1, "1", true, 150, "XxxxXxx", "s");
    row("fr: the - key is 6", "fr", 15, Qt::Key_Minus, "-", false, 150, "Xxxxxx", "sssss");
    row("fr: Shift+= doubles", "fr", 21, Qt::Key_Plus, "+", true, 300, "XxxxXxx", "sssss");
    // Key 20 gives ° when shifted, which names no command, so nothing changes. The German ß key on
    // the same code behaves the same way.
    row("fr: ) is no sign", "fr", 20, Qt::Key_degree, QString::fromUtf8("\u00b0"), true, 150, "XxxxXxx", "sssss");
    row("de: Shift++ doubles", "de", 35, Qt::Key_Asterisk, "*", true, 300, "XxxxXxx", "sssss");
    row("de: Shift+- halves", "de", 61, Qt::Key_Underscore, "_", true, 75, "XxxxXxx", "sssss");
    row("de: Shift+\u00df is no sign", "de", 20, Qt::Key_Question, "?", true, 150, "XxxxXxx", "sssss");
    row("de: 1", "de", 10, Qt::Key_1, "1", false, 150, "x", "sssss");
  }
  // The keys start from the unexpected state, so any change shows up against 150 BPM, 7/4 and five
  // subbeats.
  void keyboardLayouts() {
    Create();
    StartFromUnexpectedState();
    struct Keys {
      char32_t plain, shifted;
    };
    // The lookup tables list, per key code, the plain and shifted symbols the window asks for. The
    // German table gives code 21 zeros for both, a known key with no symbols.
    const std::map<uint32_t, Keys> fr = {{10, {U'&', U'1'}},     {11, {U'\u00e9', U'2'}}, {15, {U'-', U'6'}},
                                         {20, {U')', U'\u00b0'}}, {21, {U'=', U'+'}}};
    const std::map<uint32_t, Keys> de = {{10, {U'1', U'!'}}, {20, {U'\u00df', U'?'}}, {21, {0, 0}},
                                         {35, {U'+', U'*'}}, {61, {U'-', U'_'}}};
    // The table is chosen by the layout column; any text other than "fr" takes the German one.
    const auto& table = DATA(QString, layout) == "fr" ? fr : de;
    // The lookup answers false for a key code missing from the table, and otherwise fills both
    // symbols.
    window->Keyboard().SetSymbolLookup([&table](uint32_t code, char32_t* plain, char32_t* shifted) {
      const auto it = table.find(code);
      if (it == table.end()) return false;
      *plain = it->second.plain;
      *shifted = it->second.shifted;
      return true;
    });
    const Qt::KeyboardModifiers mods = DATA(bool, shift) ? Qt::ShiftModifier : Qt::NoModifier;
    // The X key code travels as the native scan code, with the native virtual key and native
    // modifiers left at 0, so the window has only this code and the reported text to reach the
    // lookup with.
    QKeyEvent press(QEvent::KeyPress, DATA(int, key), mods, quint32(DATA(int, scanCode)), 0, 0, DATA(QString, text));
    QApplication::sendEvent(window, &press);
    QCOMPARE(S().BPM.load(), DATA(double, expBpm));
    QCOMPARE(QString::fromStdString(S().rhythm.Get().meter), DATA(QString, expMeter));
    QCOMPARE(QString::fromStdString(S().rhythm.Get().subbeats), DATA(QString, expSubbeats));
  }

  // Return, the keypad's Enter and T all start tapping. The tap button shows its pressed picture
  // (1) while the key is held and its released one (0) after.
  void enterAndTAreTaps() {
    Create();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_T}) {
      QTest::keyPress(window, key);
      QVERIFY(M().IsTapping());
      QCOMPARE(Label("imgBtnTap")->ShownImage(), 1);
      QTest::keyRelease(window, key);
      QCOMPARE(Label("imgBtnTap")->ShownImage(), 0);
      // Tapping is stopped after each key so the next key starts a fresh tap rather than adding to
      // one in progress.
      M().StopTapping();
    }
  }

  void spaceStartsAndStops() {
    Create();
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(M().IsPlaying());
    QCOMPARE(Label("Image5")->ShownImage(), 1);
    // Space starts and stops whatever modifiers are held.
    QTest::keyClick(window, Qt::Key_Space, Qt::AltModifier);  // any modifiers
    QVERIFY(!M().IsPlaying());
    QCOMPARE(Label("Image5")->ShownImage(), 0);
    // Image5 is the start button; a press on it starts playback as Space does.
    PressAt(Label("Image5"), {290, 160});
    QVERIFY(M().IsPlaying());
    // Pressing the tap key during playback both stops the stream and shows the tap button pressed.
    QTest::keyPress(window, Qt::Key_T);  // a tap stops the stream
    QVERIFY(!M().IsPlaying());
    QCOMPARE(Label("Image5")->ShownImage(), 0);
    QCOMPARE(Label("imgBtnTap")->ShownImage(), 1);
    QTest::keyRelease(window, Qt::Key_T);
    QCOMPARE(Label("imgBtnTap")->ShownImage(), 0);
  }

  // From the keyboard alone: Tab reaches the painted controls in order,
  // Enter presses the one with the focus, and the window's keys still work
  // wherever the focus is (Space starts and stops, not the focused button).
  void tabReachesThePaintedControlsAndEnterPressesThem() {
    Create();
    // The window itself holds the focus until the first Tab, and in that state Return taps rather
    // than pressing a control.
    QCOMPARE(window->focusWidget(), window);  // no control until Tab: Enter taps
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), Label("Image5"));
    QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    QVERIFY(M().IsPlaying());
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), Label("imgBtnTap"));
    // Space on the focused tap button stops playback, as the window's key does. It does not press
    // the button.
    QTest::keyClick(window->focusWidget(), Qt::Key_Space);
    QVERIFY(!M().IsPlaying());
    const double before = M().Settings().BPM;
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), Label("imgShaft"));
    // With the tempo track focused, Right raises the tempo by 1, the same step as the window's
    // key.
    QTest::keyClick(window->focusWidget(), Qt::Key_Right);
    QCOMPARE(M().Settings().BPM.load(), before + 1);
    // Return on the focused tempo track opens the typed-tempo field and gives it the focus.
    QTest::keyClick(window->focusWidget(), Qt::Key_Return);  // the typed tempo, from the keyboard alone
    auto* edit = Control<QLineEdit>("Edit1");
    QVERIFY(!edit->isHidden());
    QCOMPARE(window->focusWidget(), edit);
    edit->setText("97.5");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(M().Settings().BPM.load(), 97.5);
    QVERIFY(!M().IsTapping());  // Enter did not tap
    Label("imgShaftVol")->setFocus();
    // The volume track opens no field, so Return falls through to a tap. The key is released at
    // once by the click, so the tap button shows 0 again.
    QTest::keyClick(Label("imgShaftVol"), Qt::Key_Return);  // the volume has no field: Enter taps
    QCOMPARE(Label("imgBtnTap")->ShownImage(), 0);
    M().StopTapping();
  }

  void fadeoutEndShowsTheStoppedPicture() {
    Create();
    QTest::keyClick(window, Qt::Key_Space);
    // The end of a fade-out is shown when it is heard; here it arrives
    // while the engine still plays.
    QVERIFY(M().IsPlaying());
    // The end carries the engine's current playback serial, so it belongs to this playback and
    // shows the stopped picture while IsPlaying is still true.
    M().PlaybackEnded(program->engine->PlaybackSerial());
    QCOMPARE(Label("Image5")->ShownImage(), 0);
    // An end that arrives after a new start belongs to the old playback.
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(M().IsPlaying());
    M().PlaybackEnded(program->engine->PlaybackSerial() - 1);
    QCOMPARE(Label("Image5")->ShownImage(), 1);
  }

  void startStopWithoutDevice() {
    // Create(false) builds the window without an output device, so a start is refused with one
    // message and the stream never runs.
    Create(false);
    QVERIFY(!program->engine->OutputReady());
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(!M().IsPlaying());
    QCOMPARE(sandbox->messages, QStringList{"The device has not been initialized. No sound."});
  }

  // Each row gives a starting tempo, the wheel deltas sent one event each, the modifiers as an
  // int, and the expected tempo and volume. One notch moves the tempo by 1. With Ctrl it moves the
  // volume by 120 (-1000 to -880), and Ctrl wins over Alt.
  void wheel_data() {
    QTest::addColumn<double>("bpm");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("mods");
    QTest::addColumn<double>("expBpm");
    QTest::addColumn<int>("expVolume");
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    // The notch arithmetic is the controller's; here, what reaches it.
    QTest::newRow("one notch away") << 120.0 << QList<int>{120} << none << 121.0 << -1000;
    QTest::newRow("one notch toward") << 120.0 << QList<int>{-120} << none << 119.0 << -1000;
    QTest::newRow("Ctrl: one notch louder") << 120.0 << QList<int>{120} << ctrl << 120.0 << -880;
    // With Alt the delta arrives on the horizontal axis and must still change the tempo.
    QTest::newRow("Alt: a notch as usual") << 120.0 << QList<int>{-120} << alt << 119.0 << -1000;
    QTest::newRow("Ctrl+Alt: louder") << 120.0 << QList<int>{120} << (ctrl | alt) << 120.0 << -880;
  }
  void wheel() {
    Create();
    M().SetTempo(DATA(double, bpm), false);
    QFETCH(QList<int>, deltas);
    // The modifiers are stored as an int column and turned back into flags here, so they need no
    // meta-type of their own.
    for (int delta : deltas) Wheel(delta, Qt::KeyboardModifiers(DATA(int, mods)));
    QCOMPARE(S().BPM.load(), DATA(double, expBpm));
    QCOMPARE(S().MasterVol.load(), DATA(int, expVolume));
  }

  void rhythmMenuLayout() {
    Create();
    QStringList top, beats, subs, latin, flamenco;
    // Separators are recorded as "-" so the comparison covers where they sit. Any submenu whose
    // title is not Beats, Subdivisions or Latin styles is collected into the flamenco list.
    for (QAction* a : Menu("RhythmMenu")->actions()) {
      top << (a->isSeparator() ? "-" : a->text());
      if (!a->menu()) continue;
      QStringList& list = a->text() == "Beats"             ? beats
                          : a->text() == "Subdivisions"    ? subs
                          : a->text() == "Latin styles"    ? latin
                                                           : flamenco;
      for (QAction* item : a->menu()->actions()) list << (item->isSeparator() ? "-" : item->text());
    }
    QCOMPARE(top, (QStringList{"Edit...", "-", "Beats", "Subdivisions", "-", "Latin styles", "Flamenco styles"}));
    QCOMPARE(beats, (QStringList{"1", "2", "3", "4", "3+2", "5/2", "7/2"}));
    QCOMPARE(subs, (QStringList{"None", "Single", "Duple", "Triple", "Quadruple", "Quintuple", "Sextuple",
                                "Septuple", "-", "Triple 3th", "Quadruple 4th"}));
    // The texts are compared exactly, including the space after "Son clave 3-2".
    QCOMPARE(latin, (QStringList{"Son clave 3-2 ", "Son clave 2-3", "Rumba clave 3-2", "Rumba clave 2-3",
                                 "6/8 Afro clave", "Merengue", "Bossa Nova clave", "Samba", "Tango"}));
    QCOMPARE(flamenco, (QStringList{QString::fromUtf8("Sole\u00e1"), "Seguiriya"}));
  }

  // Rows hold the action's object name, the expected meter, divisor and subbeats, and the single
  // item expected to be checked in Beats and in Subdivisions; an empty text means none is checked
  // there.
  void quickCommands_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("meter");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("subbeats");
    QTest::addColumn<QString>("beatsChecked");
    QTest::addColumn<QString>("subsChecked");
    // The menu's actions run their commands and the check marks follow (the
    // commands themselves are tested in the core). Each starts from 4/4 with
    // the triple subdivision.
    QTest::newRow("5/2") << "mniN2d5" << "X_x_x" << 2 << "sss" << "5/2" << "Triple";
    QTest::newRow("shuffle") << "actSetSubsShuffle" << "Xxxx" << 1 << "s_s" << "4" << "Triple 3th";
    // The subdivision is changed to eight subbeats, for which the menu has no item, so nothing in
    // Subdivisions is checked.
    QTest::newRow("octuple has no item") << "actOctuple" << "Xxxx" << 1 << "ssssssss" << "4" << "";
    // Samba matches no Beats item, and its empty subbeats check "None".
    QTest::newRow("samba") << "mniSambaClick" << "X__xx__x" << 4 << "" << "" << "None";
    QTest::newRow("solea") << "mniFlamencoSoleaClick" << "__X__X_X_X_X" << 3 << "sss" << "" << "Triple";
  }
  void quickCommands() {
    Create();
    SetRhythm("Xxxx", 1, "sss");
    window->show();
    // Beat 3 of kind 2 at sample 0 stands in the beat display before the command, so the test can
    // see it cleared to "-" after.
    window->ShowBeat({3, 2, 0});  // the last beat of an earlier playback
    QAction* action = window->findChild<QAction*>(DATA(QString, action));
    QVERIFY(action);
    action->trigger();
    QCOMPARE(Label("lblBeat")->text(), QString("-"));  // it belonged to the old rhythm
    QCOMPARE(QString::fromStdString(S().rhythm.Get().meter), DATA(QString, meter));
    QCOMPARE(S().rhythm.Get().divisor, DATA(int, divisor));
    QCOMPARE(QString::fromStdString(S().rhythm.Get().subbeats), DATA(QString, subbeats));
    QFETCH(QString, beatsChecked);
    QFETCH(QString, subsChecked);
    QCOMPARE(CheckedItems("Beats"), beatsChecked.isEmpty() ? QStringList() : QStringList{beatsChecked});
    QCOMPARE(CheckedItems("Subdivisions"), subsChecked.isEmpty() ? QStringList() : QStringList{subsChecked});
    // A command that sets a meter and subdivision directly checks nothing in the style submenus.
    for (const char* style : {"Latin styles", "Flamenco styles"}) QCOMPARE(CheckedItems(style), QStringList());
    // The meter label grows or shrinks to the left; its right edge stays at x 236 whatever the
    // text.
    QCOMPARE(Label("lblMeter")->geometry().right() + 1, 236);  // right edge stays
    // Even "2+3+2+2+2+1/3" fits between the title and the edge, whole.
    QLabel* meter = Label("lblMeter");
    QVERIFY(meter->x() > Label("lblMeterTitle")->geometry().right());
    QVERIFY(QFontMetrics(meter->font()).horizontalAdvance(meter->text()) <= meter->width());
  }

  void checkmarksFollowEveryChange() {
    Create();
    // The same cells with divisor 2 are the "5/2" item, so with divisor 1 no Beats item may be
    // checked.
    SetRhythm("X_x_x", 1, "");  // as the meter constructor could leave it
    QCOMPARE(CheckedItems("Beats"), QStringList());
    SetRhythm("Xxx", 1, "sssss");
    QCOMPARE(CheckedItems("Beats"), QStringList{"3"});
    QCOMPARE(CheckedItems("Subdivisions"), QStringList{"Quintuple"});
  }

  void menusReleaseTheirButtons() {
    Create();
    window->show();
    // Each button shows its pressed picture while its menu is open and must go back to 0 once the
    // menu closes.
    for (const char* name : {"imgBtnMenu", "imgBtnMeter"}) {
      PressLabel* button = Label(name);
      PressAt(button, button->geometry().center());
      QCOMPARE(button->ShownImage(), 1);
      QMenu* menu = QString(name) == "imgBtnMenu" ? Menu("MainMenu") : Menu("RhythmMenu");
      // The menu may open after the press has been handled, so the check waits for it.
      QTRY_VERIFY(menu->isVisible());
      menu->close();
      QCOMPARE(button->ShownImage(), 0);
    }
  }

  void mainMenuOpensManual() {
    Create();
    QStringList enabled;
    // Separators and disabled actions are left out, so the list shows exactly the commands a user
    // can pick.
    for (QAction* a : Menu("MainMenu")->actions())
      if (!a->isSeparator() && a->isEnabled()) enabled << a->text();
    QCOMPARE(enabled, (QStringList{"Sound Options...", "Volume Options...", "Interface Options...",
                                   "Diary...", "Practice...", "Songs...", "Export into WAV/MP3...", "User Manual (PDF)", "About..."}));
    // The manual is opened from the sandbox directory as ZKHelp.pdf, and the working directory is
    // left at the sandbox directory.
    Control<QAction>("mniUserManual")->trigger();
    QCOMPARE(sandbox->opened.size(), 1);
    QCOMPARE(sandbox->opened[0].toLocalFile(), QString::fromStdString((sandbox->dir / "ZKHelp.pdf").string()));
    QCOMPARE(QDir::currentPath(), QString::fromStdString(sandbox->dir.string()));
    QCOMPARE(sandbox->messages, QStringList());

    sandbox->desktopOpens = false;  // no PDF viewer: said, with the file's place
    Control<QAction>("mniUserManual")->trigger();
    QCOMPARE(sandbox->messages.size(), 1);
    QVERIFY(sandbox->messages[0].startsWith("The manual could not be opened"));
    // When the desktop cannot open it, one message names the file; its last part is the same path
    // the open request used.
    QVERIFY(sandbox->messages[0].endsWith(sandbox->opened[0].toLocalFile()));
  }

  // Whole tempos show no decimals, and fractions show as many digits as they have, up to
  // 123.456789.
  void tempoLabel_data() {
    QTest::addColumn<double>("bpm");
    QTest::addColumn<QString>("text");
    QTest::newRow("120") << 120.0 << "120";
    QTest::newRow("99.5") << 99.5 << "99.5";
    QTest::newRow("999") << 999.0 << "999";
    QTest::newRow("1") << 1.0 << "1";
    QTest::newRow("long fraction") << 123.456789 << "123.456789";
  }
  void tempoLabel() {
    Create();
    M().SetTempo(DATA(double, bpm), false);
    QLabel* label = Label("lblTempo");
    QFETCH(QString, text);
    QCOMPARE(label->text(), text);
    // The largest size, at most the starting one, whose width fits 76 pixels.
    const int start = 3264 / window->logicalDpiY();
    QFont font = label->font();
    QVERIFY(font.pointSize() <= start);
    QVERIFY(QFontMetrics(font, window).horizontalAdvance(text) <= 76);
    // When the font had to shrink, one point more must no longer fit, which shows the largest
    // fitting size was chosen.
    if (font.pointSize() < start) {
      font.setPointSize(font.pointSize() + 1);
      QVERIFY(QFontMetrics(font, window).horizontalAdvance(text) > 76);
    }
  }

  void subbeatPicture() {
    Create();
    // Empty subbeats show picture 0 and "s__s" picture 6.
    const auto pictures = skin::SubbeatPictures();
    auto shown = [this] { return Label("imgSubbeats")->pixmap().toImage(); };
    SetRhythm("Xxxx", 1, "");
    QCOMPARE(shown(), pictures[0].toImage());
    SetRhythm("Xxxx", 1, "s__s");
    QCOMPARE(shown(), pictures[6].toImage());
    // Seven subbeats have no picture in the set. The shown 17×21 image is painted on the LCD face
    // colour and differs from every stored picture.
    SetRhythm("Xxxx", 1, "sssssss");
    const QImage seven = shown();
    QCOMPARE(seven.size(), QSize(17, 21));
    QCOMPARE(seven.pixelColor(0, 0), skin::kLcdFace);
    for (const QPixmap& p : pictures) QVERIFY(seven != p.toImage());
    // A six-cell pattern must not reuse the picture for seven.
    SetRhythm("Xxxx", 1, "s_s_s_");
    QVERIFY(shown() != seven);  // 6, not 7
  }

  // Rows give a meter, a beat with its kind, a whole second, and the expected beat text, boldness
  // and time. Kind 1 is the accented beat, shown bold. A one-cell meter shows "-" instead of a
  // number. 3723 s reads 1:02:03, and 90000 s is 25 hours, which reads 1:00:00.
  void beatAndTime_data() {
    QTest::addColumn<QString>("meter");
    QTest::addColumn<int>("beat");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("beatText");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("timeText");
    QTest::newRow("accented first beat") << "Xxxx" << 1 << 1 << 0 << "1" << true << "0:00:00";
    QTest::newRow("plain beat") << "Xxxx" << 3 << 2 << 7 << "3" << false << "0:00:07";
    QTest::newRow("rest cell counts") << "X_x_x" << 2 << 0 << 59 << "2" << false << "0:00:59";
    QTest::newRow("one-cell meter shows -") << "x" << 1 << 2 << 3723 << "-" << false << "1:02:03";
    QTest::newRow("hours wrap after a day") << "Xx" << 2 << 2 << 90000 << "2" << false << "1:00:00";
  }
  void beatAndTime() {
    Create();
    S().SetMeter(DATA(QString, meter).toStdString());
    window->show();
    // The last sample of the second, at 44100 samples a second, checks that the time is cut to
    // whole seconds and not rounded up.
    const uint64_t sample = uint64_t(DATA(int, seconds)) * 44100 + 44099;  // the last sample of that second
    window->ShowBeat({static_cast<int16_t>(DATA(int, beat)), static_cast<uint8_t>(DATA(int, kind)), sample});
    QCOMPARE(Label("lblBeat")->text(), DATA(QString, beatText));
    QCOMPARE(Label("lblBeat")->font().bold(), DATA(bool, bold));
    QCOMPARE(Label("lblTime")->text(), DATA(QString, timeText));
  }

  void beatsArriveFromTheDevicesThread() {
    Create();
    window->show();
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(M().IsPlaying());
    // The device asks for 64 frames at time 0. The beat reaches the label later, so the check
    // waits for it; the first cell is the accented one, shown bold.
    program->backend.Device()->Pull(64, nullptr, 0);  // the device renders cell 1, heard at once
    QTRY_COMPARE(Label("lblBeat")->text(), QString("1"));
    QVERIFY(Label("lblBeat")->font().bold());
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(!M().IsPlaying());
  }

  // The figure is fps × 60 / BPM, rounded: 24 × 60 / 120 = 12, 24 × 60 / 7 ≈ 205.7 gives 206, and
  // 25 × 60 / 96 = 15.625 gives 16.
  void animatorLook_data() {
    QTest::addColumn<QString>("fps");
    QTest::addColumn<double>("bpm");
    QTest::addColumn<QString>("shown");
    QTest::newRow("24 fps at 120") << "24" << 120.0 << "12";
    QTest::newRow("25 fps at 100") << "25" << 100.0 << "15";
    QTest::newRow("24 fps at 7") << "24" << 7.0 << "206";
    QTest::newRow("25 fps at 96: 15.625") << "25" << 96.0 << "16";
  }
  void animatorLook() {
    Create();
    M().Ui().framesPerSecond = DATA(QString, fps).toStdString();
    M().SetAnimatorMode(true);
    M().SetTempo(DATA(double, bpm), false);
    QCOMPARE(Label("lblBeat")->text(), DATA(QString, shown));
    QCOMPARE(Label("lblTimeTitle")->text(), QString("FRAMES PER BEAT"));
    // In animator mode the time, the beat title and the subbeat picture are hidden, and the time
    // title names frames per beat.
    QVERIFY(Label("lblTime")->isHidden() && Label("lblBeatTitle")->isHidden() && Label("imgSubbeats")->isHidden());
    // Leaving animator mode clears the figure to "-" and gives the time title its normal text.
    M().SetAnimatorMode(false);
    QCOMPARE(Label("lblBeat")->text(), QString("-"));
    QCOMPARE(Label("lblTimeTitle")->text(), QString("TIME"));
  }

  void animatorWithEmptyFramesField() {
    Create();
    M().Ui().framesPerSecond = "24";
    M().SetAnimatorMode(true);
    // The figure was computed as 12 from 24 fps at 120 BPM. An empty field then leaves that
    // figure, says so once, and lets the new tempo stand.
    M().Ui().framesPerSecond = "";
    M().SetTempo(60, false);
    QCOMPARE(S().BPM.load(), 60.0);                   // the tempo change stands
    QCOMPARE(Label("lblBeat")->text(), QString("12"));  // the figure stays
    QCOMPARE(sandbox->messages.size(), 1);
  }

  void startupSounds_data() {
    QTest::addColumn<bool>("defaultPresent");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("sound1File");
    QTest::addColumn<bool>("sound1Valid");
    // Message lines are separated by carriage returns, as the program writes them.
    const QString missing = "The audio file\r\"gone.wav\"\rwas not found.\r\r";
    QTest::newRow("default accepted") << true << int(MsgAnswer::Yes)
                                      << missing + "Would you like to use the default one?" << "Click 02b.mwav" << true;
    QTest::newRow("default refused") << true << int(MsgAnswer::No) << missing + "Would you like to use the default one?"
                                     << "gone.wav" << false;
    QTest::newRow("no default either") << false << int(MsgAnswer::Ok) << missing + "You will be prompted to choose one."
                                       << "gone.wav" << false;
    QTest::newRow("there but unreadable") << true << int(MsgAnswer::Ok)
                                          << "\"sounds.wav\" is a folder, not a file.\r\rYou will be prompted to choose one."
                                          << "sounds.wav" << false;
    // A name longer than the file system allows makes looking for the file fail, and the message
    // carries the system's text for that error.
    const QString tooLong = QString(300, 'x') + ".wav";  // cannot even be looked for
    QTest::newRow("a name too long to look for") << true << int(MsgAnswer::Ok)
                                                 << "\"" + tooLong + "\": File name too long.\r\rYou will be prompted to choose one."
                                                 << tooLong << false;
  }
  void startupSounds() {
    QFETCH(bool, defaultPresent);
    QFETCH(QString, sound1File);
    std::filesystem::create_directories(sandbox->dir / "sounds.wav");
    // For the accepted row the stored file is "gone.wav"; the expected value afterwards is the
    // default file that replaced it.
    const std::string stored = sound1File == "Click 02b.mwav" ? "gone.wav" : sound1File.toStdString();
    Create(true, [&](SettingsStore& s) { s.WriteStr("Sound1File", stored); });
    // The default sound is removed after Create, so only the start-up check sees it missing.
    if (!defaultPresent) std::filesystem::remove(sandbox->dir / "Click 02b.mwav");
    // The sandbox gives this answer to the one message expected.
    sandbox->answers = {MsgAnswer(DATA(int, answer))};
    QWidget* modal = nullptr;
    QTimer closer;  // local: it must not fire in a later test
    closer.setSingleShot(true);
    // With interval 0 the single shot fires once the start-up sequence runs an event loop, which
    // happens while the options window is open modally. It records that window and closes it
    // through its Close button, so the sequence can go on.
    connect(&closer, &QTimer::timeout, [&] {
      modal = QApplication::activeModalWidget();
      if (modal) Option<QPushButton>("btnClose")->click();
    });
    closer.start(0);
    window->RunStartupSequence();
    QCOMPARE(sandbox->messages, QStringList{DATA(QString, message)});
    QCOMPARE(QString::fromStdString(S().Sound1File.Get()), sound1File);
    QFETCH(bool, sound1Valid);
    // The engine's view of the sound must match the stored choice, with or without a usable file.
    QCOMPARE(program->engine->Sounds().Valid(SoundSlot::Sound1), sound1Valid);
    // The options show the outcome, and open modal while a sound is unusable.
    QCOMPARE(Option<QComboBox>("cmbDownBeatfilename")->currentText(), sound1Valid ? sound1File : SelectSoundText());
    QCOMPARE(modal, sound1Valid ? nullptr : static_cast<QWidget*>(program->options.get()));
    QVERIFY(!program->options->isVisible());
  }

  void filesThatAreNoFilesAreSaidAndLeftAlone() {
    // A folder where the presets and the diary should be, a pipe and an
    // endless device as the click sounds: nothing waits for ever, nothing
    // is replaced, and each is said.
    const std::filesystem::path data = sandbox->dir / "data" / "Corvane Metronome";
    // Folders carry the file names of the presets and the diary, so reading or writing them as
    // files must fail.
    std::filesystem::create_directories(data / "zkpresets.xml");
    std::filesystem::create_directories(data / "ZKUserLog.rtf");
    // A named pipe opened for reading would block until a writer appears, and /dev/zero never
    // ends. Both must be refused by type, not read.
    QCOMPARE(::mkfifo((sandbox->dir / "pipe.wav").c_str(), 0600), 0);
    Create(true, [&](SettingsStore& s) {
      s.WriteStr("Sound1File", (sandbox->dir / "pipe.wav").string());
      s.WriteStr("Sound2File", "/dev/zero");
    });
    // Two messages are expected, one per sound, and each is answered Ok.
    sandbox->answers = {MsgAnswer::Ok, MsgAnswer::Ok};
    QTimer closer;
    closer.setSingleShot(true);
    connect(&closer, &QTimer::timeout, [&] {
      if (QApplication::activeModalWidget()) Option<QPushButton>("btnClose")->click();
    });
    closer.start(0);
    window->RunStartupSequence();
    QCOMPARE(sandbox->messages.size(), 2);
    QVERIFY(sandbox->messages[0].contains("is a pipe, not a file"));
    QVERIFY(sandbox->messages[1].contains("is a device, not a file"));
    // Pressing and releasing the preset button loads the presets, which meets the folder and says
    // so.
    PressAt(Label("imgBtnPreset"), {30, 110});
    ReleaseAt(Label("imgBtnPreset"), {30, 110});
    QVERIFY(sandbox->messages.last().contains("is a folder"));
    Control<QAction>("mniDiary")->trigger();
    QVERIFY(sandbox->messages.last().contains("is a folder"));
    window->close();
    // After closing, the folders and the pipe are still in place, so the program wrote nothing
    // over them.
    QVERIFY(std::filesystem::is_directory(data / "zkpresets.xml"));
    QVERIFY(std::filesystem::is_directory(data / "ZKUserLog.rtf"));
    QVERIFY(std::filesystem::is_fifo(sandbox->dir / "pipe.wav"));
  }

  void startupWithoutDevice() {
    Create(false);
    window->RunStartupSequence();
    // A second run adds no message; the sequence runs only once per window.
    window->RunStartupSequence();  // runs once only
    QCOMPARE(sandbox->messages,
             QStringList{"Sorry, but the DirectSound driver is inaccessible.\rError code: 80CF0002\r\r"
                         "No sound can be produced.\r\rHint: the Tap and Export features are available."});
  }

  void startupWithoutFont() {
    // Removing all application fonts takes away the font loaded for the tests, so the start-up
    // check finds it missing.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(CORVANE_DATA_DIR "/zk3.ttf"));
    QFontDatabase::removeAllApplicationFonts();
    Create();
    window->show();
    window->RunStartupSequence();
    QCOMPARE(sandbox->messages, QStringList{"The required font is missed.\rPlease, reinstall the application."});
    // After the message the window closes on its own; the check waits for that.
    QTRY_VERIFY(!window->isVisible());  // the program ends
    Q_UNUSED(id);
    // The font is loaded again so that later tests start with it.
    QFontDatabase::addApplicationFont(QStringLiteral(CORVANE_DATA_DIR "/zk3.ttf"));
  }

  void closingSavesTheEngineSettings() {
    Create();
    M().SetTempo(133, false);
    // Ctrl+3 sets the triple subdivision, which is saved as "sss".
    QTest::keyClick(window, Qt::Key_3, Qt::ControlModifier);
    window->close();
    // Closing writes the tempo and the subbeats to the store, and the stream is not left running.
    QCOMPARE(program->store.ReadFloatDef("BPM", 0), 133.0);
    QCOMPARE(QString::fromStdString(program->store.ReadStrDef("Subbeats", "?")), QString("sss"));
    QVERIFY(!M().IsPlaying());
  }
};

// QTEST_MAIN provides main for this test class. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
