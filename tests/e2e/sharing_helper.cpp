// One of two programs that share the user's files, as two metronome windows
// do: reads commands, one a line, from standard input, does as the program
// would, and answers each with one line ("ok", or what it found).
//   settings PATH | tempo BPM | meter CELLS | shutdown
//   presets PATH | preset-add NAME TEMPO | preset-delete NAME
//   diary PATH | diary-save TEXT
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/engine_settings.h"
#include "presets/name_collation.h"
#include "presets/preset_store.h"
#include "settings/settings_store.h"
#include "auxiliary/diary_file.h"

using namespace corvane;

int main() {
  std::unique_ptr<SettingsStore> store;
  EngineSettings settings;
  NameCollation collation("en_US");
  std::unique_ptr<PresetStore> presets;
  std::vector<Preset> known;
  std::unique_ptr<DiaryFile> diary;
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string command, a, b;
    words >> command >> a;
    std::getline(words >> std::ws, b);
    std::string answer = "ok";
    if (command == "settings") {
      store = std::make_unique<SettingsStore>(a);
      LoadEngineSettings(settings, *store);
    } else if (command == "tempo") {
      settings.BPM = std::stod(a);
    } else if (command == "meter") {
      settings.SetMeter(a);
    } else if (command == "shutdown") {
      SaveEngineSettings(settings, *store, "");
    } else if (command == "presets") {
      presets = std::make_unique<PresetStore>(a, collation);
      known = presets->Load().presets;
    } else if (command == "preset-add" || command == "preset-delete") {
      PresetChange change{PresetChange::Kind::Add, {}, {a, b, "Xxxx", "", "1"}};
      if (command == "preset-delete") {
        change.kind = PresetChange::Kind::Remove;
        for (const Preset& p : known)
          if (p.name == a) change.before = p;
      }
      std::string error;
      if (!presets->Apply(change, &known, &error)) answer = "failed " + error;
    } else if (command == "diary") {
      diary = std::make_unique<DiaryFile>(a);
      diary->Load();
    } else if (command == "diary-save") {
      RtfDocument doc;
      doc.paragraphs.emplace_back();
      doc.paragraphs.back().runs.emplace_back();
      doc.paragraphs.back().runs.back().text = a + (b.empty() ? "" : " " + b);
      const DiaryFile::Saved saved = diary->Save(WriteRtf(doc));
      answer = !saved.ok ? "failed " + saved.error : saved.besideFile.empty() ? "ok" : "beside " + saved.besideFile.string();
    } else if (command == "quit") {
      break;
    } else {
      answer = "unknown " + command;
    }
    std::cout << answer << std::endl;
  }
  return 0;
}
