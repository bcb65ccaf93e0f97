// Writing the diary's rich text: ASCII RTF, the font and colour tables and
// the kept groups as they were read, each run's look written where it changes.
#include <string>

#include "base/utf8.h"
#include "auxiliary/rtf.h"

namespace corvane {

namespace {

constexpr const char* kOwnFontTable = "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}";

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

void WriteText(std::string& out, const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (c == '\n') {
      out += "\\line ";
    } else if (c == '\r') {
      continue;
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else if (c >= 0x20) {
      WriteUnicode(out, c);
    }
  }
}

// The control words that take the look from `was` to `run`.
std::string LookChange(const RtfRun& was, const RtfRun& run, int defaultFont) {
  std::string words;
  if (run.bold != was.bold) words += run.bold ? "\\b" : "\\b0";
  if (run.italic != was.italic) words += run.italic ? "\\i" : "\\i0";
  if (run.underline != was.underline) words += run.underline ? "\\ul" : "\\ulnone";
  if (run.font != was.font) words += "\\f" + std::to_string(run.font < 0 ? defaultFont : run.font);
  if (run.halfPoints != was.halfPoints) words += "\\fs" + std::to_string(run.halfPoints > 0 ? run.halfPoints : 24);
  if (run.colour != was.colour) words += "\\cf" + std::to_string(run.colour);
  return words.empty() ? words : words + " ";
}

const char* AlignWord(RtfAlign align) {
  switch (align) {
    case RtfAlign::Centre: return "\\qc";
    case RtfAlign::Right: return "\\qr";
    case RtfAlign::Justified: return "\\qj";
    case RtfAlign::Left: break;
  }
  return "";
}

}  // namespace

RtfDocument Normalized(RtfDocument document) {
  for (RtfParagraph& p : document.paragraphs) {
    std::vector<RtfRun> runs;
    for (RtfRun& run : p.runs) {
      if (run.text.empty() && run.raw.empty()) continue;
      if (!runs.empty() && run.raw.empty() && runs.back().raw.empty() && runs.back().SameLook(run))
        runs.back().text += run.text;
      else
        runs.push_back(std::move(run));
    }
    p.runs = std::move(runs);
  }
  return document;
}

std::string WriteRtf(const RtfDocument& document) {
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff" + std::to_string(document.defaultFont);
  out += document.fontTable.empty() ? kOwnFontTable : document.fontTable;
  out += "\r\n";
  if (!document.colourTable.empty()) out += document.colourTable + "\r\n";
  for (const std::string& group : document.header) out += group + "\r\n";
  out += "{\\*\\generator Corvane Metronome;}\\viewkind4\\uc1\\pard\\plain ";
  RtfRun look;  // what \plain leaves
  RtfRun outsideField;  // the look a field's group ends with, as it began
  std::string field;    // the field whose result is being written
  auto endField = [&] {
    if (field.empty()) return;
    out += "}}";
    field.clear();
    look = outsideField;
  };
  RtfAlign align = RtfAlign::Left;
  std::string props;
  for (const RtfParagraph& p : document.paragraphs) {
    if (p.align != align || p.props != props || !p.props.empty()) {
      // As word processors write it: the look from plain, then the
      // paragraph's own words (some of which touch the look), then the runs'.
      out += "\\pard\\plain" + p.props + AlignWord(p.align) + " ";
      align = p.align;
      props = p.props;
      look = RtfRun{};
    }
    for (const RtfRun& run : p.runs) {
      if (run.field != field) {
        endField();
        if (!run.field.empty()) {
          out += "{\\field" + run.field + "{\\fldrslt ";
          field = run.field;
          outsideField = look;
        }
      }
      if (!run.raw.empty()) {
        out += run.raw;
        continue;
      }
      out += LookChange(look, run, document.defaultFont);
      look = run;
      WriteText(out, run.text);
    }
    endField();
    out += "\\par\r\n";
  }
  return out + "}\r\n";
}

}  // namespace corvane
