#pragma once

#include "dockit/report/Report.h"

#include <QList>

namespace dockit {

// The rows a report form prints and the row index its report walks them with. The form's
// before-print handler rewinds; its need-data handler takes the next row, which answers
// whether a row remains and reports 100 % when none does. The index grows by one on every
// need-data step, as the report-run contract says.
template <typename Row>
class FormRows
{
public:
    explicit FormRows(report::Report &report) : m_report(report)
    {
        // What a finished run read is let go when its button's sequence ends.
        report.holdsRunData([this] { m_rows = {}; });
    }

    void assign(QList<Row> rows) { m_rows = std::move(rows); }
    void append(const Row &row) { m_rows.append(row); }
    QList<Row> &list() { return m_rows; }
    const QList<Row> &list() const { return m_rows; }
    qsizetype size() const { return m_rows.size(); }

    // The index of the row the next need-data step takes.
    qsizetype index() const { return m_index; }

    // Before-print: the next need-data step takes the first row.
    void rewind() { m_index = 0; }

    // Need-data: the row at the index, or nullptr when none remains.
    const Row *next(bool &moreData)
    {
        moreData = m_index < m_rows.size();
        const Row *row = moreData ? &m_rows.at(m_index) : nullptr;
        if (!moreData)
            m_report.setProgress(100);
        ++m_index;
        return row;
    }

private:
    report::Report &m_report;
    QList<Row> m_rows;
    qsizetype m_index = 0;
};

} // namespace dockit
