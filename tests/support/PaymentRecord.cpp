/*
 * Builds fixed-width host payment records in memory for tests. The constructor lays out four lines
 * of 250 spaces and a fifth of 118. The chainable writers then overwrite text at a 1-based line
 * and column: amount and barcode both go through put, and cut only shortens a line.
 * samplePaymentRecord fills one record field by field, and linesOf joins several records into the
 * line list of one host file.
 */
#include "PaymentRecord.h"

namespace dockit::testing {

PaymentRecord::PaymentRecord()
{
    for (int line = 1; line <= 4; ++line)
        m_lines.append(QByteArray(250, ' '));
    m_lines.append(QByteArray(118, ' '));
}

PaymentRecord &PaymentRecord::put(int line, int column, const QByteArray &text)
{
    QByteArray &target = m_lines[line - 1];
    // A text that runs past the end of the line grows it with spaces. For example, put(5, 115,
    // "2850") needs 114 + 4 = 118 columns, which the 118-column fifth line already has, so it
    // keeps its size.
    if (target.size() < column - 1 + text.size())
        target.resize(column - 1 + text.size(), ' ');
    target.replace(column - 1, text.size(), text);
    return *this;
}

PaymentRecord &PaymentRecord::amount(int line, int column, const QByteArray &value)
{
    // Pads on the left to fill 14 columns. "4,10" is 4 bytes, so 10 spaces precede it and the last
    // digit lands in the field's 14th column.
    return put(line, column, QByteArray(14 - value.size(), ' ') + value);
}

PaymentRecord &PaymentRecord::barcode(const QByteArray &digits44, const QByteArray &checkDigits)
{
    return put(5, 71, digits44).put(5, 115, checkDigits);
}

PaymentRecord &PaymentRecord::cut(int line, int length)
{
    // Keeps the first length bytes. A length at or beyond the line's size leaves it unchanged.
    m_lines[line - 1].truncate(length);
    return *this;
}

PaymentRecord samplePaymentRecord(const QByteArray &name)
{
    PaymentRecord r;
    r.put(1, 1, "PROCURADORIA-GERAL DO ESTADO DO TESKOVA")
        .put(1, 47, "DIVIDA ATIVA - PAGAMENTO A VISTA")
        .put(1, 93, "30/12/2026")
        .put(2, 1, name)
        .put(2, 68, "12.345.678/0001-90")
        .put(2, 86, "RUA DAS AC\xC1" "CIAS, 1520 - CENTRO")
        .put(2, 156, "   00000000000000012345678")
        .put(2, 183, "S\xC3O JO\xC3O DO TESKOVA")
        .put(3, 1, "TK")
        .put(3, 3, "78045-120")
        .put(3, 12, "  200512345678")
        .put(3, 26, "INSCRI\xC7\xC3O EM D\xCDVIDA ATIVA 12/03/2019")
        .put(3, 91, "ICMS - EXERC\xCD" "CIOS 2016 A 2017")
        .put(3, 156, "PAGAMENTO \xC0 VISTA")
        .put(3, 221, "10 - CERTID\xC3O DE D\xCDVIDA ATIVA")
        .put(4, 1, "  2026000451234")
        .put(4, 16, "  001")
        .amount(4, 21, "18.888,81")
        .put(4, 35, " 0004512026")
        .amount(4, 46, "12.450,78")
        .amount(4, 60, "2.490,15")
        .amount(4, 74, "1.874,62")
        .amount(4, 88, "16.815,55")
        .amount(4, 102, "1.621,56")
        .amount(4, 116, "0,00")
        .amount(4, 130, "18.437,11")
        .amount(4, 144, "387,00")
        .amount(4, 172, "12,10")
        .amount(4, 186, "8,90")
        .amount(4, 200, "0,00")
        .amount(4, 214, "35,20")
        .put(4, 228, "(001/001)")
        .amount(5, 1, "4,10")
        .amount(5, 15, "2,60")
        .amount(5, 29, "1,80")
        .amount(5, 43, "0,00")
        .amount(5, 57, "451,70")
        // 8 (collection), 5 (government body), 6 (amount in reais, modulo 10), check digit 6.
        .barcode("85660000188888101570000000001234567890123456", "2850");
    return r;
}

// Records are appended in list order, five lines each, so n records give 5n lines and an empty
// list gives none.
QList<QByteArray> linesOf(const QList<PaymentRecord> &records)
{
    QList<QByteArray> lines;
    for (const PaymentRecord &record : records)
        lines += record.lines();
    return lines;
}

} // namespace dockit::testing
