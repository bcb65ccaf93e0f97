#pragma once
// The diary's rich text. Reads the RTF that common word processors write
// (font and colour tables, hidden destinations, code pages, Unicode
// escapes) and writes ASCII RTF that they open as they wrote it: what the
// diary cannot show or change is kept. Runs carry bold, italic, underline,
// font, size and colour; paragraphs their alignment; the font and colour
// tables are written back as read, and every group this reader does not
// take apart (a style sheet, document information, a picture) is carried
// through unchanged, where it stood.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct RtfRun {
  std::string text;  // UTF-8; '\t' a tab, '\n' a line break inside the paragraph
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int font = -1;      // \f number in the font table; -1: the document's default font
  int halfPoints = 0; // \fs; 0: the reader's default size (12 pt)
  int colour = 0;     // \cf index in the colour table; 0: automatic
  std::string raw;    // a group kept as read (then text is empty)
  std::string field;  // the instruction group of the field (a link) whose result this text is
  bool operator==(const RtfRun&) const = default;
  // Everything but the text: runs that look alike join.
  bool SameLook(const RtfRun& o) const {
    return bold == o.bold && italic == o.italic && underline == o.underline && font == o.font &&
           halfPoints == o.halfPoints && colour == o.colour && field == o.field;
  }
};

enum class RtfAlign { Left, Centre, Right, Justified };

struct RtfParagraph {
  std::vector<RtfRun> runs;
  RtfAlign align = RtfAlign::Left;
  std::string props;  // its other control words as read after \pard (style, spacing, indents)
  bool operator==(const RtfParagraph&) const = default;
};

struct RtfColour {
  int red = 0, green = 0, blue = 0;
  bool automatic = true;  // an empty entry: the reader's own colour
  bool operator==(const RtfColour&) const = default;
};

struct RtfDocument {
  std::vector<RtfParagraph> paragraphs;
  int defaultFont = 0;              // \deff
  std::string fontTable;            // the {\fonttbl ...} group as read; empty: the diary's own
  std::map<int, std::string> fonts; // font names by number, from the table
  std::string colourTable;          // the {\colortbl ...} group as read
  std::vector<RtfColour> colours;   // its entries, by index
  std::vector<std::string> header;  // groups before the text that are kept as read
  bool operator==(const RtfDocument&) const = default;
};

// Nothing when the bytes are not RTF: no "{\rtf" at the start, unbalanced
// groups, or groups nested deeper than any editor writes.
std::optional<RtfDocument> ReadRtf(std::string_view rtf);
std::string WriteRtf(const RtfDocument& document);

// Neighbouring runs of the same look joined, empty runs dropped.
RtfDocument Normalized(RtfDocument document);

}  // namespace corvane
