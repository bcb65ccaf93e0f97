/*
 * Carries the diary between RtfDocument and the editor. ToTextDocument writes each paragraph as a
 * block and each run as text with its character format. Font, size, colour and field indexes ride
 * along as user properties the editor ignores, and kept groups become invisible replacement
 * characters. FromTextDocument rebuilds paragraphs from blocks and fragments, reading those
 * properties back into the `shape` it was given, and returns the result through Normalized.
 */
#include "ui/auxiliary/rich_text.h"

#include <QTextBlock>
#include <QTextCursor>

namespace corvane {

namespace {

// The RTF look the editor does not show as such.
enum RtfProperty { kRtfFont = QTextFormat::UserProperty + 1, kRtfSize, kRtfColour, kRtfRaw, kRtfField, kRtfParagraph };
// Used when a format has no size property, which is the case for text typed in the editor.
constexpr int kDiaryHalfPoints = 22;  // 11 pt: text typed in the diary

Qt::Alignment QtAlign(RtfAlign align) {
  switch (align) {
    case RtfAlign::Centre: return Qt::AlignHCenter;
    case RtfAlign::Right: return Qt::AlignRight;
    case RtfAlign::Justified: return Qt::AlignJustify;
    case RtfAlign::Left: break;
  }
  return Qt::AlignLeft;
}

RtfAlign AlignOf(Qt::Alignment align) {
  // Alignments that are unset or not matched here read back as Left.
  if (align & Qt::AlignHCenter) return RtfAlign::Centre;
  if (align & Qt::AlignRight) return RtfAlign::Right;
  if (align & Qt::AlignJustify) return RtfAlign::Justified;
  return RtfAlign::Left;
}

RtfRun RunOf(const QString& text, const QTextCharFormat& format) {
  RtfRun run;
  run.text = text.toStdString();
  // Only Bold weight or heavier counts as bold, so DemiBold reads back as not bold.
  run.bold = format.fontWeight() >= QFont::Bold;
  run.italic = format.fontItalic();
  run.underline = format.fontUnderline();
  // -1 means no font index; FormatOf sets a font only for 0 and above.
  run.font = format.hasProperty(kRtfFont) ? format.intProperty(kRtfFont) : -1;
  run.halfPoints = format.hasProperty(kRtfSize) ? format.intProperty(kRtfSize) : kDiaryHalfPoints;
  // A missing property reads as 0, which FormatOf treats as no colour.
  run.colour = format.intProperty(kRtfColour);
  run.field = format.stringProperty(kRtfField).toStdString();
  return run;
}

}  // namespace

RtfDocument FromTextDocument(const QTextDocument& doc, RtfDocument shape) {
  // Only the paragraphs are replaced; the rest of `shape` stays as read.
  shape.paragraphs.clear();
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    RtfParagraph paragraph;
    paragraph.align = AlignOf(block.blockFormat().alignment());
    paragraph.props = block.blockFormat().stringProperty(kRtfParagraph).toStdString();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      // Each kept group went in as one replacement character, and adjacent characters with equal
      // formats can merge into one fragment, so a run is made for each character.
      if (format.hasProperty(kRtfRaw)) {  // one kept group per character
        for (int i = 0; i < fragment.length(); ++i) {
          RtfRun kept;
          kept.raw = format.stringProperty(kRtfRaw).toStdString();
          paragraph.runs.push_back(std::move(kept));
        }
        continue;
      }
      QString text = fragment.text();
      // Line breaks inside a paragraph go back to '\n', as ToTextDocument wrote them.
      text.replace(QChar::LineSeparator, QLatin1Char('\n'));
      paragraph.runs.push_back(RunOf(text, format));
    }
    shape.paragraphs.push_back(std::move(paragraph));
  }
  // The editor's document always ends with a paragraph; an empty last one is
  // no paragraph of the diary.
  if (!shape.paragraphs.empty() && shape.paragraphs.back().runs.empty()) shape.paragraphs.pop_back();
  return Normalized(std::move(shape));
}

namespace {

// The format starts from the editor's base, so anything not set here keeps the editor's look.
QTextCharFormat FormatOf(const RtfRun& run, const RtfDocument& doc, QTextCharFormat format) {
  format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(run.italic);
  format.setFontUnderline(run.underline);
  if (run.font >= 0) {
    format.setProperty(kRtfFont, run.font);
    // The font index is kept even when the table has no name for it; only the shown family depends
    // on the name.
    if (const auto name = doc.fonts.find(run.font); name != doc.fonts.end() && !name->second.empty())
      format.setFontFamilies({QString::fromStdString(name->second)});
  }
  format.setProperty(kRtfSize, run.halfPoints);
  if (!run.field.empty()) format.setProperty(kRtfField, QString::fromStdString(run.field));
  // The size is always stored so it reads back unchanged. The shown size is half the half-points:
  // 22 gives 11 pt, and 0 or less gives 12 pt.
  format.setFontPointSize((run.halfPoints > 0 ? run.halfPoints : 24) / 2.0);
  // Colour 0 means none. Automatic entries and indexes past the table are kept as the property but
  // leave the editor's colour.
  if (run.colour > 0) {
    format.setProperty(kRtfColour, run.colour);
    if (static_cast<size_t>(run.colour) < doc.colours.size() && !doc.colours[static_cast<size_t>(run.colour)].automatic) {
      const RtfColour& c = doc.colours[static_cast<size_t>(run.colour)];
      format.setForeground(QColor(c.red, c.green, c.blue));
    }
  }
  return format;
}

}  // namespace

void ToTextDocument(const RtfDocument& rtf, QTextEdit* edit) {
  edit->clear();
  QTextCursor cursor(edit->document());
  // Taken after clear, so kept groups and runs start from the editor's plain format.
  const QTextCharFormat base = edit->currentCharFormat();
  for (size_t i = 0; i < rtf.paragraphs.size(); ++i) {
    const RtfParagraph& p = rtf.paragraphs[i];
    // The first paragraph uses the block the empty document already has, so n paragraphs give n
    // blocks.
    if (i > 0) cursor.insertBlock();
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(QtAlign(p.align));
    block.setProperty(kRtfParagraph, QString::fromStdString(p.props));
    cursor.setBlockFormat(block);
    for (const RtfRun& run : p.runs) {
      if (!run.raw.empty()) {
        // Shown as nothing, written back as it was.
        QTextCharFormat kept = base;
        kept.setProperty(kRtfRaw, QString::fromStdString(run.raw));
        // Uses the base format rather than FormatOf, so the group shows as nothing but keeps its
        // text in kRtfRaw.
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), kept);
        continue;
      }
      QString text = QString::fromStdString(run.text);
      // A '\n' inside a run becomes a line separator, so it stays in the same block instead of
      // starting a paragraph.
      text.replace(QLatin1Char('\n'), QChar::LineSeparator);
      cursor.insertText(text, FormatOf(run, rtf, base));
    }
  }
}

}  // namespace corvane
