/*
 * Parses a tempo map line by line into one Song. Each line loses its '#' comment and is split into
 * words. Section then reads label, bars, meter, tempo, pattern and volume in that order, and
 * throws LineError at the first word it cannot use. ReadTempoMap catches the error and reports
 * that line with an empty song, so a map reads either whole or not at all. Reading also stops with
 * an error past kMaxSections sections, and an empty map is an error too.
 */
#include "songs/tempo_map.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace corvane {

namespace {

// Words split on spaces, tabs and carriage returns, so "\r\n" line ends read like "\n". Runs of
// separators never give empty words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word must be the number, so "4x" and "" both fail.
bool Integer(std::string_view w, int* out) {
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), *out);
  return ec == std::errc() && end == w.data() + w.size();
}

bool Number(std::string_view w, double* out) {
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), *out);
  return ec == std::errc() && end == w.data() + w.size() && std::isfinite(*out);
}

// Any word with a slash counts as a meter, so "3/x" is refused as a bad meter and never read as a
// tempo.
bool IsMeter(std::string_view w) { return w.find('/') != std::string_view::npos; }
bool IsPattern(std::string_view w) { return !w.empty() && w.find_first_not_of("Xx.") == std::string_view::npos; }

struct LineError {
  std::string what;
};

// One line's section; throws LineError.
SongSection Section(std::vector<std::string_view> w) {
  SongSection s;
  // Accepts both "intro:" and "intro :" as the label "intro"; a label cannot hold spaces, since
  // words are split on them.
  if (!w.empty() && w.front().back() == ':') {
    s.label = std::string(w.front().substr(0, w.front().size() - 1));
    w.erase(w.begin());
  } else if (w.size() >= 2 && w[1] == ":") {
    s.label = std::string(w.front());
    w.erase(w.begin(), w.begin() + 2);
  }
  size_t i = 0;
  // A line holding only a label arrives here with no words left and is refused for its missing
  // bars.
  if (i == w.size() || !Integer(w[i], &s.bars) || s.bars < 1 || s.bars > kMaxSectionBars)
    throw LineError{"the number of bars (1 to 9999) is missing"};
  ++i;
  int beats = 4, denominator = 4;
  if (i < w.size() && IsMeter(w[i])) {
    const std::string_view m = w[i];
    const size_t slash = m.find('/');
    if (!Integer(m.substr(0, slash), &beats) || !Integer(m.substr(slash + 1), &denominator) || beats < 1 ||
        beats > 99 || (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8 && denominator != 16))
      throw LineError{"the meter \"" + std::string(m) + "\" is not beats/1, 2, 4, 8 or 16"};
    ++i;
  }
  if (i == w.size()) throw LineError{"the tempo is missing"};
  const std::string_view tempo = w[i++];
  if (tempo.find(',') != std::string_view::npos)
    throw LineError{"a tempo for each beat cannot be read; give one tempo or a range such as 120-140"};
  double from = 0, to = 0;
  // The search for the dash starts at index 1, so a leading '-' is a sign, not a range. "-5" reads
  // as a number and is later refused by SectionProblem, while "120-140" splits at its dash.
  const size_t dash = tempo.find('-', 1);
  if (dash == std::string_view::npos ? !Number(tempo, &from) : !Number(tempo.substr(0, dash), &from) ||
                                                                   !Number(tempo.substr(dash + 1), &to))
    throw LineError{"the tempo \"" + std::string(tempo) + "\" is not a number or a range such as 120-140"};
  if (dash == std::string_view::npos) to = from;
  // Quarter notes a minute; a beat of ours is the meter's note, or a quarter
  // of cells when they are shorter.
  s.divisor = denominator >= 4 ? denominator / 4 : 1;
  const double scale = denominator >= 4 ? 1.0 : denominator / 4.0;
  s.bpm = from * scale;
  s.endBpm = to * scale;
  s.ramp = SongSection::Ramp::PerBeat;
  // With no pattern, the first beat is accented and the rest are plain, so 3 beats give "Xxx".
  std::string pattern(static_cast<size_t>(beats), 'x');
  pattern[0] = 'X';
  if (i < w.size() && IsPattern(w[i])) {
    // A pattern needs one symbol per beat of the meter; its '.' becomes the '_' a SongSection uses
    // for silence.
    if (w[i].size() != static_cast<size_t>(beats))
      throw LineError{"the pattern \"" + std::string(w[i]) + "\" does not have " + std::to_string(beats) + " beats"};
    pattern = std::string(w[i++]);
    for (char& c : pattern)
      if (c == '.') c = '_';
  }
  s.meter = pattern;
  // Whatever word remains must be the volume. A pattern-like word that failed IsPattern, such as
  // "Xy", lands here and is refused as a volume.
  if (i < w.size()) {
    if (!Number(w[i], &s.volume) || s.volume < 0 || s.volume > 1)
      throw LineError{"the volume \"" + std::string(w[i]) + "\" is not a number from 0 to 1"};
    ++i;
  }
  if (i < w.size()) throw LineError{"\"" + std::string(w[i]) + "\" is more than a line holds"};
  // The final check also holds the scaled tempos to the program's tempo range.
  if (const auto problem = SectionProblem(s)) throw LineError{*problem};
  return s;
}

}  // namespace

TempoMapRead ReadTempoMap(std::string_view text, std::string name) {
  TempoMapRead r;
  r.song.name = std::move(name);
  int number = 0;
  while (!text.empty() || number == 0) {
    ++number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A trailing newline leaves an empty rest, and the loop ends without counting an extra line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> words = Words(line);
    if (!words.empty()) {
      try {
        r.song.sections.push_back(Section(words));
      } catch (const LineError& e) {
        r.song.sections.clear();  // a map read in part is no song
        r.line = number;
        r.error = e.what;
        return r;
      }
      // The size is checked after each push, so the error names the line of the section that goes
      // over the limit.
      if (r.song.sections.size() > static_cast<size_t>(kMaxSections)) {
        r.song.sections.clear();
        r.line = number;
        r.error = "a song has at most 999 sections";
        return r;
      }
    }
    if (text.empty()) break;
  }
  if (r.song.sections.empty()) {
    r.line = number;
    r.error = "the tempo map has no sections";
    return r;
  }
  r.ok = true;
  return r;
}

}  // namespace corvane
