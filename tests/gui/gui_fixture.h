#pragma once
// Shared pieces of the window tests: the program built on a virtual device,
// private folders, the display font, message boxes and file dialogs answered
// by script, controls found by their object names, and the base class of
// every window test.
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <memory>

#include "base/app_paths.h"
#include "base/diagnostics.h"
#include "engine/audio_engine.h"
#include "engine/virtual_audio.h"
#include "metronome/metronome.h"
#include "metronome/ui_settings.h"
#include "settings/settings_store.h"
#include "ui/common/user_prompts.h"
#include "ui/main/main_window.h"
#include "ui/options/options_dialog.h"

// A data column's value inside an expression (QFETCH declares a variable).
#define DATA(type, name) (*static_cast<type*>(QTest::qData(#name, ::qMetaTypeId<type>())))

namespace corvane::testing {

// Per test: a temporary folder as current directory, XDG folders and program
// folder inside it, and every message box recorded and answered from a queue.
class GuiSandbox {
 public:
  GuiSandbox() {
    dir = std::filesystem::temp_directory_path() /
          ("corvane-gui-" + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(++serial_));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((dir / "config").string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((dir / "data").string()));
    qputenv("CORVANE_DATA_DIR", QByteArray::fromStdString(dir.string()));
    ForgetAppDataPath();
    SetDiagnosticSink([](std::string_view) {});
    SetMessageResponder([this](const MessageRequest& r) {
      messages.push_back(r.text);
      if (r.checked) *r.checked = checkBoxAnswer;
      if (answers.empty()) return r.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
      MsgAnswer a = answers.front();
      answers.pop_front();
      return a;
    });
    SetShellOpener([this](const QUrl& url) {
      opened.push_back(url);
      return desktopOpens;
    });
    SetFileChooser([this](const FileRequest& r) {
      fileRequests.push_back(r.folder);
      if (chosenFiles.empty()) return QString();
      return chosenFiles.takeFirst();
    });
  }
  ~GuiSandbox() {
    SetMessageResponder({});
    SetShellOpener({});
    SetFileChooser({});
    SetDiagnosticSink({});
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dir);
  }

  // Copies a shipped sound into the current directory.
  void CopySound(const std::string& name) {
    std::filesystem::copy_file(std::filesystem::path(CORVANE_DATA_DIR) / name, dir / name,
                               std::filesystem::copy_options::overwrite_existing);
  }

  std::filesystem::path dir;
  std::deque<MsgAnswer> answers;
  bool checkBoxAnswer = false;  // what the user ticks in a box's check box
  QStringList messages;
  QList<QUrl> opened;
  bool desktopOpens = true;  // whether a program opens what the shell is asked to open
  QStringList chosenFiles;   // what the file dialogs answer, in turn; empty: cancelled
  QStringList fileRequests;  // the folder or proposed file of each file dialog

 private:
  static inline int serial_ = 0;
};

// The program as app/ builds it at start: the engine on a virtual device,
// the options' values read from the store, the controller, the main window
// (which starts the engine) and the options dialog; then the stored options
// take effect. Closing or destroying the main window saves everything.
struct ProgramWindows {
  struct Options {
    bool withDevice = true;
    std::function<void(SettingsStore&)> stored;  // written to the store first
    SettingsStore* store = nullptr;              // another run's store; none: a fresh one
    GlobalHotKey* hotKey = nullptr;
    GamepadCapture* gamepad = nullptr;
    Metronome::SessionFactory sessions;  // the network sessions it may join
  };
  ProgramWindows(GuiSandbox& sandbox, const Options& o) : store(o.store ? *o.store : ownStore) {
    if (o.stored) o.stored(store);
    sandbox.CopySound("Click 02b.mwav");
    sandbox.CopySound("Clave 01 Hi.mwav");
    if (!o.withDevice) backend.failEnumerate = rc::NoAudioDevice;
    engine = std::make_unique<AudioEngine>(&backend);
    ui = LoadUiSettings(store);
    metronome = std::make_unique<Metronome>(*engine, ui);
    metronome->SetSystemInputs(o.hotKey, o.gamepad);
    main = std::make_unique<TfrmMain>(*metronome, store);
    options = std::make_unique<TfrmOptions>(*metronome, main.get());
    main->SetOptions(options.get());
    metronome->SetSessionFactory(o.sessions);
    metronome->ApplyStoredOptions();
  }
  ~ProgramWindows() {
    options.reset();
    main.reset();
    metronome.reset();
    engine.reset();
  }
  SettingsStore ownStore{std::filesystem::path()};
  SettingsStore& store;
  VirtualAudioBackend backend;
  std::unique_ptr<AudioEngine> engine;
  UiSettings ui;
  std::unique_ptr<Metronome> metronome;
  std::unique_ptr<TfrmMain> main;
  std::unique_ptr<TfrmOptions> options;
};

// A control of a window by its object name; the test stops when it is missing.
template <class T = QWidget>
T* FindControl(const QObject* window, const QString& name) {
  T* control = window->findChild<T*>(name);
  if (!control) qFatal("no control %s of type %s", qPrintable(name), T::staticMetaObject.className());
  return control;
}

inline void LoadDisplayFont() {
  static const int id = QFontDatabase::addApplicationFont(QStringLiteral(CORVANE_DATA_DIR "/zk3.ttf"));
  Q_UNUSED(id);
}

// Mouse events in a window's client coordinates, delivered to one control.
inline void SendMouse(QWidget* control, QEvent::Type type, QPoint client, Qt::MouseButtons held) {
  const QPointF local = control->mapFrom(control->window(), client);
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, local, control->mapToGlobal(local), button, held, Qt::NoModifier);
  QApplication::sendEvent(control, &event);
}

inline void PressAt(QWidget* control, QPoint client) {
  SendMouse(control, QEvent::MouseButtonPress, client, Qt::LeftButton);
}
inline void ReleaseAt(QWidget* control, QPoint client) {
  SendMouse(control, QEvent::MouseButtonRelease, client, Qt::NoButton);
}

// The base of every window test class: a sandbox for each test function and
// the program's windows on demand.
class WindowTest : public QObject {
  Q_OBJECT

 protected:
  // The windows as the program creates them, with both default sounds present.
  void Create(bool withDevice = true, const std::function<void(SettingsStore&)>& stored = {}) {
    ProgramWindows::Options options;
    options.withDevice = withDevice;
    options.stored = stored;
    Create(options);
  }
  void Create(const ProgramWindows::Options& options) {
    program = std::make_unique<ProgramWindows>(*sandbox, options);
    window = program->main.get();
  }
  template <class T = QWidget>
  T* Control(const QString& name) const {
    return FindControl<T>(window, name);
  }
  template <class T = QWidget>
  T* Option(const QString& name) const {
    program->options->EnsurePages();
    return FindControl<T>(program->options.get(), name);
  }
  EngineSettings& S() { return program->engine->Settings(); }
  Metronome& M() { return *program->metronome; }
  // What a test class adds to each test function's start, inside the sandbox.
  virtual void Prepare() {}
  // Runs act on the next modal window of that object name once it is up
  // (exec() blocks the test until act closes it).
  void WhenModal(const QString& name, std::function<void(QWidget*)> act) {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [timer, name, act] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal->objectName() != name) return;
      timer->stop();
      timer->deleteLater();
      act(modal);
    });
    timer->start(5);
  }

  std::unique_ptr<GuiSandbox> sandbox;
  std::unique_ptr<ProgramWindows> program;
  TfrmMain* window = nullptr;

 private slots:
  void initTestCase() { LoadDisplayFont(); }
  void init() {
    sandbox = std::make_unique<GuiSandbox>();
    Prepare();
  }
  void cleanup() {
    program.reset();
    sandbox.reset();
  }
};

}  // namespace corvane::testing
