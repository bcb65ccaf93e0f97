#pragma once
// Between the diary's rich text and Qt's text editor: the look a run shows
// in the editor, and what of its RTF look the editor does not change, which
// rides along in the character format so that what was read is written back.
#include <QTextDocument>
#include <QTextEdit>

#include "auxiliary/rtf.h"

namespace corvane {

// Fills the editor with the document's paragraphs.
void ToTextDocument(const RtfDocument& rtf, QTextEdit* edit);

// The editor's paragraphs in the document `shape` (its tables and kept
// groups, as they were read).
RtfDocument FromTextDocument(const QTextDocument& doc, RtfDocument shape);

}  // namespace corvane
