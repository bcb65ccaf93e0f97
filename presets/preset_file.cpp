/*
 * Turns a list of presets into the file's text and back, and reads and writes the file on disk.
 * PresetFileText builds the fixed layout by hand; ParsePresetFile reads it through the XML reader;
 * LoadPresetFile passes the parse to LoadParsedFile, which bounds the size and sets a bad file
 * aside; SavePresetFile writes the whole text atomically.
 */
#include "presets/preset_file.h"

#include <system_error>

#include "base/atomic_file.h"
#include "base/parsed_file.h"
#include "xml/xml_reader.h"
#include "xml/xml_writer.h"

namespace corvane {

namespace {
constexpr const char* kCrLf = "\r\n";
}  // namespace

std::string PresetFileText(const std::vector<Preset>& presets) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  text += kCrLf;
  // An empty list becomes one self-closing root element, still after the declaration and its CR
  // LF.
  if (presets.empty()) return text + "<userpresets />";
  text += "<userpresets>";
  text += kCrLf;
  for (const Preset& p : presets) {
    text += "  <preset>";
    text += kCrLf;
    // The five fields are always written in this order, each on its own four-space-indented line.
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
  // Only the root's preset children are read; any other children of the root are skipped.
  for (const XmlElement& element : doc.Root().Children("preset")) {
    Preset p;
    p.name = element.FirstChild("name").Text();
    p.tempo = element.FirstChild("tempo").Text();
    p.meter = element.FirstChild("meter").Text();
    p.submeter = element.FirstChild("submeter").Text();
    p.beatdiv = element.FirstChild("beatdiv").Text();
    // A missing or empty beatdiv becomes "1", so files without that element still give a divisor.
    if (p.beatdiv.empty()) p.beatdiv.push_back('1');  // (not = "1": GCC 12 warns falsely)
    presets->push_back(std::move(p));
  }
  return true;
}

PresetFileLoad LoadPresetFile(const std::filesystem::path& path) {
  PresetFileLoad load;
  const ParsedFile file = LoadParsedFile(path, kMaxPresetFileBytes, [&load](std::string_view bytes, std::string* error) {
    return ParsePresetFile(bytes, &load.presets, error);
  });
  // Whatever was parsed is dropped unless the status is Read, so a Missing or Unreadable load
  // carries an empty list.
  if (file.status != ParsedFile::Status::Read) load.presets.clear();
  // The cast relies on PresetFileLoad::Status listing the same values in the same order as
  // ParsedFile::Status.
  load.status = static_cast<PresetFileLoad::Status>(file.status);
  load.error = file.error;
  load.keptAs = file.keptAs;
  return load;
}

bool SavePresetFile(const std::filesystem::path& path, const std::vector<Preset>& presets, std::string* error) {
  return WriteFileAtomically(path, PresetFileText(presets), error);
}

}  // namespace corvane
