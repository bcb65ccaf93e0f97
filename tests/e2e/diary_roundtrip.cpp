// Reads an RTF file into the diary's editor and writes it back as the diary
// saves it: what a diary edited elsewhere becomes at its next save.
#include <QApplication>
#include <QTextEdit>
#include <cstdio>

#include "base/atomic_file.h"
#include "ui/auxiliary/rich_text.h"
#include "auxiliary/rtf.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: diary_roundtrip IN.rtf OUT.rtf\n");
    return 2;
  }
  std::string bytes;
  if (!corvane::ReadWholeFile(argv[1], bytes)) return 1;
  const std::optional<corvane::RtfDocument> read = corvane::ReadRtf(bytes);
  if (!read) return 1;
  QTextEdit editor;
  corvane::ToTextDocument(*read, &editor);
  return corvane::WriteFileAtomically(argv[2], corvane::WriteRtf(corvane::FromTextDocument(*editor.document(), *read)))
             ? 0
             : 1;
}
