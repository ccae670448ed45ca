/*
 * Binds field descriptions to report labels once, then copies fixed-width slices of each record
 * into them. The constructor keeps a pointer to each FieldColumns entry, so the span it gets must
 * outlive the table; fill and reset walk these bindings. BarcodeField reads its number the same
 * way and gives both copies one image.
 */
#include "dockit/FieldTable.h"

#include "dockit/barcode/Interleaved2of5.h"

#include <initializer_list>

namespace dockit {

using namespace records;
namespace {

report::ReportElement *bindOptional(report::Report &report, QStringView name)
{
    return name.isEmpty() ? nullptr : &report.element(name);
}

Text fieldOf(std::span<const Text> record, const FieldColumns &columns)
{
    const auto line = std::size_t(columns.line - 1);
    return line < record.size() ? field(record[line], columns.start, columns.width) : Text();
}

} // namespace

void setOnBothCopies(report::ReportElement &copy1, report::ReportElement *copy2, QByteArrayView caption)
{
    copy1.setCaption(caption);
    if (copy2)
        copy2->setCaption(copy1.caption());
}

FieldTable::FieldTable(report::Report &report, std::span<const FieldColumns> fields)
{
    m_fields.reserve(fields.size());
    for (const FieldColumns &columns : fields)
        m_fields.push_back({&columns, &report.element(columns.copy1), bindOptional(report, columns.copy2)});
}

void FieldTable::fill(std::span<const Text> record) const
{
    for (const Bound &f : m_fields)
        setOnBothCopies(*f.copy1, f.copy2, fieldOf(record, *f.columns));
}

void FieldTable::reset() const
{
    for (const Bound &f : m_fields) {
        for (report::ReportElement *label : {f.copy1, f.copy2}) {
            if (label)
                label->setCaption(label->design().caption);
        }
    }
}

BarcodeField::BarcodeField(report::Report &report, const FieldColumns &number)
    : m_number(number), m_copy1(&report.element(number.copy1)), m_copy2(bindOptional(report, number.copy2))
{
}

void BarcodeField::draw(std::span<const Text> record) const
{
    const Text digits = fieldOf(record, m_number);
    const QImage symbol = barcode::renderInterleaved2of5(digits);
    // A null image gets no source name either, so nothing names a barcode that was not drawn.
    const QString source = symbol.isNull() ? QString() : barcode::symbolPictureName(digits);
    m_copy1->setPicture(symbol, source);
    if (m_copy2)
        m_copy2->setPicture(symbol, source);
}

} // namespace dockit
