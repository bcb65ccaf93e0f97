#include "auxiliary/rtf.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "base/utf8.h"

namespace corvane {

namespace {

constexpr int kMaxDepth = 200;

// Destinations whose text is not the document's.
bool SkippedDestination(std::string_view word) {
  static constexpr std::array<std::string_view, 27> kSkipped = {
      "fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf",
      "footer", "footerl", "footerr", "footerf", "footnote", "listtable", "listoverridetable", "revtbl",
      "rsidtbl", "generator", "themedata", "colorschememapping", "datastore", "latentstyles", "xmlnstbl",
      "object", "fldinst", "nonshppict"};
  for (std::string_view s : kSkipped)
    if (word == s) return true;
  return false;
}

// Words the reader turns into the look, the structure or the text; every
// other word at a paragraph's start belongs to its properties, kept as read.
bool ModelledWord(std::string_view word) {
  static constexpr std::array<std::string_view, 41> kModelled = {
      "b", "i", "ul", "uld", "uldb", "uldash", "ulw", "ulwave", "ulth", "ulnone", "f", "fs", "cf", "plain",
      "pard", "par", "sect", "page", "ql", "qc", "qr", "qj", "line", "tab", "emdash", "endash", "bullet",
      "lquote", "rquote", "ldblquote", "rdblquote", "emspace", "enspace", "u", "uc", "bin", "ansicpg", "deff",
      "field", "rtf", "ansi"};
  for (std::string_view m : kModelled)
    if (word == m) return true;
  return false;
}

// Turns bytes of the document's code page into UTF-8 (ICU knows them all).
class CodePage {
 public:
  explicit CodePage(int number = 1252) { Use(number); }
  ~CodePage() { Close(); }
  void Use(int number) {
    Close();
    UErrorCode status = U_ZERO_ERROR;
    const std::string name = number == 65001 ? "UTF-8" : "windows-" + std::to_string(number);
    converter_ = ucnv_open(name.c_str(), &status);
    if (U_FAILURE(status) || !converter_) {
      status = U_ZERO_ERROR;
      converter_ = ucnv_open("windows-1252", &status);
    }
  }
  std::string ToUtf8(const std::string& bytes) {
    if (bytes.empty()) return {};
    if (!converter_) return bytes;
    std::u16string wide(bytes.size() * 2 + 2, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    ucnv_reset(converter_);
    const int32_t n = ucnv_toUChars(converter_, wide.data(), static_cast<int32_t>(wide.size()), bytes.data(),
                                    static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) return {};
    std::string out;
    for (int32_t i = 0; i < n; ++i) {
      char32_t c = wide[static_cast<size_t>(i)];
      if (c >= 0xD800 && c < 0xDC00 && i + 1 < n) {
        const char32_t low = wide[static_cast<size_t>(i) + 1];
        if (low >= 0xDC00 && low < 0xE000) {
          c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
          ++i;
        }
      }
      AppendUtf8(out, c);
    }
    return out;
  }

 private:
  void Close() {
    if (converter_) ucnv_close(converter_);
    converter_ = nullptr;
  }
  UConverter* converter_ = nullptr;
};

struct State {
  bool bold = false, italic = false, underline = false, skip = false;
  int font = -1, halfPoints = 0, colour = 0;
  RtfAlign align = RtfAlign::Left;
  int uc = 1;  // characters that stand in for each \u
  // A group kept as read: where its '{' stands.
  size_t captureStart = std::string_view::npos;
  bool fieldGroup = false;      // a {\field ...} group
  std::string_view fieldInst;   // its instruction, once read: the result's text carries it
};

// The names of a font table's entries ({\f3\froman Liberation Serif{\*\falt
// Times};}), by their numbers: the text of the entry's own level, to ';'.
std::map<int, std::string> FontNames(std::string_view table) {
  std::map<int, std::string> names;
  int depth = 0, number = -1;
  std::string name;
  bool inName = false;
  for (size_t i = 0; i < table.size(); ++i) {
    const char c = table[i];
    if (c == '{') {
      ++depth;
      if (depth == 2) number = -1, name.clear(), inName = true;
    } else if (c == '}') {
      --depth;
    } else if (c == '\\') {
      size_t j = i + 1;
      while (j < table.size() && std::isalpha(static_cast<unsigned char>(table[j]))) ++j;
      const std::string_view word = table.substr(i + 1, j - i - 1);
      size_t k = j;
      while (k < table.size() && (std::isdigit(static_cast<unsigned char>(table[k])) || table[k] == '-')) ++k;
      if (word == "f" && depth == 2 && k > j) number = std::atoi(std::string(table.substr(j, k - j)).c_str());
      i = (k < table.size() && table[k] == ' ') ? k : k - 1;
      if (word.empty()) ++i;  // a control symbol
    } else if (c == ';' && depth == 2 && inName) {
      if (number >= 0) {
        const size_t first = name.find_first_not_of(' '), last = name.find_last_not_of(' ');
        names[number] = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
      }
      inName = false;
    } else if (depth == 2 && inName && c != '\r' && c != '\n') {
      name += c;
    }
  }
  return names;
}

// The entries of a colour table: ";" ends each, an empty one is automatic.
std::vector<RtfColour> Colours(std::string_view table) {
  std::vector<RtfColour> colours;
  RtfColour entry;
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i] == ';') {
      colours.push_back(entry);
      entry = {};
    } else if (table[i] == '\\') {
      size_t j = i + 1;
      while (j < table.size() && std::isalpha(static_cast<unsigned char>(table[j]))) ++j;
      const std::string_view word = table.substr(i + 1, j - i - 1);
      size_t k = j;
      while (k < table.size() && std::isdigit(static_cast<unsigned char>(table[k]))) ++k;
      const int value = k > j ? std::atoi(std::string(table.substr(j, k - j)).c_str()) : 0;
      if (word == "red") entry.red = value, entry.automatic = false;
      if (word == "green") entry.green = value, entry.automatic = false;
      if (word == "blue") entry.blue = value, entry.automatic = false;
      i = k - 1;
    }
  }
  return colours;
}

class Reader {
 public:
  explicit Reader(std::string_view rtf) : in_(rtf) {}

  std::optional<RtfDocument> Read() {
    if (in_.substr(0, 5) != "{\\rtf") return std::nullopt;
    std::vector<State> stack;
    State state;
    int& depth = depth_;
    while (pos_ < in_.size()) {
      const char c = in_[pos_];
      if (c == '{') {
        groupStart_ = pos_;
        groupFresh_ = true;
        ++pos_;
        FlushBytes(state);
        if (++depth > kMaxDepth) return std::nullopt;
        stack.push_back(state);
        // "{\*\word" marks a destination a reader may skip when it does not know it.
        if (in_.substr(pos_, 2) == "\\*") {
          pos_ += 2;
          Capture(state);
        }
      } else if (c == '}') {
        ++pos_;
        groupFresh_ = false;
        FlushBytes(state);
        if (stack.empty()) return std::nullopt;
        pendingSkip_ = 0;  // a \u's stand-ins end with its group
        const State closed = state;
        state = stack.back();
        stack.pop_back();
        if (closed.captureStart != std::string_view::npos && state.captureStart == std::string_view::npos) {
          const std::string_view raw = in_.substr(closed.captureStart, pos_ - closed.captureStart);
          if (state.fieldGroup && raw.find("fldinst") != std::string_view::npos)
            state.fieldInst = raw;  // the field's result follows, and carries it
          else
            Kept(raw);
        }
        if (--depth == 0) break;  // the document's own group has ended
      } else if (c == '\\') {
        ++pos_;
        ControlWord(state);
        groupFresh_ = false;
      } else if (c == '\r' || c == '\n') {
        ++pos_;  // line ends in the file are not text
      } else {
        ++pos_;
        groupFresh_ = false;
        if (pendingSkip_ > 0) {
          --pendingSkip_;
        } else if (!state.skip) {
          if (static_cast<unsigned char>(c) >= 0x80) {
            bytes_ += c;  // an editor's raw byte of the code page
          } else {
            FlushBytes(state);
            Text(state, std::string(1, c));
          }
        }
      }
    }
    FlushBytes(state);
    if (depth != 0) return std::nullopt;
    if (!paragraph_.runs.empty()) EndParagraph(state);
    return Normalized(std::move(doc_));
  }

 private:
  void Text(const State& s, const std::string& utf8) {
    if (s.skip || utf8.empty()) return;
    collectingProps_ = false;
    std::vector<RtfRun>& runs = paragraph_.runs;
    // The default font and size are kept as such, however a file names them.
    RtfRun run;
    run.text = utf8;
    run.bold = s.bold;
    run.italic = s.italic;
    run.underline = s.underline;
    run.font = s.font == doc_.defaultFont ? -1 : s.font;
    run.halfPoints = s.halfPoints == 24 ? 0 : s.halfPoints;
    run.colour = s.colour;
    run.field = s.fieldInst;
    if (!runs.empty() && runs.back().raw.empty() && runs.back().SameLook(run))
      runs.back().text += utf8;
    else
      runs.push_back(run);
  }

  // This group is kept as read, unless it lies inside one that is.
  void Capture(State& s) {
    s.skip = true;
    if (s.captureStart == std::string_view::npos) s.captureStart = groupStart_;
  }

  // A kept group has ended: the tables are the document's, the generator is
  // the writer's own, and the rest stands where it stood.
  void Kept(std::string_view raw) {
    const size_t word = raw.find_first_not_of("{\\* \r\n");
    const std::string_view name = raw.substr(word, raw.find_first_of("\\ {};0123456789\r\n", word) - word);
    if (name == "fonttbl") {
      doc_.fontTable = raw;
      doc_.fonts = FontNames(raw);
    } else if (name == "colortbl") {
      doc_.colourTable = raw;
      doc_.colours = Colours(raw);
    } else if (name == "generator") {
      return;
    } else if (doc_.paragraphs.empty() && paragraph_.runs.empty()) {
      doc_.header.emplace_back(raw);
    } else {
      RtfRun kept;
      kept.raw = raw;
      paragraph_.runs.push_back(std::move(kept));
    }
  }
  void FlushBytes(const State& s) {
    if (bytes_.empty()) return;
    Text(s, codePage_.ToUtf8(bytes_));
    bytes_.clear();
  }
  void Character(const State& s, char32_t c) {
    FlushBytes(s);
    std::string utf8;
    AppendUtf8(utf8, c);
    Text(s, utf8);
  }

  void ControlWord(State& s) {
    if (pos_ >= in_.size()) return;
    const char first = in_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(first))) {
      ++pos_;
      ControlSymbol(s, first);
      return;
    }
    const size_t start = pos_;
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])) && pos_ - start < 32) ++pos_;
    const std::string_view word = in_.substr(start, pos_ - start);
    bool hasNumber = false;
    long value = 0;
    const bool negative = pos_ < in_.size() && in_[pos_] == '-';
    if (negative) ++pos_;
    for (int digits = 0; pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_])); ++pos_) {
      if (++digits <= 9) value = value * 10 + (in_[pos_] - '0');
      hasNumber = true;
    }
    if (negative) value = -value;
    const size_t wordEnd = pos_;
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiting space belongs to the word

    if (word != "u" && word != "bin") FlushBytes(s);
    if (pendingSkip_ > 0 && word != "u") {  // a control word stands in for one character too
      --pendingSkip_;
      return;
    }
    if (collectingProps_ && depth_ == pardDepth_ && !s.skip && !ModelledWord(word) && !SkippedDestination(word))
      paragraph_.props += in_.substr(start - 1, wordEnd - start + 1);
    if (SkippedDestination(word)) {
      if (groupFresh_)
        Capture(s);
      else
        s.skip = true;
    } else if (word == "ansicpg" && hasNumber) {
      codePage_.Use(static_cast<int>(value));
    } else if (word == "field") {
      s.fieldGroup = true;
      s.fieldInst = {};
    } else if (word == "deff" && hasNumber && !s.skip) {
      doc_.defaultFont = static_cast<int>(value);
    } else if (word == "b") {
      s.bold = !hasNumber || value != 0;
    } else if (word == "i") {
      s.italic = !hasNumber || value != 0;
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "uldash" || word == "ulw" ||
               word == "ulwave" || word == "ulth") {
      s.underline = !hasNumber || value != 0;
    } else if (word == "ulnone") {
      s.underline = false;
    } else if (word == "f" && hasNumber) {
      s.font = static_cast<int>(value);
    } else if (word == "fs" && hasNumber) {
      s.halfPoints = static_cast<int>(std::clamp(value, 0L, 3276L));
    } else if (word == "cf" && hasNumber) {
      s.colour = static_cast<int>(std::clamp(value, 0L, 32767L));
    } else if (word == "plain") {
      s.bold = s.italic = s.underline = false;
      s.font = -1;
      s.halfPoints = s.colour = 0;
    } else if (word == "pard" && !s.skip) {
      s.align = RtfAlign::Left;
      paragraph_.props.clear();
      collectingProps_ = true;
      pardDepth_ = depth_;
    } else if (word == "ql" || word == "qc" || word == "qr" || word == "qj") {
      s.align = word == "qc" ? RtfAlign::Centre : word == "qr" ? RtfAlign::Right : word == "qj" ? RtfAlign::Justified
                                                                                                  : RtfAlign::Left;
    } else if (word == "uc" && hasNumber) {
      s.uc = static_cast<int>(std::max(0L, std::min(value, 16L)));
    } else if (word == "u" && hasNumber) {
      FlushBytes(s);
      Unicode(s, value);
      pendingSkip_ = s.uc;
    } else if (word == "bin" && hasNumber) {
      pos_ += static_cast<size_t>(std::max(0L, std::min<long>(value, static_cast<long>(in_.size() - pos_))));
    } else if (word == "par" || word == "sect" || word == "page") {
      EndParagraph(s);
    } else if (word == "line") {
      Character(s, U'\n');
    } else if (word == "tab") {
      Character(s, U'\t');
    } else if (word == "emdash") {
      Character(s, U'\u2014');
    } else if (word == "endash") {
      Character(s, U'\u2013');
    } else if (word == "bullet") {
      Character(s, U'\u2022');
    } else if (word == "lquote") {
      Character(s, U'\u2018');
    } else if (word == "rquote") {
      Character(s, U'\u2019');
    } else if (word == "ldblquote") {
      Character(s, U'\u201C');
    } else if (word == "rdblquote") {
      Character(s, U'\u201D');
    } else if (word == "emspace" || word == "enspace") {
      Character(s, U' ');
    }
    // Every other control word (\pard, fonts, sizes, colours) changes nothing kept here.
  }

  void ControlSymbol(State& s, char symbol) {
    switch (symbol) {
      case '\'': {  // a byte of the code page
        if (pos_ + 2 > in_.size()) return;
        const std::string hex(in_.substr(pos_, 2));
        pos_ += 2;
        if (!std::isxdigit(static_cast<unsigned char>(hex[0])) || !std::isxdigit(static_cast<unsigned char>(hex[1])))
          return;
        if (pendingSkip_ > 0) {
          --pendingSkip_;
          return;
        }
        if (!s.skip) bytes_ += static_cast<char>(std::stoi(hex, nullptr, 16));
        return;
      }
      case '\\': case '{': case '}':
        if (pendingSkip_ > 0) {
          --pendingSkip_;
          return;
        }
        FlushBytes(s);
        Text(s, std::string(1, symbol));
        return;
      case '~': Character(s, U'\u00A0'); return;
      case '_': Character(s, U'\u2011'); return;
      case '\r': case '\n': EndParagraph(s); return;  // "\" at a line's end is \par
      case '*': s.skip = true; return;
      default: return;  // \- and the rest: nothing to show
    }
  }

  void Unicode(const State& s, long value) {
    char32_t c = static_cast<char32_t>(value < 0 ? value + 65536 : value) & 0xFFFF;
    if (c >= 0xD800 && c < 0xDC00) {  // the high half of a pair: wait for the low one
      highSurrogate_ = c;
      return;
    }
    if (c >= 0xDC00 && c < 0xE000) {
      if (!highSurrogate_) return;
      c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00);
    }
    highSurrogate_ = 0;
    Character(s, c);
  }

  void EndParagraph(const State& s) {
    if (s.skip) return;  // a paragraph mark inside a hidden group is that group's
    paragraph_.align = s.align;
    // The next paragraph has the same properties until a \pard says otherwise.
    RtfParagraph next;
    next.props = paragraph_.props;
    doc_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = std::move(next);
  }

  std::string_view in_;
  size_t pos_ = 0;
  int depth_ = 0;
  bool collectingProps_ = false;  // between a \pard and its paragraph's first text
  int pardDepth_ = 0;             // the group level of that \pard
  size_t groupStart_ = 0;    // where the latest group began
  bool groupFresh_ = false;  // nothing of that group read yet
  int pendingSkip_ = 0;
  char32_t highSurrogate_ = 0;
  std::string bytes_;
  CodePage codePage_;
  RtfParagraph paragraph_;
  RtfDocument doc_;
};

}  // namespace

std::optional<RtfDocument> ReadRtf(std::string_view rtf) { return Reader(rtf).Read(); }

}  // namespace corvane
