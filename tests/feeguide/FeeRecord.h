#pragma once

#include "dockit/records/Cp1252.h"

#include <QByteArray>
#include <QString>

namespace feeguide::testing {

// One line of Mirtoorvalenha.txt, field by field. The collection number is a valid one:
// product 8, government segment 5, value kind 6 and the modulo-10 check digits of the whole
// number and of each group of 11.
struct FeeRecord
{
    QString guide = QStringLiteral("202700457100101");                               // 1-15
    QString dueDate = QStringLiteral("15/03/2027");                                  // 33-42
    QString digits = QStringLiteral("85680000018473504172027004571001000000000001"); // 43-86
    QString checkDigits = QStringLiteral("9308");                                    // 87-90
    QString court = QStringLiteral("3ª V.CÍVEL");                                    // 91-100
    QString district = QStringLiteral("SÃO JOSÉ DOS PINHAIS");                       // 116-135
    QString action = QStringLiteral("EXECUÇÃO FISCAL");                              // 146-165
    QString process = QStringLiteral("20197004512");                                 // 166-176
    QString plaintiff = QStringLiteral("ESTADO DO TESKOVA");                         // 186-254
    QString defendant = QStringLiteral("COMERCIAL DE ALIMENTOS BOA VISTA LTDA");     // 256-322
    QString amount = QStringLiteral("      1.847,35");                               // 349-362
    QString depositor = QStringLiteral("MARIA APARECIDA DOS SANTOS OLIVEIRA");       // 375-443
    QString taxId = QStringLiteral("123.456.789-09");                                // 445-458
    QString adminProcess = QStringLiteral("PGE-2027/004518");                        // 459-474
    QString issueDate = QStringLiteral("05/01/2012");                                // 489-498
    QString operatorId = QStringLiteral("JSOUZA");                                   // 500-505
    QString document = QStringLiteral("0004571001");                                 // 508-517

    // The record as the host writes it: each field padded to its width with spaces, and every
    // column the document does not read holding '~', so a stray column would show.
    QByteArray line() const
    {
        QByteArray text(517, '~');
        const auto put = [&text](int column, const QString &value, int width) {
            text.replace(column - 1, width, dockit::records::toCp1252(value.leftJustified(width, u' ', true)));
        };
        put(1, guide, 15);
        put(33, dueDate, 10);
        put(43, digits, 44);
        put(87, checkDigits, 4);
        put(91, court, 10);
        put(116, district, 20);
        put(146, action, 20);
        put(166, process, 11);
        put(186, plaintiff, 69);
        put(256, defendant, 67);
        put(349, amount, 14);
        put(375, depositor, 69);
        put(445, taxId, 14);
        put(459, adminProcess, 16);
        put(489, issueDate, 10);
        put(500, operatorId, 6);
        put(508, document, 10);
        return text;
    }
};

} // namespace feeguide::testing
