#include "ui/auxiliary/rtf.h"

#include <unicode/ucnv.h>

#include <array>
#include <cctype>
#include <memory>

#include "settings/utf8.h"

namespace corvane {

namespace {

// A document nested deeper than this is rejected as a whole.
constexpr int kMaxDepth = 200;

// Destinations whose text is not the document's.
bool SkippedDestination(std::string_view word) {
  // Only these destinations are dropped; the text of any other group is kept. With fldinst
  // dropped, a field keeps its shown result.
  static constexpr std::array<std::string_view, 27> kSkipped = {
      "fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf",
      "footer", "footerl", "footerr", "footerf", "footnote", "listtable", "listoverridetable", "revtbl",
      "rsidtbl", "generator", "themedata", "colorschememapping", "datastore", "latentstyles", "xmlnstbl",
      "object", "fldinst", "nonshppict"};
  for (std::string_view s : kSkipped)
    if (word == s) return true;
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
    // 65001 is opened as UTF-8 and any other number as windows-N. When that fails, windows-1252 is
    // used. If even that fails, ToUtf8 returns the bytes unchanged.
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
    // The reset keeps a sequence left incomplete by an earlier call from joining these bytes.
    ucnv_reset(converter_);
    const int32_t n = ucnv_toUChars(converter_, wide.data(), static_cast<int32_t>(wide.size()), bytes.data(),
                                    static_cast<int32_t>(bytes.size()), &status);
    // On a failed conversion the bytes are dropped as text.
    if (U_FAILURE(status)) return {};
    std::string out;
    for (int32_t i = 0; i < n; ++i) {
      char32_t c = wide[static_cast<size_t>(i)];
      // Surrogate pairs from the converter are joined into one code point before encoding.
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
  bool bold = false, italic = false, skip = false;
  int uc = 1;  // characters that stand in for each \u
};

class Reader {
 public:
  explicit Reader(std::string_view rtf) : in_(rtf) {}

  std::optional<RtfDocument> Read() {
    // Anything that does not begin with "{\rtf" is not read at all.
    if (in_.substr(0, 5) != "{\\rtf") return std::nullopt;
    std::vector<State> stack;
    State state;
    int depth = 0;
    while (pos_ < in_.size()) {
      const char c = in_[pos_];
      if (c == '{') {
        ++pos_;
        // Pending bytes are flushed before the group's look changes, so they keep the look they
        // were typed in.
        FlushBytes(state);
        if (++depth > kMaxDepth) return std::nullopt;
        // The state is saved here and restored at '}', so bold, italic and skipping end with their
        // group.
        stack.push_back(state);
        // "{\*\word" marks a destination a reader may skip when it does not know it.
        if (in_.substr(pos_, 2) == "\\*") {
          pos_ += 2;
          state.skip = true;
        }
      } else if (c == '}') {
        ++pos_;
        FlushBytes(state);
        // A '}' with no open group rejects the document.
        if (stack.empty()) return std::nullopt;
        pendingSkip_ = 0;  // a \u's stand-ins end with its group
        state = stack.back();
        stack.pop_back();
        // Anything after the document's closing brace is ignored.
        if (--depth == 0) break;  // the document's own group has ended
      } else if (c == '\\') {
        ++pos_;
        ControlWord(state);
      } else if (c == '\r' || c == '\n') {
        ++pos_;  // line ends in the file are not text
      } else {
        ++pos_;
        if (pendingSkip_ > 0) {
          --pendingSkip_;
        } else if (!state.skip) {
          // Bytes from 0x80 up wait in bytes_ so that multi-byte sequences are decoded together.
          // An ASCII character flushes them first to keep the order.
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
    // Unbalanced braces reject the document.
    if (depth != 0) return std::nullopt;
    // A last paragraph with no \par is kept when it has text.
    if (!paragraph_.runs.empty()) doc_.push_back(std::move(paragraph_));
    return Normalized(std::move(doc_));
  }

 private:
  void Text(const State& s, const std::string& utf8) {
    if (s.skip || utf8.empty()) return;
    std::vector<RtfRun>& runs = paragraph_.runs;
    // Text with the same look as the last run joins it instead of starting a new run.
    if (!runs.empty() && runs.back().bold == s.bold && runs.back().italic == s.italic)
      runs.back().text += utf8;
    else
      runs.push_back({utf8, s.bold, s.italic});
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
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiting space belongs to the word

    if (word != "u" && word != "bin") FlushBytes(s);
    if (pendingSkip_ > 0 && word != "u") {  // a control word stands in for one character too
      --pendingSkip_;
      return;
    }
    if (SkippedDestination(word)) {
      s.skip = true;
    } else if (word == "ansicpg" && hasNumber) {
      codePage_.Use(static_cast<int>(value));
    } else if (word == "b") {
      // "\b" and "\b1" turn bold on; "\b0" turns it off.
      s.bold = !hasNumber || value != 0;
    } else if (word == "i") {
      s.italic = !hasNumber || value != 0;
    } else if (word == "plain") {
      s.bold = s.italic = false;
    } else if (word == "uc" && hasNumber) {
      // The count is clamped to 0–16.
      s.uc = static_cast<int>(std::max(0L, std::min(value, 16L)));
    } else if (word == "u" && hasNumber) {
      FlushBytes(s);
      Unicode(s, value);
      // Set after the character, so the next s.uc characters or control words are skipped.
      pendingSkip_ = s.uc;
    } else if (word == "bin" && hasNumber) {
      // \bin N skips N bytes of binary data, cut to what is left of the input.
      pos_ += static_cast<size_t>(std::max(0L, std::min<long>(value, static_cast<long>(in_.size() - pos_))));
    } else if (word == "par" || word == "sect" || word == "page") {
      EndParagraph();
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
        // Fewer than two characters left ends the symbol. Two non-hex characters are consumed and
        // add nothing.
        if (pos_ + 2 > in_.size()) return;
        const std::string hex(in_.substr(pos_, 2));
        pos_ += 2;
        if (!std::isxdigit(static_cast<unsigned char>(hex[0])) || !std::isxdigit(static_cast<unsigned char>(hex[1])))
          return;
        if (pendingSkip_ > 0) {
          --pendingSkip_;
          return;
        }
        // The byte is decoded at the next flush, together with any bytes next to it.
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
      case '\r': case '\n': EndParagraph(); return;  // "\" at a line's end is \par
      case '*': s.skip = true; return;
      default: return;  // \- and the rest: nothing to show
    }
  }

  void Unicode(const State& s, long value) {
    char32_t c = static_cast<char32_t>(value < 0 ? value + 65536 : value) & 0xFFFF;
    // A high half waits for its low half. A low half with no high half before it is dropped, and a
    // high half followed by anything else is lost.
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

  void EndParagraph() {
    // Pushed even when empty, so empty lines between paragraphs are kept.
    doc_.push_back(std::move(paragraph_));
    paragraph_ = {};
  }

  std::string_view in_;
  size_t pos_ = 0;
  int pendingSkip_ = 0;
  char32_t highSurrogate_ = 0;
  std::string bytes_;
  CodePage codePage_;
  RtfParagraph paragraph_;
  RtfDocument doc_;
};

void WriteUnicode(std::string& out, char32_t c) {
  auto escape = [&out](unsigned unit) { out += "\\u" + std::to_string(static_cast<int16_t>(unit)) + "?"; };
  if (c >= 0x10000) {
    c -= 0x10000;
    escape(0xD800 + (c >> 10));
    escape(0xDC00 + (c & 0x3FF));
  } else {
    escape(c);
  }
}

}  // namespace

std::optional<RtfDocument> ReadRtf(std::string_view rtf) { return Reader(rtf).Read(); }

RtfDocument Normalized(RtfDocument document) {
  // Empty runs are dropped and neighbours with the same bold and italic merge. Paragraphs stay
  // even when they have no runs.
  for (RtfParagraph& p : document) {
    std::vector<RtfRun> runs;
    for (RtfRun& run : p.runs) {
      if (run.text.empty()) continue;
      if (!runs.empty() && runs.back().bold == run.bold && runs.back().italic == run.italic)
        runs.back().text += run.text;
      else
        runs.push_back(std::move(run));
    }
    p.runs = std::move(runs);
  }
  return document;
}

std::string WriteRtf(const RtfDocument& document) {
  std::string out =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
      "{\\*\\generator Corvane Metronome;}\\viewkind4\\uc1\\pard\\f0\\fs22 ";
  bool bold = false, italic = false;
  for (const RtfParagraph& p : document) {
    for (const RtfRun& run : p.runs) {
      // \b and \i are written only on a change, and the state carries across \par because no
      // paragraph resets it here.
      if (run.bold != bold) out += run.bold ? "\\b " : "\\b0 ";
      if (run.italic != italic) out += run.italic ? "\\i " : "\\i0 ";
      bold = run.bold;
      italic = run.italic;
      for (size_t i = 0; i < run.text.size();) {
        const char32_t c = NextCodePoint(run.text, i);
        if (c == '\\' || c == '{' || c == '}') {
          out += '\\';
          out += static_cast<char>(c);
        } else if (c == '\t') {
          out += "\\tab ";
        } else if (c == '\n') {
          out += "\\line ";
        } else if (c == '\r') {
          // Carriage returns are dropped, and so are other control characters below 0x20 except
          // tab and newline.
          continue;
        } else if (c >= 0x20 && c < 0x7F) {
          out += static_cast<char>(c);
        } else if (c >= 0x20) {
          WriteUnicode(out, c);
        }
      }
    }
    // Every paragraph ends with \par, the last one too. On reading, each \par pushes a paragraph
    // and the empty remainder is not kept, so the paragraph count survives the round trip.
    out += "\\par\r\n";
  }
  return out + "}\r\n";
}

}  // namespace corvane
