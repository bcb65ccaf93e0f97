// Keys, wheel, background clicks and the menus of the main window.
#include <chrono>
#include <cstdio>

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QCursor>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QTabWidget>
#include <QWheelEvent>
#include <QWindow>

#include "engine/audio_engine.h"
#include "ui/flasher/flash_window.h"
#include "base/app_paths.h"
#include "ui/options/options_dialog.h"
#include "ui/auxiliary/about_box.h"
#include "ui/main/keyboard_layout.h"
#include "ui/main/main_window.h"
#include "ui/main/press_label.h"
#include "ui/common/translations.h"
#include "ui/common/user_prompts.h"
#include "ui/export/export_dialog.h"
#include "ui/auxiliary/diary_dialog.h"
#include "ui/auxiliary/practice_dialog.h"
#include "ui/auxiliary/practice_text.h"
#include "engine/meter.h"
#include "ui/meter/meter_dialog.h"
#include "ui/songs/songs_window.h"

namespace corvane {

namespace {

// The rhythm table lives in the core, which marks its captions for the
// translation tools in this context.
QString TranslatedCaption(std::string_view caption) {
  // The view may not end in a NUL, so it is copied into a std::string first, because translate
  // takes a C string. Qt's translate gives the source text back when the "RhythmCommands" context
  // has no translation for it.
  const std::string text(caption);
  return QCoreApplication::translate("RhythmCommands", text.c_str());
}

// Keys by Qt's key code. Where the platform tells no scan code (the
// offscreen platform), digits and signs are taken as typed on a US keyboard:
// a shifted digit reports its symbol, so the symbols map back to their digits.
Key KeyOf(int qtKey) {
  // Keys not listed here become Key::Other. For example, Qt::Key_A is not listed, and only the
  // letters the commands use are.
  switch (qtKey) {
    case Qt::Key_Return: case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    // Example: Shift+1 on a US keyboard arrives as Qt::Key_Exclam and lands here as Key::Digit1,
    // the same as the unshifted key.
    case Qt::Key_0: case Qt::Key_ParenRight: return Key::Digit0;
    case Qt::Key_1: case Qt::Key_Exclam: return Key::Digit1;
    case Qt::Key_2: case Qt::Key_At: return Key::Digit2;
    case Qt::Key_3: case Qt::Key_NumberSign: return Key::Digit3;
    case Qt::Key_4: case Qt::Key_Dollar: return Key::Digit4;
    case Qt::Key_5: case Qt::Key_Percent: return Key::Digit5;
    case Qt::Key_6: case Qt::Key_AsciiCircum: return Key::Digit6;
    case Qt::Key_7: case Qt::Key_Ampersand: return Key::Digit7;
    case Qt::Key_8: case Qt::Key_Asterisk: return Key::Digit8;
    case Qt::Key_9: case Qt::Key_ParenLeft: return Key::Digit9;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return Key::Grave;
    case Qt::Key_Minus: case Qt::Key_Underscore: return Key::Minus;
    case Qt::Key_Equal: case Qt::Key_Plus: return Key::Equals;
    case Qt::Key_B: return Key::B;
    case Qt::Key_N: return Key::N;
    case Qt::Key_S: return Key::S;
    case Qt::Key_D: return Key::D;
    case Qt::Key_E: return Key::E;
    case Qt::Key_M: return Key::M;
    case Qt::Key_L: return Key::L;
    case Qt::Key_O: return Key::O;
    case Qt::Key_P: return Key::P;
    case Qt::Key_T: return Key::T;
    default: return Key::Other;
  }
}

}  // namespace

// The result starts from KeyOf's mapping of Qt's key code. Where the layout reports a scan code
// off the keypad, the key's position overrides that mapping. Last, the keypad filter runs.
void TfrmMain::Translate(const QKeyEvent* event, Key* key, Modifiers* mods) {
  const Qt::KeyboardModifiers m = event->modifiers();
  // Digits and signs count on the main block only, not on the keypad.
  const bool keypad = m & Qt::KeypadModifier;
  *key = KeyOf(event->key());
  // The digit row and the sign keys go by their place whatever the layout.
  if (const KeyIdentity id = keyboardLayout_->Identify(*event); id.scanCode != 0 && !keypad) {
    // When the position has a key of its own, that key wins over the typed character. When it has
    // none but KeyOf gave a positional key, the character is dropped to Key::Other, so the command
    // cannot fire from a key in another place.
    if (const std::optional<Key> placed = KeyByPosition(id))
      *key = *placed;
    else if (IsPositionalKey(*key))
      *key = Key::Other;
  }
  // On the keypad only Enter, the page keys and the arrows survive. A keypad 5 reports Qt::Key_5,
  // which KeyOf mapped to Digit5, but it ends here as Key::Other.
  if (keypad && *key != Key::Enter && *key != Key::PageUp && *key != Key::PageDown && *key != Key::Left &&
      *key != Key::Right && *key != Key::Up && *key != Key::Down)
    *key = Key::Other;
  *mods = {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier)};
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
  if (traceBeats_) {  // when the key arrived, for measurements of what follows it
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    std::fprintf(stderr, "key %d %lld\n", event->key(), static_cast<long long>(ns));
  }
  Key key;
  Modifiers mods;
  Translate(event, &key, &mods);
  // Keys HandleKey does not take go to QWidget's handler, so the base class's handling of them
  // still applies.
  if (!HandleKey(key, mods)) QWidget::keyPressEvent(event);
}

void TfrmMain::keyReleaseEvent(QKeyEvent* event) {
  // Auto-repeat releases arrive while the key is still held, so only the real release ends a tap.
  if (event->isAutoRepeat()) return;
  // Releases go through KeyOf alone, without layout or keypad translation. A keypad Enter release
  // therefore also reaches TapRelease.
  const Key key = KeyOf(event->key());
  if (key == Key::Enter || key == Key::T) TapRelease();
}

bool TfrmMain::HandleKey(Key key, Modifiers mods) {
  // The result is false only when KeyCommandFor gives neither a rhythm command nor a key command.
  const KeyResult result = KeyCommandFor(key, mods);
  if (const auto* rhythm = std::get_if<RhythmCommand>(&result)) {
    // The key fires the same QAction a menu click would, so it runs RunRhythmCommand through the
    // triggered connection made in CreateMenus. at() throws std::out_of_range for a command with
    // no action, so CreateMenus must have run before any key arrives.
    actions_.at(*rhythm)->trigger();
    return true;
  }
  const auto* command = std::get_if<KeyCommand>(&result);
  if (!command) return false;
  const EngineSettings& s = metronome_.Settings();
  switch (command->action) {
    case KeyAction::TapPress: TapPress(); break;
    case KeyAction::StartStop: metronome_.StartStop(); break;
    // The step is added to the current tempo. For example, 120 BPM with a step of -1 asks SetTempo
    // for 119, with the command's own choice of whether limits are checked.
    case KeyAction::TempoStep: metronome_.SetTempo(s.BPM + command->step, command->checkLimits); break;
    case KeyAction::VolumeStep: metronome_.SetVolume(s.MasterVol + static_cast<int>(command->step)); break;
    case KeyAction::DoubleTempo: metronome_.DoubleTempo(); break;
    case KeyAction::HalfTempo: metronome_.HalveTempo(); break;
    case KeyAction::Options:
      // Does nothing until the options dialog exists; once it does, it reopens on the page it last
      // showed.
      if (options_) options_->ShowOnPage(options_->CurrentPage());
      break;
    case KeyAction::MeterEditor: OpenMeterEditor(); break;
    case KeyAction::Export: OpenExport(); break;
    case KeyAction::Diary: OpenDiary(); break;
    case KeyAction::Songs: OpenSongs(); break;
    case KeyAction::SongStep: metronome_.StepSong(static_cast<int>(command->step)); break;
    case KeyAction::SectionStep: metronome_.StepSection(static_cast<int>(command->step)); break;
    case KeyAction::Practice: OpenPractice(); break;
    // Flips whatever state the session is in now.
    case KeyAction::Link: metronome_.SetLinkOn(!metronome_.LinkOn()); break;
  }
  return true;
}

void TfrmMain::wheelEvent(QWheelEvent* event) {
  // Qt's X11 layer turns Alt+wheel into a sideways scroll: whichever
  // direction the event carries is the wheel's turn.
  const QPoint angle = event->angleDelta();
  // The vertical delta wins, and the horizontal one is used only when the vertical is 0. The last
  // argument is true only for the first event of a scroll gesture.
  metronome_.Wheel(angle.y() != 0 ? angle.y() : angle.x(), event->modifiers() & Qt::ControlModifier,
                   event->phase() == Qt::ScrollBegin);
  // Accepted, so the wheel event does not travel on to the parent.
  event->accept();
}

void TfrmMain::mousePressEvent(QMouseEvent* event) {
  CommitTypedTempo();  // a click on the background closes typed entry
  const QPoint p = event->position().toPoint();
  // Only a left press in the band above y 50, and left of the minimize button, hands the window to
  // the system for dragging.
  if (event->button() == Qt::LeftButton && p.y() < 50 && p.x() < imgMinimize->x()) {
    if (QWindow* w = windowHandle()) w->startSystemMove();  // dragged by the top band
  }
  // Focus comes back to the main window, for example away from the typed-tempo field, so
  // keyPressEvent receives the keys that follow.
  setFocus();
}

// ---- menus ------------------------------------------------------------------

void TfrmMain::PopupFrom(PressLabel* button, QMenu* menu) {
  // Shows the pressed picture; the aboutToHide connections made in CreateMenus put picture 0 back.
  // The menu opens at the pointer, not at the button.
  button->ShowImage(1);
  menu->popup(QCursor::pos());
}

void TfrmMain::CreateMenus() {
  // One QAction per rhythm command, shared by the keys and the menus.
  for (const RhythmCommandInfo& info : RhythmCommands()) {
    auto* action = new QAction(TranslatedCaption(info.menuCaption), this);
    action->setObjectName(QString::fromLatin1(info.name.data(), qsizetype(info.name.size())));
    // Only captioned Beats and Subdivisions entries can be checked; UpdateLabels sets their checks
    // from the current rhythm.
    action->setCheckable(!info.menuCaption.empty() &&
                         (info.group == RhythmGroup::Beats || info.group == RhythmGroup::Subdivisions));
    const RhythmCommand command = info.command;
    // The command is captured by value, so each action runs its own entry.
    connect(action, &QAction::triggered, this, [this, command] { metronome_.RunRhythmCommand(command); });
    actions_[command] = action;
  }

  rhythmMenu_ = new QMenu(this);
  rhythmMenu_->setObjectName(QStringLiteral("RhythmMenu"));
  QAction* edit = rhythmMenu_->addAction(tr("Edit..."));
  edit->setObjectName(QStringLiteral("mniEditMeter"));
  connect(edit, &QAction::triggered, this, [this] { OpenMeterEditor(); });
  rhythmMenu_->addSeparator();
  // Adds a submenu of one group's captioned actions in table order, with a separator placed before
  // SubsShuffle.
  auto submenu = [this](const QString& title, RhythmGroup group) {
    QMenu* menu = rhythmMenu_->addMenu(title);
    for (const RhythmCommandInfo& info : RhythmCommands()) {
      if (info.group != group || info.menuCaption.empty()) continue;
      if (info.command == RhythmCommand::SubsShuffle) menu->addSeparator();
      menu->addAction(actions_[info.command]);
    }
  };
  submenu(tr("Beats"), RhythmGroup::Beats);
  submenu(tr("Subdivisions"), RhythmGroup::Subdivisions);
  rhythmMenu_->addSeparator();
  submenu(tr("Latin styles"), RhythmGroup::LatinStyles);
  submenu(tr("Flamenco styles"), RhythmGroup::FlamencoStyles);
  connect(rhythmMenu_, &QMenu::aboutToHide, this, [this] { imgBtnMeter->ShowImage(0); });

  mainMenu_ = new QMenu(this);
  mainMenu_->setObjectName(QStringLiteral("MainMenu"));
  // The diary and the export arrive with their own windows; their items are
  // shown but not yet enabled. The options' items wait for the dialog.
  const char* optionCaptions[] = {QT_TR_NOOP("Sound Options..."), QT_TR_NOOP("Volume Options..."),
                                  QT_TR_NOOP("Interface Options...")};
  const char* optionNames[] = {"mniSoundOptions", "mniVolumeOptions", "mniInterfaceOptions"};
  for (int page = 0; page < 3; ++page) {
    // QT_TR_NOOP only marks the captions for the translation tools; tr translates them here at run
    // time. The loop index is the page handed to ShowOnPage: 0 sound, 1 volume, 2 interface.
    QAction* item = mainMenu_->addAction(tr(optionCaptions[page]));
    item->setObjectName(QString::fromLatin1(optionNames[page]));
    item->setEnabled(false);
    connect(item, &QAction::triggered, this, [this, page] {
      if (options_) options_->ShowOnPage(page);
    });
    optionItems_ << item;
  }
  mainMenu_->addSeparator();
  flasherItem_ = mainMenu_->addAction(tr("Beat Flasher window"));
  flasherItem_->setObjectName(QStringLiteral("mniBeatFlasher"));
  flasherItem_->setCheckable(true);
  flasherItem_->setChecked(true);
  flasherItem_->setEnabled(false);  // until the flasher exists
  // Connected to toggled rather than triggered, so a setChecked from code also shows or hides the
  // flasher.
  connect(flasherItem_, &QAction::toggled, this, [this](bool shown) {
    if (flasher_) flasher_->setVisible(shown);
  });
  // Returns the new action so that the caller can connect it in the same statement.
  auto item = [this](const char* caption, const char* name) {
    QAction* action = mainMenu_->addAction(tr(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };
  connect(item(QT_TR_NOOP("Diary..."), "mniDiary"), &QAction::triggered, this, [this] { OpenDiary(); });
  connect(item(QT_TR_NOOP("Practice..."), "mniPractice"), &QAction::triggered, this, [this] { OpenPractice(); });
  connect(item(QT_TR_NOOP("Songs..."), "mniSongs"), &QAction::triggered, this, [this] { OpenSongs(); });
  connect(item(QT_TR_NOOP("Export into WAV/MP3..."), "mniExport"), &QAction::triggered, this, [this] { OpenExport(); });
  mainMenu_->addSeparator();
  // CreateLinkItems appends to mainMenu_, so it has to run after the menu exists, and here its
  // items land between these two separators.
  CreateLinkItems();
  mainMenu_->addSeparator();
  connect(item(QT_TR_NOOP("User Manual (PDF)"), "mniUserManual"), &QAction::triggered, this, [this] { OpenManual(); });
  connect(item(QT_TR_NOOP("About..."), "mniAbout"), &QAction::triggered, this, [this] { OpenAbout(); });
  connect(mainMenu_, &QMenu::aboutToHide, this, [this] { imgBtnMenu->ShowImage(0); });
}

void TfrmMain::OpenMeterEditor() {
  // raise and activateWindow below bring the window forward even when it is already open.
  if (!meter_) meter_ = new TfrmMeter(metronome_, this);  // created on first use, kept until the window closes
  meter_->show();
  meter_->raise();
  meter_->activateWindow();
}

void TfrmMain::OpenSongs() {
  if (!songs_) songs_ = new TfrmSongs(metronome_, this);  // reads the songs file once
  songs_->show();
  songs_->raise();
  songs_->activateWindow();
}

void TfrmMain::OpenDiary() {
  if (!diary_) diary_ = new TfrmLogDialog(this);  // reads the diary file once
  diary_->show();
  diary_->raise();
  diary_->activateWindow();
}

void TfrmMain::OpenPractice() {
  if (!practice_) {
    practice_ = new TfrmPractice(this);  // created on first use, kept until the window closes
    // Connected once, when the dialog is created; each Apply hands the values and the store to the
    // metronome, then refreshes the indicator.
    connect(practice_, &TfrmPractice::Applied, this, [this](const PracticeSettings& values) {
      metronome_.ApplyPractice(values, store_);
      UpdatePracticeIndicator();
    });
  }
  // Values are loaded only into a hidden dialog, so reopening an open one keeps the player's
  // unapplied edits.
  if (!practice_->isVisible()) practice_->SetValues(metronome_.Settings().Practice.Get());
  practice_->show();
  practice_->raise();
  practice_->activateWindow();
}

void TfrmMain::AddPracticeToDiary() {
  const Rhythm rhythm = metronome_.Settings().rhythm.Get();
  // The line is built from the practice state, today's date and the current rhythm's meter
  // formula.
  const QString line = PracticeDiaryText(metronome_.Practice(), QDate::currentDate(),
                                         QString::fromStdString(MeterFormula(rhythm.meter, rhythm.divisor)), locale());
  if (!diary_) diary_ = new TfrmLogDialog(this);  // reads the diary file once; stays hidden
  // The practice line is counted only when AppendLine reports success.
  if (diary_->AppendLine(line)) metronome_.PracticeLineAdded();
}

void TfrmMain::OpenExport() {
  if (!export_) export_ = new TfrmExport(metronome_, this);  // created on first use, kept until the window closes
  // Modal; the dialog object is kept between exports.
  export_->exec();
}

void TfrmMain::OpenManual() {
  const QString folder = QString::fromStdString(ProgramDataDir().string());
  // This changes the process's current directory, which affects every relative path opened
  // afterwards.
  QDir::setCurrent(folder);
  // With its key table in the user's language when it was translated.
  const QString manual = QDir(folder).absoluteFilePath(
      FileInUserLanguage(QDir(folder), QStringLiteral("ZKHelp"), QStringLiteral("pdf"), locale()));
  // The lambda runs only when the shell cannot open the file, and it names the absolute path so
  // the player can find the PDF.
  OpenWithShell(QUrl::fromLocalFile(manual), this, [this, manual] {
    ShowMessage({this, kAppTitle,
                 tr("The manual could not be opened: no program on this computer opens PDF files.\r\r"
                                "It is here:\r%1")
                     .arg(manual),
                 MsgIcon::Information, MsgButtons::Ok});
  });
}

void TfrmMain::OpenAbout() {
  // Lives on the stack and is destroyed when exec returns.
  TfrmAbout about(this);
  about.exec();
}

}  // namespace corvane
