#pragma once

#include "dockit/records/Records.h"
#include "dockit/report/Report.h"

#include <span>
#include <vector>

namespace dockit {

// A field of a host record and where it prints: the record line it lies on (1 for a record
// of one line), its first column and width, and the label of each copy. The second copy is
// empty on a document of one copy.
struct FieldColumns
{
    int line;
    int start;
    int width;
    QStringView copy1 = {};
    QStringView copy2 = {};
};

// Sets the first copy's label and the second copy's twin from it, so both show one text.
void setOnBothCopies(report::ReportElement &copy1, report::ReportElement *copy2, QByteArrayView caption);

// A form's fields, bound to their labels once when the form is created (a name the template
// lacks fails there) and filled from one record at a time.
class FieldTable
{
public:
    FieldTable(report::Report &report, std::span<const FieldColumns> fields);

    // Every field from its own line of the record; a line the record lacks reads as empty.
    void fill(std::span<const records::Text> record) const;
    void fill(const records::Text &line) const { fill(std::span<const records::Text>(&line, 1)); }

    // Every field's labels back to their template captions, as before any record.
    void reset() const;

private:
    struct Bound
    {
        const FieldColumns *columns;
        report::ReportElement *copy1;
        report::ReportElement *copy2;
    };
    std::vector<Bound> m_fields;
};

// A record's barcode number drawn as Interleaved 2 of 5 into the image of each copy. A number
// that is not an even count of digits gets no barcode at all; the digit line still prints.
class BarcodeField
{
public:
    BarcodeField(report::Report &report, const FieldColumns &number);

    void draw(std::span<const records::Text> record) const;
    void draw(const records::Text &line) const { draw(std::span<const records::Text>(&line, 1)); }

private:
    FieldColumns m_number;
    report::ReportElement *m_copy1;
    report::ReportElement *m_copy2;
};

} // namespace dockit
