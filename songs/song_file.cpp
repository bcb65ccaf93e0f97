/*
 * Turns a SongBook into indented XML text and back, then loads and saves that text as a file.
 * SongFileText writes every field of each section under the element names the parser reads.
 * ParseSongFile starts each section from its defaults and overrides only the elements that are
 * present. Any failed number check or SectionProblem throws ParseError, and the single catch turns
 * it into an empty book plus a reason. LoadSongFile hands this parser to LoadParsedFile and copies
 * its outcome, while SaveSongFile writes the whole text through WriteFileAtomically.
 */
#include "songs/song_file.h"

#include <charconv>
#include <cmath>

#include "base/atomic_file.h"
#include "base/parsed_file.h"
#include "xml/xml_reader.h"
#include "xml/xml_writer.h"

namespace corvane {

namespace {

constexpr const char* kNewLine = "\n";

// to_chars with no format gives the shortest text that reads back as the same double, always with
// a point whatever the locale; if it fails, "0" is written.
std::string NumberText(double v) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

// Each field takes one line: indent spaces, the element as XmlTextElement builds it, and a
// newline.
void Field(std::string* text, int indent, std::string_view name, std::string_view value) {
  text->append(static_cast<size_t>(indent), ' ');
  *text += XmlTextElement(name, value);
  *text += kNewLine;
}

// Carries a reason out of ParseSongFile's nested loops to its one catch.
struct ParseError {
  std::string what;
};

// An absent element gives the fallback. A present one must be entirely a finite number in
// from_chars' form, so " 120", "120bpm", an empty element, "inf" or an out-of-range "1e999" all
// throw.
double NumberOf(const XmlElement& parent, std::string_view name, double fallback) {
  const XmlElement e = parent.FirstChild(name);
  if (!e) return fallback;
  const std::string text = e.Text();
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    throw ParseError{"<" + std::string(name) + "> holds \"" + text + "\", not a number"};
  return v;
}

int IntegerOf(const XmlElement& parent, std::string_view name, int fallback) {
  const double v = NumberOf(parent, name, fallback);
  // Only a whole number within a million either way is accepted, which fits an int; 2.5 or 3e9
  // throw. A fallback passes through as a double and comes back unchanged.
  if (v != std::floor(v) || std::fabs(v) > 1e6)
    throw ParseError{"<" + std::string(name) + "> holds " + NumberText(v) + ", not a whole number"};
  return static_cast<int>(v);
}

}  // namespace

std::string SongFileText(const SongBook& book) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<songs>\n";
  for (const Song& song : book.songs) {
    text += "  <song>\n";
    Field(&text, 4, "name", song.name);
    Field(&text, 4, "countin", NumberText(song.countInBars));
    for (const SongSection& s : song.sections) {
      text += "    <section>\n";
      Field(&text, 6, "label", s.label);
      Field(&text, 6, "bars", NumberText(s.bars));
      Field(&text, 6, "tempo", NumberText(s.bpm));
      Field(&text, 6, "endtempo", NumberText(s.endBpm));
      Field(&text, 6, "ramp", s.ramp == SongSection::Ramp::PerBar ? "bar" : "beat");
      Field(&text, 6, "meter", s.meter);
      Field(&text, 6, "beatdiv", NumberText(s.divisor));
      Field(&text, 6, "submeter", s.subbeats);
      Field(&text, 6, "volume", NumberText(s.volume));
      text += "    </section>\n";
    }
    text += "  </song>\n";
  }
  for (const SetList& list : book.setLists) {
    text += "  <setlist>\n";
    Field(&text, 4, "name", list.name);
    for (const std::string& song : list.songs) Field(&text, 4, "song", song);
    text += "  </setlist>\n";
  }
  return text + "</songs>\n";
}

bool ParseSongFile(std::string_view text, SongBook* book, std::string* error) {
  *book = {};
  XmlDocument doc;
  if (!doc.Parse(text, error)) return false;
  try {
    for (const XmlElement& e : doc.Root().Children("song")) {
      Song song;
      song.name = e.FirstChild("name").Text();
      song.countInBars = IntegerOf(e, "countin", 0);
      if (song.countInBars < 0 || song.countInBars > 2) throw ParseError{"a count-in has 0 to 2 bars"};
      for (const XmlElement& x : e.Children("section")) {
        SongSection s;
        s.label = x.FirstChild("label").Text();
        s.bars = IntegerOf(x, "bars", s.bars);
        s.bpm = NumberOf(x, "tempo", s.bpm);
        // The end tempo falls back to the start tempo just read, so a section without <endtempo>
        // does not ramp.
        s.endBpm = NumberOf(x, "endtempo", s.bpm);
        const std::string ramp = x.FirstChild("ramp").Text();
        // Anything but "bar", including an absent element, reads as a ramp per beat.
        s.ramp = ramp == "bar" ? SongSection::Ramp::PerBar : SongSection::Ramp::PerBeat;
        // A missing <meter> keeps the default "Xxxx"; an empty one is taken as it is and then
        // refused by SectionProblem.
        if (x.FirstChild("meter")) s.meter = x.FirstChild("meter").Text();
        s.divisor = IntegerOf(x, "beatdiv", s.divisor);
        s.subbeats = x.FirstChild("submeter").Text();
        s.volume = NumberOf(x, "volume", s.volume);
        // A section read from the file passes the same checks as one made in the program, and the
        // reason names its song.
        if (const auto problem = SectionProblem(s))
          throw ParseError{"the song \"" + song.name + "\": " + *problem};
        song.sections.push_back(std::move(s));
      }
      book->songs.push_back(std::move(song));
    }
    // Set-list entries are kept only as names; they are not matched against the songs read above.
    for (const XmlElement& e : doc.Root().Children("setlist")) {
      SetList list;
      list.name = e.FirstChild("name").Text();
      for (const XmlElement& s : e.Children("song")) list.songs.push_back(s.Text());
      book->setLists.push_back(std::move(list));
    }
  } catch (const ParseError& p) {
    *book = {};
    *error = p.what;
    return false;
  }
  return true;
}

SongFileLoad LoadSongFile(const std::filesystem::path& path) {
  SongFileLoad load;
  const ParsedFile file = LoadParsedFile(path, kMaxSongFileBytes, [&load](std::string_view bytes, std::string* error) {
    return ParseSongFile(bytes, &load.book, error);
  });
  // The book is kept only when the file was read; any other status returns an empty book, whatever
  // the callback left in it.
  if (file.status != ParsedFile::Status::Read) load.book = {};
  // This cast needs SongFileLoad::Status to list its values in the same order as
  // ParsedFile::Status.
  load.status = static_cast<SongFileLoad::Status>(file.status);
  load.error = file.error;
  load.keptAs = file.keptAs;
  return load;
}

bool SaveSongFile(const std::filesystem::path& path, const SongBook& book, std::string* error) {
  return WriteFileAtomically(path, SongFileText(book), error);
}

}  // namespace corvane
