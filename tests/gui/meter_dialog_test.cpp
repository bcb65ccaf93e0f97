// The meter constructor, driven as a user would: typed formulas, clicks on
// the grid, columns and subunits, subdivisions, closing, and the main
// window's commands while it is open.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <cstdio>

#include "engine/meter.h"
#include "engine/streaming.h"
#include "gui_fixture.h"
#include "ui/main/press_label.h"
#include "ui/meter/meter_dialog.h"
#include "ui/meter/meter_grid.h"

using namespace corvane;
using namespace corvane::testing;

class MeterDialogTest : public WindowTest {
  Q_OBJECT

  TfrmMeter* dialog = nullptr;

  // Opens the dialog through the main window's menu action and then looks it up among the window's
  // children, because the window creates and owns the dialog rather than the test.
  void Open() {
    FindControl<QAction>(window, "mniEditMeter")->trigger();
    dialog = window->findChild<TfrmMeter*>();
    QVERIFY(dialog);
  }
  // Looks the control up inside the dialog, not the main window, so names that also exist on the
  // main window cannot be confused; the type defaults to QWidget.
  template <class T = QWidget>
  T* In(const char* name) {
    return FindControl<T>(dialog, name);
  }
  QLineEdit* Formula() { return In<QLineEdit>("edtMeterFormula"); }
  // An unreadable formula is shown by the field's base colour, and this compares exactly against
  // (255, 128, 128), so any other tint counts as not red.
  bool FormulaIsRed() { return Formula()->palette().color(QPalette::Base) == QColor(255, 128, 128); }
  std::string Meter() { return S().rhythm.Get().meter; }
  TMeterGrid* Grid() { return In<TMeterGrid>("MeterGrid"); }
  // Row 0 is the header, row 1 the accent row and row 2 the plain row, as the grid tests use them;
  // columns count from 0.
  void ClickCell(int col, int row, bool drag = false) {
    QWidget* canvas = Grid()->CanvasWidget();
    const QPoint at = Grid()->CellRect(col, row).center();
    if (drag) {
      // The move event lists LeftButton among the held buttons, so the grid treats it as a drag
      // continuing from the previous click rather than a new click.
      QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(canvas, &move);
    } else {
      QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
    }
  }
  // What the command-line tool lays a formula out as: "METER DIVISOR".
  static QString CliLayout(const QString& formula) {
    // The single quotes keep a formula with spaces, such as "3 + 2", as one argument to the tool.
    const std::string command = std::string(CORVANE_CLI) + " layout '" + formula.toStdString() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    char line[256] = {};
    // Only the first output line is read, at most 255 characters; if the tool prints nothing the
    // result is an empty QString.
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    pclose(pipe);
    return read ? QString::fromLatin1(line).trimmed() : QString();
  }

 private slots:
  // The meter starts as XxxxXxx with divisor 1 in every row. In a formula the numbers are columns
  // and /d the subunits per beat; each group starts with X, a beat inside a group is x and other
  // subunits are _. For example, 2+2+3/2 gives X at 0, 2 and 4 and x at 6.
  void typedFormulas_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meter");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("field");  // the field afterwards, in normal form
    QTest::addColumn<bool>("red");
    QTest::newRow("3+2") << "3+2" << "XxxXx" << 1 << "3+2" << false;
    QTest::newRow("5/2 sets two subunits") << "5/2" << "X_x_x" << 2 << "5/2" << false;
    QTest::newRow("7/9 holds the divisor at 4") << "7/9" << "X___x__" << 4 << "7/4" << false;
    QTest::newRow("1+2") << "1+2" << "XXx" << 1 << "1+2" << false;
    QTest::newRow("1+1+1") << "1+1+1" << "XXX" << 1 << "1+1+1" << false;
    // Empty groups, zero groups and leading zeros are dropped, and the field is rewritten in
    // normal form.
    QTest::newRow("3++2") << "3++2" << "XxxXx" << 1 << "3+2" << false;
    QTest::newRow("3+0+2") << "3+0+2" << "XxxXx" << 1 << "3+2" << false;
    QTest::newRow("03+2") << "03+2" << "XxxXx" << 1 << "3+2" << false;
    QTest::newRow("2+2+3/2") << "2+2+3/2" << "X_X_X_x" << 2 << "2+2+3/2" << false;
    // A bar longer than 99 columns is held at 99: one accent and 98 plain beats.
    QTest::newRow("150 gives 99 columns") << "150" << ("X" + QString(98, 'x')) << 1 << "99" << false;
    QTest::newRow("00 keeps one column") << "00" << "x" << 1 << "1" << false;
    // The red rows leave the starting meter and divisor untouched and only colour the field.
    QTest::newRow("spaces are red") << "3 + 2" << "XxxxXxx" << 1 << "3 + 2" << true;
    // An unfinished sum changes nothing and is not coloured.
    QTest::newRow("3+ is unfinished") << "3+" << "XxxxXxx" << 1 << "3+" << false;
    QTest::newRow("a divisor beyond numbers is red") << "3+2/99999999999" << "XxxxXxx" << 1 << "3+2/99999999999" << true;
  }
  void typedFormulas() {
    Create();
    S().SetMeter("XxxxXxx");
    Open();
    QFETCH(QString, text);
    // setText alone is enough: the dialog applies the formula as the text changes, with no
    // confirming step.
    Formula()->setText(text);
    QCOMPARE(QString::fromStdString(Meter()), DATA(QString, meter));
    QCOMPARE(S().rhythm.Get().divisor, DATA(int, divisor));
    QCOMPARE(Formula()->text(), DATA(QString, field));
    QCOMPARE(FormulaIsRed(), DATA(bool, red));
    QCOMPARE(In<QSpinBox>("ud1")->value(), DATA(int, divisor));
    // The main window's label must agree with MeterFormula's rendering of the stored meter and
    // divisor.
    QCOMPARE(Control<QLabel>("lblMeter")->text(), QString::fromStdString(MeterFormula(Meter(), S().rhythm.Get().divisor)));
    // The command-line tool lays every formula out the same way.
    if (!DATA(bool, red) && text != "3+")
      QCOMPARE(CliLayout(text), DATA(QString, meter) + " " + QString::number(DATA(int, divisor)));
  }

  // Trace from the default Xxxx: accenting column 1 gives XXxx (1+3); a second click gives a rest;
  // the plain-row click and the drag turn columns 2 and 3 into rests; the header click at column 5
  // lengthens the bar to six columns with plain beats; Left moves to column 4 and shortens it to
  // five.
  void gridClicksAndDrags() {
    Create();
    Open();
    ClickCell(1, 1);  // the accent row
    QCOMPARE(QString::fromStdString(Meter()), QString("XXxx"));
    QCOMPARE(Formula()->text(), QString("1+3"));
    QCOMPARE(Control<QLabel>("lblMeter")->text(), QString("1+3"));
    ClickCell(1, 1);  // the same cell again: a rest
    QCOMPARE(QString::fromStdString(Meter()), QString("X_xx"));
    ClickCell(2, 2);  // a drag along the plain row toggles every cell it enters
    ClickCell(3, 2, true);
    QCOMPARE(QString::fromStdString(Meter()), QString("X___"));
    ClickCell(5, 0);  // the header sets the bar's length
    QCOMPARE(QString::fromStdString(Meter()), QString("X___xx"));
    QTest::keyClick(Grid(), Qt::Key_Left);  // arrow keys move the current cell, which toggles it
    QCOMPARE(QString::fromStdString(Meter()), QString("X___x"));
  }

  // Adding a beat to the four-column default gives five; two removals leave three; divisor 2 then
  // keeps the three beats and doubles the columns to six, shown as 6/2.
  void columnsAndSubunits() {
    Create();
    Open();
    In<QToolButton>("btnAddBeat")->click();
    QCOMPARE(QString::fromStdString(Meter()), QString("Xxxxx"));
    In<QToolButton>("btnRemoveBeat")->click();
    In<QToolButton>("btnRemoveBeat")->click();
    QCOMPARE(QString::fromStdString(Meter()), QString("Xxx"));
    In<QSpinBox>("ud1")->setValue(2);  // the same beats, two subunits each
    QCOMPARE(QString::fromStdString(Meter()), QString("X_x_x_"));
    QCOMPARE(S().rhythm.Get().divisor, 2);
    QCOMPARE(Formula()->text(), QString("6/2"));
    In<QSpinBox>("ud1")->setValue(9);
    QCOMPARE(S().rhythm.Get().divisor, 4);  // the up-down's range
  }

  // Stored subbeats "sss" select the triple button when the dialog opens; each other button
  // replaces the stored pattern.
  void subdivisions() {
    Create();
    S().SetSubbeats("sss");
    Open();
    QVERIFY(In<QRadioButton>("rdbTriple")->isChecked());
    In<QRadioButton>("rdbShuffle")->click();
    QCOMPARE(QString::fromStdString(S().rhythm.Get().subbeats), QString("s_s"));
    In<QRadioButton>("rdbNone")->click();
    QCOMPARE(QString::fromStdString(S().rhythm.Get().subbeats), QString(""));
  }

  // A pattern that is all rests is emptied whichever way the dialog closes; a pattern matching no
  // button is kept as it is.
  void closing_data() {
    QTest::addColumn<QString>("subbeats");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QString>("after");
    QTest::newRow("Close empties a silent pattern") << "__" << false << "";
    QTest::newRow("Esc as well") << "__" << true << "";
    QTest::newRow("a pattern without a button stays") << "ss_" << false << "ss_";
  }
  void closing() {
    Create();
    S().SetSubbeats(DATA(QString, subbeats).toStdString());
    Open();
    // Escape is sent to the focused formula field, so it must reach the dialog from a child
    // control.
    if (DATA(bool, escape))
      QTest::keyClick(Formula(), Qt::Key_Escape);
    else
      In<QPushButton>("btnOK")->click();
    // The dialog is hidden, not destroyed; the later test shows the same single instance being
    // shown again.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(QString::fromStdString(S().rhythm.Get().subbeats), DATA(QString, after));
  }

  // The M key, three pressable labels and the menu action all show the one dialog; keys pressed in
  // the main window while it is open update its formula, subdivision button and grid.
  void openedFromTheMainWindowAndRefreshedByItsCommands() {
    Create();
    window->show();
    QTest::keyClick(window, Qt::Key_M);
    dialog = window->findChild<TfrmMeter*>();
    QVERIFY(dialog && dialog->isVisible());
    In<QPushButton>("btnOK")->click();
    for (const char* opener : {"lblMeter", "lblMeterTitle", "imgSubbeats"}) {
      // Each label is pressed at its centre; OK hides the dialog again before the next opener is
      // tried.
      PressAt(Control<PressLabel>(opener), Control<PressLabel>(opener)->geometry().center());
      QVERIFY(dialog->isVisible());
      In<QPushButton>("btnOK")->click();
    }
    Control<QAction>("mniEditMeter")->trigger();
    QVERIFY(dialog->isVisible());
    QCOMPARE(window->findChildren<TfrmMeter*>().size(), 1);  // one dialog, shown again

    QTest::keyClick(window, Qt::Key_3, Qt::ControlModifier);  // rhythm commands refresh it
    QTest::keyClick(window, Qt::Key_5);
    QCOMPARE(Formula()->text(), QString("3+2"));
    QCOMPARE(Formula()->selectedText(), QString("3+2"));
    QVERIFY(In<QRadioButton>("rdbTriple")->isChecked());
    // The grid's own model is compared, not only the stored meter, so the grid itself is
    // refreshed.
    QCOMPARE(Grid()->Model().Meter(), std::string("XxxXx"));

    window->close();  // the main window's close destroys it
    QVERIFY(window->findChildren<TfrmMeter*>().isEmpty());
  }

  // A cell click, a typed formula and a subunit change must all leave playback running. Trace:
  // 2+2+3/2 is seven columns at two per beat, 3.5 beats; three subunits each give 10.5 columns,
  // stored as 10.
  void editsWhilePlayingKeepPlaying() {
    Create();
    Open();
    M().StartStop();
    QVERIFY(M().IsPlaying());
    ClickCell(2, 1);
    Formula()->setText("2+2+3/2");
    In<QSpinBox>("ud1")->setValue(3);
    QVERIFY(M().IsPlaying());
    QCOMPARE(QString::fromStdString(Meter()), QString("X__x__x__x"));  // 10.5 columns round to even
    // Playback is stopped again so the test ends with the engine idle.
    M().StartStop();
  }
};

QTEST_MAIN(MeterDialogTest)
#include "meter_dialog_test.moc"
