// The preset organiser with 10,000 presets, offscreen: the time from the
// PRESET button's release to the list shown, and each keystroke of a search.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

#include <memory>

#include "base/app_paths.h"
#include "engine/audio_engine.h"
#include "engine/virtual_audio.h"
#include "metronome/metronome.h"
#include "presets/preset_file.h"
#include "settings/settings_store.h"
#include "ui/presets/organize_presets_dialog.h"

using namespace corvane;

int main(int argc, char* argv[]) {
  // The offscreen platform lets the window be built and painted with no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  // Set before QApplication is built; the folder is removed when home goes out of scope at the end
  // of main.
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  std::vector<Preset> presets;
  // Names are "Song N" with N = i*7919 mod 100000, so i = 2 gives "Song 15838".
  for (int i = 0; i < 10000; ++i)
    presets.push_back({"Song " + std::to_string((i * 7919) % 100000), std::to_string(60 + i % 180), "XxxXx", "", "1"});
  // The file is written before the window is built, since the window reads it.
  SavePresetFile(std::filesystem::path(AppDataPath()) / kPresetFileName, presets, nullptr);

  SettingsStore store{std::filesystem::path()};
  VirtualAudioBackend backend;
  AudioEngine engine(&backend);
  engine.EngineStartup(store);
  UiSettings ui;
  Metronome metronome(engine, ui);
  QElapsedTimer clock;
  // The clock starts before the window is built, so openMs covers the construction, the first
  // events and one full repaint.
  clock.start();
  const auto window = std::make_unique<TfrmOrganizePresets>(metronome, nullptr);  // reads the presets file
  TfrmOrganizePresets* organizer = window.get();
  organizer->show();
  QApplication::processEvents();
  organizer->repaint();
  const double openMs = clock.nsecsElapsed() / 1e6;

  auto* search = organizer->findChild<QLineEdit*>(QStringLiteral("edtSearch"));
  double worst = 0, total = 0;
  const QString typed = QStringLiteral("Song 9999x");
  // Types "S", "So", and so on up to all ten characters. The trailing x makes the last step match
  // no name. Each step's time includes a repaint.
  for (int k = 1; k <= typed.size(); ++k) {
    clock.restart();
    search->setText(typed.left(k));
    organizer->repaint();
    const double ms = clock.nsecsElapsed() / 1e6;
    worst = std::max(worst, ms);
    total += ms;
  }
  std::printf("open and show %zu presets: %.1f ms\nsearch keystroke: mean %.2f ms, worst %.2f ms\n", presets.size(),
              openMs, total / typed.size(), worst);
  return 0;
}
