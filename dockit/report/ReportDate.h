#pragma once

#include <QDate>

namespace dockit::report {

// The date a report's date field prints: today, unless a date has been pinned (tests and
// the pinned page dumps, whose pages must read the same on every day).
QDate reportDate();

// Pins the date the date field prints; a null date goes back to today.
void pinReportDate(QDate date);

} // namespace dockit::report
