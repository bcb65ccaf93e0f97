#pragma once
// The practice log in words, in the user's language and way of writing
// numbers and dates: the offer after a practice and its diary line.
#include <QString>

class QDate;
class QLocale;

namespace corvane {

class PracticeLog;

// "Practised 25 min at 112–128 BPM."
QString PracticeSummaryText(const PracticeLog& log, const QLocale& locale);
// "11 Dec 2026, 25 min, 96–120 BPM, 2+2+3/2": the meter as the display shows it, left out when empty.
QString PracticeDiaryText(const PracticeLog& log, const QDate& day, const QString& meter, const QLocale& locale);

}  // namespace corvane
