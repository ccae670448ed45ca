/*
 * Holds one pinned date globally; reportDate returns today whenever that date is invalid, null
 * included.
 */
#include "dockit/report/ReportDate.h"

namespace dockit::report {
namespace {

QDate g_pinned;

} // namespace

QDate reportDate()
{
    return g_pinned.isValid() ? g_pinned : QDate::currentDate();
}

void pinReportDate(QDate date)
{
    g_pinned = date;
}

} // namespace dockit::report
