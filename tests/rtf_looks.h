#pragma once
// Rich text as the tests write it: paragraphs of runs, compared by their
// text, bold and italic alone.
#include <string>
#include <vector>

#include "auxiliary/rtf.h"

namespace corvane::testing {

using Paragraphs = std::vector<std::vector<RtfRun>>;

// A run of text in the default font, size and colour.
inline RtfRun Look(std::string text, bool bold, bool italic) {
  RtfRun run;
  run.text = std::move(text);
  run.bold = bold;
  run.italic = italic;
  return run;
}

inline RtfDocument Doc(const Paragraphs& paragraphs) {
  RtfDocument d;
  for (const auto& runs : paragraphs) {
    d.paragraphs.emplace_back();
    d.paragraphs.back().runs = runs;
  }
  return d;
}

inline Paragraphs BoldAndItalic(const RtfDocument& d) {
  RtfDocument plain;
  for (const RtfParagraph& p : d.paragraphs) {
    plain.paragraphs.emplace_back();
    for (const RtfRun& r : p.runs)
      if (r.raw.empty()) plain.paragraphs.back().runs.push_back(Look(r.text, r.bold, r.italic));
  }
  Paragraphs out;
  for (const RtfParagraph& p : Normalized(plain).paragraphs) out.push_back(p.runs);
  return out;
}

}  // namespace corvane::testing
