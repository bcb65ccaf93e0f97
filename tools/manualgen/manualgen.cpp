// Typesets the user manual from its Markdown source into a PDF.
// Usage: manualgen SOURCE.md OUTPUT.pdf [KEYS.md]
// With KEYS.md, a translated key table, the manual is typeset in that
// language's version: the table replaces the English one, and the note
// written above the table's heading comes before the first section.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

namespace {

QString ReadText(const char* path, bool* ok) {
  QFile file(QString::fromLocal8Bit(path));
  *ok = file.open(QIODevice::ReadOnly);
  if (!*ok) std::fprintf(stderr, "manualgen: cannot read %s\n", path);
  return QString::fromUtf8(file.readAll());
}

// The manual with keys's table in place of the section "## Key table"; empty when either lacks its part.
QString WithTranslatedKeys(const QString& manual, const QString& keys) {
  const qsizetype heading = keys.indexOf(QStringLiteral("## "));
  const qsizetype start = manual.indexOf(QStringLiteral("\n## Key table\n"));
  if (heading < 0 || start < 0) return {};
  const qsizetype end = manual.indexOf(QStringLiteral("\n## "), start + 1);
  QString out = manual.left(start + 1) + keys.mid(heading).trimmed() + QStringLiteral("\n") +
                (end < 0 ? QString() : manual.mid(end));
  const QString note = keys.left(heading).trimmed();
  if (!note.isEmpty()) out.insert(out.indexOf(QStringLiteral("\n## ")) + 1, note + QStringLiteral("\n\n"));
  return out;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // a build step has no display
  QGuiApplication app(argc, argv);
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: manualgen SOURCE.md OUTPUT.pdf [KEYS.md]\n");
    return 2;
  }
  bool ok = false;
  QString markdown = ReadText(argv[1], &ok);
  if (!ok) return 1;
  if (argc == 4) {
    const QString keys = ReadText(argv[3], &ok);
    if (!ok) return 1;
    markdown = WithTranslatedKeys(markdown, keys);
    if (markdown.isEmpty()) {
      std::fprintf(stderr, "manualgen: %s has no section to replace the manual's key table with\n", argv[3]);
      return 1;
    }
  }
  QTextDocument doc;
  QFont body(QStringLiteral("Liberation Sans"));
  body.setPointSizeF(10.5);
  doc.setDefaultFont(body);
  doc.setDefaultStyleSheet(QStringLiteral("h1 { color: #2b3a4a; } h2 { color: #2b3a4a; } code { font-family: monospace; }"));
  doc.setMarkdown(markdown);

  const QString out = QString::fromLocal8Bit(argv[2]);
  const QString partial = out + QStringLiteral(".part");
  {
    QPdfWriter writer(partial);
    writer.setTitle(QStringLiteral("Corvane Metronome - User Manual"));
    writer.setCreator(QStringLiteral("Corvane Metronome manualgen"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                     QPageLayout::Millimeter));
    doc.print(&writer);
  }
  QFile::remove(out);
  if (!QFile::rename(partial, out)) {
    std::fprintf(stderr, "manualgen: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
