#include "presets/preset_file.h"

#include <system_error>

#include "base/aside_name.h"
#include "base/atomic_file.h"
#include "base/user_file.h"
#include "xml/xml_reader.h"
#include "xml/xml_writer.h"

namespace corvane {

namespace {
constexpr const char* kCrLf = "\r\n";
}  // namespace

std::string PresetFileText(const std::vector<Preset>& presets) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  text += kCrLf;
  if (presets.empty()) return text + "<userpresets />";
  text += "<userpresets>";
  text += kCrLf;
  for (const Preset& p : presets) {
    text += "  <preset>";
    text += kCrLf;
    const std::pair<const char*, const std::string*> fields[] = {
        {"name", &p.name}, {"tempo", &p.tempo}, {"meter", &p.meter}, {"submeter", &p.submeter}, {"beatdiv", &p.beatdiv}};
    for (const auto& [element, value] : fields) {
      text += "    ";
      text += XmlTextElement(element, *value);
      text += kCrLf;
    }
    text += "  </preset>";
    text += kCrLf;
  }
  return text + "</userpresets>";
}

bool ParsePresetFile(std::string_view text, std::vector<Preset>* presets, std::string* error) {
  presets->clear();
  XmlDocument doc;
  if (!doc.Parse(text, error)) return false;
  for (const XmlElement& element : doc.Root().Children("preset")) {
    Preset p;
    p.name = element.FirstChild("name").Text();
    p.tempo = element.FirstChild("tempo").Text();
    p.meter = element.FirstChild("meter").Text();
    p.submeter = element.FirstChild("submeter").Text();
    p.beatdiv = element.FirstChild("beatdiv").Text();
    if (p.beatdiv.empty()) p.beatdiv.push_back('1');  // (not = "1": GCC 12 warns falsely)
    presets->push_back(std::move(p));
  }
  return true;
}

PresetFileLoad LoadPresetFile(const std::filesystem::path& path) {
  PresetFileLoad load;
  FileRead read = ReadUserFile(path, kMaxPresetFileBytes);
  if (read.status == FileRead::Status::Missing) return load;
  if (read.Ok() && ParsePresetFile(read.bytes, &load.presets, &load.error)) {
    load.status = PresetFileLoad::Status::Read;
    return load;
  }
  load.status = PresetFileLoad::Status::Unreadable;
  load.presets.clear();
  if (!read.Ok()) {
    load.error = "It " + read.error;  // not a file to move aside, or not ours
    return load;
  }
  load.keptAs = MoveAside(path).string();
  return load;
}

bool SavePresetFile(const std::filesystem::path& path, const std::vector<Preset>& presets, std::string* error) {
  return WriteFileAtomically(path, PresetFileText(presets), error);
}

}  // namespace corvane
