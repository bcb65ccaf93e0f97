/*
 * Formats a PracticeLog as translated text, with numbers and dates written the locale's way. The
 * offer summary and the diary line share the minute count from MinutesPlayed and the tempo range
 * from TempoRange.
 */
#include "ui/auxiliary/practice_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <cmath>

#include "metronome/practice_log.h"

namespace corvane {

namespace {

// "96–120", or "96" when the tempo never changed; each whole or to one decimal.
QString TempoRange(const PracticeLog& log, const QLocale& locale) {
  // Same rounding as in the examples: 96.25 gives "96.3" and 120.0 gives "120". The locale chooses
  // the decimal separator.
  const auto text = [&locale](double bpm) {
    const double tenths = std::round(bpm * 10);
    return locale.toString(tenths / 10, 'f', std::fmod(tenths, 10) == 0 ? 0 : 1);
  };
  const QString slowest = text(log.SlowestBpm()), fastest = text(log.FastestBpm());
  // Compared after formatting, so tempos that differ by less than a tenth show as one value.
  return slowest == fastest ? slowest : slowest + QChar(0x2013) + fastest;
}

}  // namespace

QString PracticeSummaryText(const PracticeLog& log, const QLocale& locale) {
  // translate is called with the "PracticeText" context because these free functions have no
  // QObject tr.
  return QCoreApplication::translate("PracticeText", "Practised %1 min at %2 BPM.")
      .arg(locale.toString(qlonglong(MinutesPlayed(log))), TempoRange(log, locale));
}

QString PracticeDiaryText(const PracticeLog& log, const QDate& day, const QString& meter, const QLocale& locale) {
  QString line = QCoreApplication::translate("PracticeText", "%1, %2 min, %3 BPM")
                     .arg(locale.toString(day, QStringLiteral("d MMM yyyy")),
                          locale.toString(qlonglong(MinutesPlayed(log))), TempoRange(log, locale));
  // The meter is appended as given, without translation.
  if (!meter.isEmpty()) line += QStringLiteral(", ") + meter;
  return line;
}

}  // namespace corvane
