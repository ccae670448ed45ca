#pragma once

#include <QByteArray>
#include <QList>

namespace dockit::testing {

// A payment record as the host writes it: five lines, the first four exactly 250 columns,
// the fifth 118. Fields are placed by payment line and 1-based column.
class PaymentRecord
{
public:
    PaymentRecord();

    // Writes `text` from that column on, over what was there.
    PaymentRecord &put(int line, int column, const QByteArray &text);
    // An amount right-aligned in its 14 columns.
    PaymentRecord &amount(int line, int column, const QByteArray &value);
    // The 44-digit barcode number and the four check digits of the digit line.
    PaymentRecord &barcode(const QByteArray &digits44, const QByteArray &checkDigits);
    // Cuts a line to `length` characters.
    PaymentRecord &cut(int line, int length);

    const QList<QByteArray> &lines() const { return m_lines; }

private:
    QList<QByteArray> m_lines;
};

// A realistic record: every field filled, court fees present, a valid barcode number.
PaymentRecord samplePaymentRecord(const QByteArray &name = "COMERCIAL ALVORADA DE ALIMENTOS LTDA");

// The lines of several records one after the other.
QList<QByteArray> linesOf(const QList<PaymentRecord> &records);

} // namespace dockit::testing
