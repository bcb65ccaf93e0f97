// Corvane Metronome: start-up and the message loop.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>

#include "corvane_version.h"
#include "base/app_paths.h"
#include "base/atomic_file.h"
#include "engine/audio_engine.h"
#include "engine/session_timeline.h"
#include "engine/random.h"
#include "metronome/metronome.h"
#include "metronome/ui_settings.h"
#include "platform/alsa_midi.h"
#include "platform/sdl_audio.h"
#include "platform/system_audio.h"
#include "platform/link_session.h"
#include "platform/sdl_joystick.h"
#include "platform/portal_hot_key.h"
#include "platform/x11_hot_key.h"
#include "settings/settings_store.h"
#include "ui/common/translations.h"
#include "ui/common/user_prompts.h"
#include "ui/main/ending_signals.h"
#include "ui/main/gamepad_poller.h"
#include "ui/main/main_window.h"
#include "ui/options/options_dialog.h"

using namespace corvane;

namespace {

// In a Wayland session an X11 grab sees no other program's keys (the window
// may still be an X11 one, through XWayland): the desktop portal binds the
// key there when it offers global shortcuts, and otherwise there is none
// (the options say so).
std::unique_ptr<corvane::GlobalHotKey> StartKeyFor(corvane::Metronome& metronome) {
  const auto pressed = [&metronome] { metronome.HotKeyPressed(); };
  const bool wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
                       QGuiApplication::platformName() == QLatin1String("wayland");
  if (!wayland) return std::make_unique<corvane::X11HotKey>(pressed);
  if (corvane::PortalHotKey::Offered()) return std::make_unique<corvane::PortalHotKey>(pressed);
  return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
  PrepareAudioEnvironment();  // before any thread: it sets an environment variable
  TreatFileSizeLimitAsError();
  // The skin is drawn pixel for pixel: the window keeps its size whatever the
  // screen's density, unless the user asks for scaling.
  if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING") && !qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // Our windows are small: sending the flasher's frames through the socket
  // costs less than shared memory, whose every frame waits for a round trip
  // to the X server (two thread wake-ups 31 times a second).
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  InstallTranslations(app, QLocale());  // the language of every text from here on
  QApplication::setApplicationName(QStringLiteral("corvane-metronome"));
  QApplication::setApplicationDisplayName(kAppTitle);
  QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  // Docks and task switchers match the window to its menu entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("com.corvane.Metronome"));

  // Like a shortcut's start folder: bare sound names resolve in the program's folder.
  const QString programFolder = QString::fromStdString(ProgramDataDir().string());
  QDir::setCurrent(programFolder);
  // The display font ships with the program and is installed for this run only.
  QFontDatabase::addApplicationFont(QDir(programFolder).absoluteFilePath(QStringLiteral("zk3.ttf")));
  QApplication::setWindowIcon(QIcon(QDir(programFolder).absoluteFilePath(QStringLiteral("icon.png"))));

  SettingsStore store(SettingsStore::DefaultPath());
  // A fixed dither on request, so that a recording of the playback can be
  // compared sample for sample with corvane-cli's render of the same seed.
  bool seeded = false;
  if (const uint32_t seed = qgetenv("CORVANE_DITHER_SEED").toUInt(&seeded); seeded)
    RandSeed(seed);
  else
    RandomizeFromClock();
  UiSettings ui = LoadUiSettings(store);
  JackOptions jack;
  jack.connect = ui.jackConnect;
  // The window's JACK client always has its MIDI ports, so that connections
  // made in a patchbay stay made; the MIDI options say what goes through them.
  jack.midiOut = jack.midiIn = true;
  const std::unique_ptr<AudioBackend> backend = SystemAudioBackend(jack);

  // The engine, the options' own values and the controller that holds what
  // the window decides; the start key and the gamepad speak to the controller.
  // MIDI beside any other device: the ALSA sequencer, where there is one.
  const std::unique_ptr<AlsaMidiPort> alsaMidi = AlsaMidiPort::Open("corvane");
  AudioEngine engine(backend.get());
  engine.SetMidiPort(alsaMidi.get());
  engine.SetTransportMode(static_cast<TransportMode>(ui.transportMode));
  Metronome metronome(engine, ui);
  const std::unique_ptr<GlobalHotKey> hotKey = StartKeyFor(metronome);
  GamepadPoller gamepad(
      std::make_unique<SdlJoystick>(), [&metronome](int x, int y) { metronome.GamepadMoved(x, y); },
      [&metronome](uint32_t pressed) { metronome.GamepadButtonPressed(pressed); });
  metronome.SetSystemInputs(hotKey.get(), &gamepad);

  TfrmMain main(metronome, store);  // starts the engine
  TfrmOptions options(metronome, &main);
  main.SetOptions(&options);
  // The network session: what it says on its own threads is taken on this one.
  metronome.SetSessionFactory([&main, &metronome](double bpm, bool shareStartStop) {
    std::unique_ptr<SessionTimeline> session = JoinLinkSession(bpm, shareStartStop);
    session->OnChange([&main, &metronome] {
      QMetaObject::invokeMethod(&main, [&metronome] { metronome.SessionChanged(); }, Qt::QueuedConnection);
    });
    return session;
  });
  metronome.ApplyStoredOptions();

  // A signal, the end of the desktop session or any other way out ends the
  // program as its close button does: everything is saved, the sound stops.
  EndingSignals endingSignals;
  QObject::connect(&endingSignals, &EndingSignals::EndRequested, &main, [&main] {
    main.close();
    QCoreApplication::quit();  // also ends a dialog's loop
  });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &main, [&main] {
    if (main.isVisible()) main.close();
  });

  main.show();
  return app.exec();
}
