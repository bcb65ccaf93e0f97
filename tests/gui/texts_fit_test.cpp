// Every window's texts fit their controls in the language the test runs in
// (ctest runs it in English, German, French and Spanish): a label, a button's
// caption, a check box's or a group's title, a list's entries, the tabs and
// each tip, measured with the font they are drawn in.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <sstream>

#include "auxiliary/tips.h"
#include "base/atomic_file.h"
#include "presets/preset_store.h"
#include "gui_fixture.h"
#include "presets/name_collation.h"
#include "presets/preset_list.h"
#include "settings/settings_store.h"
#include "ui/auxiliary/about_box.h"
#include "ui/auxiliary/diary_dialog.h"
#include "ui/auxiliary/practice_dialog.h"
#include "ui/auxiliary/practice_offer.h"
#include "ui/auxiliary/tip_of_the_day.h"
#include "ui/common/translations.h"
#include "ui/export/export_dialog.h"
#include "ui/export/export_progress.h"
#include "ui/meter/meter_dialog.h"
#include "ui/options/colour_box.h"
#include "ui/presets/edit_preset_dialog.h"
#include "ui/presets/name_prompt_dialog.h"
#include "ui/presets/organize_presets_dialog.h"
#include "songs/song_file.h"
#include "ui/songs/songs_window.h"

using namespace corvane;
using namespace corvane::testing;

namespace {

// Drops the mnemonic markers, which Qt does not draw as characters, so "&Save" is measured as
// "Save".
QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

// Measures with the widget's own font metrics, so a control with a bold or larger font is measured
// in the font it is drawn in.
int TextWidth(const QWidget* w, const QString& text) { return w->fontMetrics().horizontalAdvance(Plain(text)); }

// The controls of window (as laid out and shown) whose text is cut, each as "name: text".
QStringList CutTexts(QWidget* window) {
  QStringList cut;
  // Each finding names the control's top-level window and the control by object name, so the
  // failure message says where the cut text is.
  const auto say = [&cut](const QWidget* w, const QString& text) {
    cut << QStringLiteral("%1 %2: \"%3\"").arg(w->window()->objectName(), w->objectName(), text);
  };
  // findChildren searches recursively, so controls nested in group boxes and tab pages are reached
  // too.
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Controls hidden relative to the window are skipped, which is why Check shows each tab page
    // in turn before calling this.
    if (!w->isVisibleTo(window)) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      // Rich text is skipped because its markup is not what is drawn, and a '<' in an auto-format
      // label may make Qt render it as rich text.
      if (label->text().isEmpty() || label->textFormat() == Qt::RichText || label->text().contains(QLatin1Char('<')))
        continue;
      // Margin and indent are taken off both sides of the contents rectangle, leaving the width
      // the text can really use.
      const int room = label->contentsRect().width() - 2 * label->margin() - 2 * label->indent();
      if (label->wordWrap()) {
        // A wrapped label is measured by the height it needs at its width, with a tall bounding
        // rectangle so nothing is cut off during measuring, and it fails only if that height
        // exceeds what it has.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, label->text());
        if (needed.height() > label->contentsRect().height()) say(label, label->text());
      } else if (TextWidth(label, label->text()) > room) {
        say(label, label->text());
      }
    } else if (auto* box = qobject_cast<QCheckBox*>(w); box || qobject_cast<QRadioButton*>(w)) {
      // Check boxes and radio buttons both derive from QAbstractButton, so one branch serves both,
      // with box telling the kinds apart.
      auto* button = static_cast<QAbstractButton*>(w);
      const QStyle* style = button->style();
      const int indicator = box ? style->pixelMetric(QStyle::PM_IndicatorWidth) : style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
      const int spacing = style->pixelMetric(box ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing);
      // For example, indicator 13 plus spacing 4 plus a caption of 90 pixels needs 107, so a
      // 100-pixel check box reports its text.
      if (indicator + spacing + TextWidth(button, button->text()) > button->width()) say(button, button->text());
    } else if (auto* push = qobject_cast<QPushButton*>(w)) {
      // Buttons without a caption are skipped; 8 pixels are kept for the button's frame and
      // padding.
      if (!push->text().isEmpty() && TextWidth(push, push->text()) + 8 > push->width()) say(push, push->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      // 10 pixels are kept for the frame around the group's title.
      if (TextWidth(group, group->title()) + 10 > group->width()) say(group, group->title());
    } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && !qobject_cast<ColourBox*>(w)) {
      // (A colour box shortens a long name with an ellipsis.)
      QStyleOptionComboBox option;
      option.initFrom(combo);
      const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
      // The room is the style's edit field, less the icon width plus 4 when the first item has an
      // icon; only item 0's icon is looked at.
      const int room = field.width() - (combo->itemIcon(0).isNull() ? 0 : combo->iconSize().width() + 4);
      // Every entry is measured, not only the current one, since any may be chosen and shown.
      for (int i = 0; i < combo->count(); ++i)
        if (TextWidth(combo, combo->itemText(i)) > room) say(combo, combo->itemText(i));
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      // A tab bar whose preferred width exceeds its tab widget would need scroll arrows, so it
      // counts as cut.
      if (tabs->sizeHint().width() > tabs->parentWidget()->width()) say(tabs, QStringLiteral("the tabs"));
    }
  }
  return cut;
}

}  // namespace

class TextsFitTest : public WindowTest {
  Q_OBJECT

  QStringList cut;
  // Findings are cleared before each test, so each reports only its own windows.
  void Prepare() override { cut.clear(); }

  void Check(QWidget* window) {
    window->show();
    // Events are processed so that layouts and show events settle before anything is measured.
    QCoreApplication::processEvents();
    // Only the first tab widget found is paged through; each page is made current because hidden
    // pages' controls are skipped.
    if (auto* pages = window->findChild<QTabWidget*>()) {
      for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QCoreApplication::processEvents();
        cut << CutTexts(window);
      }
    } else {
      cut << CutTexts(window);
    }
    // Hidden again so the next window is measured on its own.
    window->hide();
  }

 private slots:
  // Installs translations for the locale the process runs in, so one run checks one language.
  void initTestCase() { InstallTranslations(*qApp, QLocale()); }

  void everyWindowsTextsFit() {
    Create();
    window->show();
    cut << CutTexts(window);
    // The option pages are built first so that their controls exist to be measured.
    program->options->EnsurePages();
    Check(program->options.get());
    SettingsStore store{std::filesystem::path()};
    NameCollation collation;
    PresetList presets(collation);
    TfrmPractice practice(window);
    TfrmMeter meter(M(), window);
    TfrmExport exporter(M(), window);
    TfrmExportProcess progress(window);
    TfrmLogDialog diary(window);
    TfrmOrganizePresets organizer(M(), window);
    TfrmEditPreset editor(window);
    TfrmAskPresetName prompt(window, presets, S(), [](const PresetChange&) {});
    TfrmAbout about(window);
    PracticeOffer offer(window);
    // A song in the file: the table shows its section.
    const std::filesystem::path songFile = sandbox->dir / "data" / "Corvane Metronome" / kSongFileName;
    // The song file is written before the songs window is constructed, so its table has a row to
    // measure.
    std::filesystem::create_directories(songFile.parent_path());
    std::string error;
    SongSection verse;
    verse.label = "Verse";
    // An end tempo makes the section a ramp, so the wider text for a tempo range is what gets
    // measured.
    verse.endBpm = 96;  // a ramp: the end tempo shows
    QVERIFY(SaveSongFile(songFile, SongBook{{Song{"Tune", 1, {verse}}}, {}}, &error));
    TfrmSongs songs(M(), window);
    for (QWidget* w : std::initializer_list<QWidget*>{&practice, &meter, &exporter, &progress, &diary, &organizer,
                                                      &editor, &prompt, &about, &offer, &songs})
      Check(w);
    // All findings are joined into the failure message, so one run lists every cut text.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
  }

  // The tip window has a fixed size: every tip of the language's file fits its three lines.
  void everyTipFits() {
    SettingsStore store{std::filesystem::path()};
    // The base tips file is always copied; a translated one is copied too when the language has
    // its own.
    sandbox->CopySound("tips.txt");
    const QString name = FileInUserLanguage(QDir(CORVANE_DATA_DIR), "tips", "txt", QLocale());
    if (name != "tips.txt") sandbox->CopySound(name.toStdString());
    TfrmTipOfTheDay tips(store, nullptr);
    auto* text = FindControl<QLabel>(&tips, "lblTipText");
    std::string bytes;
    QVERIFY(ReadWholeFile(std::filesystem::path(CORVANE_DATA_DIR) / name.toStdString(), bytes));
    // A fresh stream is made for each tip, since ReadTip is given the tip's number and reads from
    // the file's start.
    for (int n = 1; n <= TipCount(bytes); ++n) {
      std::istringstream file(bytes);
      // The label gets each tip in turn and is measured within the window's fixed size.
      text->setText(QString::fromStdString(ReadTip(file, n).text));
      tips.show();
      cut << CutTexts(&tips);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(TextsFitTest)
#include "texts_fit_test.moc"
