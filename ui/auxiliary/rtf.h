#pragma once
// The diary's rich text: paragraphs of runs of text, each run plain, bold,
// italic or both. Reads the RTF that common word processors write (font and
// colour tables, hidden destinations, code pages, Unicode escapes) and
// writes ASCII RTF that they open with its formatting. Nothing else of a
// document (fonts, sizes, colours, pictures) is kept.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct RtfRun {
  std::string text;  // UTF-8; '\t' a tab, '\n' a line break inside the paragraph
  bool bold = false;
  bool italic = false;
  bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
  std::vector<RtfRun> runs;
  bool operator==(const RtfParagraph&) const = default;
};

using RtfDocument = std::vector<RtfParagraph>;

// Nothing when the bytes are not RTF: no "{\rtf" at the start, unbalanced
// groups, or groups nested deeper than any editor writes.
std::optional<RtfDocument> ReadRtf(std::string_view rtf);
std::string WriteRtf(const RtfDocument& document);

// Neighbouring runs of the same look joined, empty runs dropped.
RtfDocument Normalized(RtfDocument document);

}  // namespace corvane
