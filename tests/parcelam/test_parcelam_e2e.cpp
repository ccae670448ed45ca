/*
 * Runs the parcelam program end to end on a scratch Desk. Each test writes or copies its input
 * files (control file, payment, balance, petition and request files), presses one or more buttons
 * and checks the exit status, standard error, the PDF jobs produced in press order and the text,
 * page count and page size read back from them. The control file is always one 100-byte line from
 * controlLine, changed at fixed offsets for each case. DatedCopy swaps in a re-dated copy of the
 * program through an environment variable for as long as it lives.
 */
#include "e2e/Programs.h"
#include "support/PaymentRecord.h"

#include <QDateTime>
#include <QFile>
#include <QSizeF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dockit::e2e;
using namespace dockit::testing;
using namespace Qt::StringLiterals;

namespace {

// The status of a run that ended during start-up.
constexpr int kEndedAtStartUp = 3;
// Status expected when a file the program needs at start-up is absent; the missing-request test
// checks the same value with a literal.
constexpr int kMissingFile = 5;

// Pads the plan-kind text (8 bytes), the 15-byte code field and 11 digits, 34 bytes in all, with
// spaces to exactly 100 bytes. The mode goes at byte 50 and the selector in the last byte, 99,
// both inside the padding. Selector '2' is the case the program accepts; the other selectors
// tested are refused.
QByteArray controlLine(char mode, char selector)
{
    QByteArray line = QByteArray("Amig\xe1vel" "2  200512345678" "11111111111").leftJustified(100, ' ');
    line[50] = mode;
    line[99] = selector;
    return line;
}

// A copy of the program whose file bears the given modification date, run in place of the
// built one.
class DatedCopy
{
public:
    // m_builtDir is declared before m_dir, so the original value is read before anything changes.
    // The file is opened ReadWrite because setFileTime acts on an open file. EXPECT rather than
    // ASSERT lets the constructor finish and still repoint the variable.
    explicit DatedCopy(const QDateTime &modified)
        : m_builtDir(qgetenv("DOCKIT_BIN_DIR"))
    {
        const QString copy = m_dir.filePath(u"parcelam"_s);
        EXPECT_TRUE(QFile::copy(QString::fromLocal8Bit(m_builtDir) + u"/parcelam"_s, copy));
        QFile file(copy);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
        qputenv("DOCKIT_BIN_DIR", m_dir.path().toLocal8Bit());
    }
    // Restores the variable before m_dir is destroyed, so later cases run the built program again.
    ~DatedCopy() { qputenv("DOCKIT_BIN_DIR", m_builtDir); }

private:
    QByteArray m_builtDir;
    QTemporaryDir m_dir;
};

// Uses the last refused build day and the first accepted one, so an off-by-one in the cutoff fails
// one of the two cases.
TEST(ParcelamE2E, ABuildOlderThan25November2015IsRefused)
{
    struct Case
    {
        QDate built;
        bool refused;
    };
    const Case cases[] = {{QDate(2015, 11, 24), true}, {QDate(2015, 11, 25), false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.built.toString(Qt::ISODate).toStdString());
        Desk desk;
        desk.writeLines(u"PARAM01.txt"_s, {controlLine('P', '2')});
        desk.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord()}));
        // Created after the input files are written and before the press, so the run uses the
        // re-dated copy. Destroyed at the end of each iteration.
        const DatedCopy program(QDateTime(c.built, QTime(10, 30)));
        const Finished run = desk.press(u"parcelam"_s, u"Botao1"_s);
        // Converted with toLocal8Bit so the accented letter matches the bytes the program writes
        // to standard error.
        const QByteArray message = QString(u"ATUALIZAR  A   VERSÃO   DO   PROGRAMA   PARCELAM\n"_s).toLocal8Bit();
        EXPECT_EQ(run.standardError.contains(message), c.refused) << run.standardError.constData();
        EXPECT_EQ(run.exitCode, c.refused ? kEndedAtStartUp : 0);
        EXPECT_EQ(desk.pdfs().size(), c.refused ? 0 : 1);
    }
}

// Each refused selector must end at start-up with its own text on standard error and print
// nothing.
TEST(ParcelamE2E, EachRefusalPrintsItsText)
{
    struct Case
    {
        char selector;
        QString message;
    };
    const Case cases[] = {
        {'1', u" OPÇÃO SOLICITADA FOI VELP A VISTA"_s},
        {'3', u" OPÇÃO SOLICITADA FOI ANISTIA"_s},
        {'4', u" OPÇÃO SOLICITADA FOI PARCELAMENTO ESPECIAL"_s},
        {'5', u" OPÇÃO SOLICITADA FOI VELP TAXA DE SERVIÇOS"_s},
        {'6', u" OPÇÃO SOLICITADA FOI VELP LEVANTAMENTO DEPÓSITO JUDICIAL"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("selector ") + c.selector);
        Desk desk;
        desk.writeLines(u"PARAM01.txt"_s, {controlLine('P', c.selector)});
        desk.writeLines(u"Velp.txt"_s, linesOf({samplePaymentRecord()}));
        const Finished run = desk.press(u"parcelam"_s, u"Botao1"_s);
        EXPECT_EQ(run.exitCode, kEndedAtStartUp);
        EXPECT_TRUE(run.standardError.contains(QString(c.message + u'\n').toLocal8Bit())) << run.standardError.constData();
        EXPECT_TRUE(desk.pdfs().isEmpty());
    }
}

// A missing control file ends start-up with the status of a missing file, not with that of a
// case meant for another program.
TEST(ParcelamE2E, MissingControlFileEndsAtStartUp)
{
    // Nothing is written to the desk, so PARAM01.txt is absent.
    Desk desk;
    const Finished run = desk.press(u"parcelam"_s, u"Botao1"_s);
    EXPECT_EQ(run.exitCode, kMissingFile);
    // Compared for equality, not containment, so any extra output on standard error fails the
    // test. Encoded as UTF-8 here, unlike the other tests' toLocal8Bit.
    EXPECT_EQ(run.standardError, QString(u"ARQUIVO DE CONTROLE NÃO GERADO PARAM01.TXT\n"_s).toUtf8());
    EXPECT_TRUE(desk.pdfs().isEmpty());
}

TEST(ParcelamE2E, SamplePrintsItsPaymentDocumentAndItsRequest)
{
    Desk desk;
    desk.copySample(u"parcelam"_s);
    // Two buttons in one run; jobs are numbered in the order the buttons are pressed.
    const Finished run = desk.press(u"parcelam"_s, u"Botao1,Botao5"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    ASSERT_EQ(desk.pdfs(), (QStringList{u"job-0001.pdf"_s, u"job-0002.pdf"_s}));
    const QString payment = pdfText(desk.pdfPath(u"job-0001.pdf"_s));
    EXPECT_TRUE(payment.contains(u"Acrescimos de 20%"_s)) << payment.toStdString();
    const QString request = desk.pdfPath(u"job-0002.pdf"_s);
    EXPECT_EQ(pageCount(request), 1);
    // 595 points is the width of an A4 page.
    EXPECT_NEAR(pageSizePoints(request).width(), 595.0, 1.0);
    const QString text = pdfText(request).simplified();
    for (const QString &expected : {u"PEDIDO DE PARCELAMENTO AMIGÁVEL"_s, u"COMERCIAL ALVORADA DE ALIMENTOS LTDA"_s,
                                    u"(UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS)"_s,
                                    u"1.234,56"_s, u"Niterói, 10 de março de 2026"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
}

TEST(ParcelamE2E, AJudicialCaseOfResolution1744PrintsItsRequestWithInstalmentsInWords)
{
    Desk desk;
    desk.copySample(u"parcelam"_s);
    QByteArray control = controlLine('P', '2');
    // Overwrites 9 bytes: the 8-byte plan kind and the digit after it. The line stays 100 bytes
    // long.
    control.replace(0, 9, "Judicial1");
    desk.writeLines(u"PARAM01.txt"_s, {control});
    const Finished run = desk.press(u"parcelam"_s, u"Botao5"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    ASSERT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});
    const QString text = pdfText(desk.pdfPath(u"job-0001.pdf"_s)).simplified();
    for (const QString &expected : {u"PEDIDO DE PARCELAMENTO - JUDICIAL"_s, u"DEZ"_s, u"9.876,54"_s, u"CPF :"_s,
                                    u"1ª VARA DE FAZENDA PÚBLICA DA COMARCA DE NITERÓI"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
}

// The balance statement's header line, instalment lines and totals line, as the host writes them.
QByteArray balanceHeader()
{
    // Fixed-width fields: "Judicial" plus the 14-byte code already fill the 22-byte first field,
    // then a 70-byte name, a 10-byte date and four 20-byte values. The last four values appear on
    // every page of the statement.
    return QByteArray("Judicial" "  200512345678").leftJustified(22, ' ')
           + QByteArray("COMERCIAL ALVORADA DE ALIMENTOS LTDA").leftJustified(70, ' ') + "10/03/2026"
           + QByteArray("2.345,6789").leftJustified(20, ' ') + QByteArray("9.876,54").leftJustified(20, ' ')
           + QByteArray("98,0283").leftJustified(20, ' ') + QByteArray("93,6000").leftJustified(20, ' ');
}

QByteArray balanceInstalment(int n)
{
    // Two 10-byte dates, then the instalment number, the amount and the total paid, each
    // right-justified to 20 bytes. Every row's total paid is "101,00", which rowsOn counts.
    return "10/01/2020" "11/01/2020" + QByteArray::number(n).rightJustified(20, ' ')
           + QByteArray("1,00").rightJustified(20, ' ') + QByteArray("101,00").rightJustified(20, ' ');
}

QByteArray balanceTotals()
{
    // The "@@" prefix marks the totals line. Its first field, 16 bytes in a 20-byte column, tests
    // that a long total is printed without being cut.
    return "@@" + QByteArray("123.456.789,0123").rightJustified(20, ' ') + QByteArray("3,9206").rightJustified(20, ' ')
           + QByteArray("1.877,9489").rightJustified(20, ' ') + QByteArray(10, ' ')
           + QByteArray("467,6300").leftJustified(20, ' ') + QByteArray("1.968,72").leftJustified(20, ' ')
           + QByteArray("1.877,9489").leftJustified(20, ' ');
}

QByteArray controlWithFlag(char flag)
{
    // Byte 30 falls inside the 11-digit run at bytes 23 to 33, so the flag replaces the eighth of
    // those digits.
    QByteArray line = controlLine('P', '2');
    line[30] = flag;
    return line;
}

// The instalment rows on one page of the balance statement: each fixture row's total paid.
int rowsOn(const QString &pageText)
{
    // Correct only while no other text on a page contains "101,00". None of the header or totals
    // values does.
    return int(pageText.count(u"101,00"_s));
}

TEST(ParcelamE2E, TheBalanceStatementBreaksAfterEverySixtyRowsAndTotalsOnce)
{
    Desk desk;
    desk.writeLines(u"PARAM01.txt"_s, {controlLine('P', '2')});
    QList<QByteArray> lines{balanceHeader()};
    // 130 rows: 60 + 60 + 10.
    for (int n = 1; n <= 130; ++n)
        lines.append(balanceInstalment(n));
    lines.append(balanceTotals());
    desk.writeLines(u"SALDOPDC.TXT"_s, lines);
    const Finished run = desk.press(u"parcelam"_s, u"Botao13"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    ASSERT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});
    const QString pdf = desk.pdfPath(u"job-0001.pdf"_s);
    ASSERT_EQ(pageCount(pdf), 5);
    // Each pair of pages holds 34 + 26 = 60 rows, and the last page holds the remaining 10. The
    // totals text appears only on that last page.
    const int rows[] = {34, 26, 34, 26, 10};
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        const QString text = pdfText(pdf, page);
        EXPECT_EQ(rowsOn(text), rows[page - 1]) << text.toStdString();
        const QString simple = text.simplified();
        EXPECT_TRUE(simple.contains(u"DEMONSTRATIVO DO SALDO DO PARCELAMENTO Judicial"_s)) << simple.toStdString();
        EXPECT_TRUE(simple.contains(u"FOLHA:"_s)) << simple.toStdString();
        EXPECT_TRUE(simple.contains(u"em Ufir 2.345,6789 (*) e em Moeda R$ 9.876,54"_s)) << simple.toStdString();
        EXPECT_TRUE(simple.contains(u"98,0283 Outras Parcelas : 93,6000"_s)) << simple.toStdString();
        EXPECT_EQ(simple.contains(u"SALDO DEVEDOR CONFORME"_s), page == 5);
    }
    const QString last = pdfText(pdf, 5).simplified();
    EXPECT_TRUE(last.contains(u"2.345,6789 (*) - 1.877,9489 (**) = UFIR 467,6300 / R$ 1.968,72"_s)) << last.toStdString();
    EXPECT_TRUE(last.contains(u"123.456.789,0123 (**)"_s)) << "the total stays whole before its mark";
}

TEST(ParcelamE2E, EachPetitionPrintsTheWholeExecutionNumber)
{
    // 25 characters long.
    const QByteArray execution = "0012345-67.2019.8.19.0021";
    // After the 32-byte lead (18 spaces plus the code), a 71-byte name puts the process field at
    // byte 104.
    const QByteArray planCancelled = QByteArray(18, ' ') + "  200512345678"
                                     + QByteArray("JOSE DA SILVA").leftJustified(71, ' ')
                                     + QByteArray("E-04/123.456/2015").leftJustified(25, ' ')
                                     + QByteArray("Niteroi, 10 de marco de 2026").leftJustified(55, ' ')
                                     + QByteArray("2a VARA CIVEL").leftJustified(40, ' ') + execution;
    // A 70-byte name plus "24" keeps the process field at byte 104, as in the other line. Only the
    // first 24 of the execution number's 25 characters are written.
    const QByteArray suspension = QByteArray(18, ' ') + "  200512345678"
                                  + QByteArray("JOSE DA SILVA").leftJustified(70, ' ') + "24"
                                  + QByteArray("E-04/123.456/2015").leftJustified(25, ' ')
                                  + QByteArray("Niteroi, 10 de marco de 2026").leftJustified(55, ' ')
                                  + QByteArray("2a VARA CIVEL").leftJustified(40, ' ') + execution.left(24);
    struct Case
    {
        const char *button;
        char flag;
        QStringList expected;
        QStringList absent;
    };
    // The Botao11 case expects the 24-character number, one digit short. The other cases expect
    // all 25. Flag 'X' changes the Botao12 petition: the attachment sentence is absent and the
    // continuation request appears instead.
    const Case cases[] = {
        {"Botao11", ' ', {u"EXECUÇÃO FISCAL N. 0012345-67.2019.8.19.002"_s, u"SUSPENSÃO DA EXECUÇÃO"_s}, {}},
        {"Botao12", ' ', {u"EXECUÇÃO FISCAL Nº 0012345-67.2019.8.19.0021"_s, u"apresentando em anexo o débito"_s}, {}},
        {"Botao12", 'X', {u"0012345-67.2019.8.19.0021"_s, u"requerer a Vossa Excelência o PROSSEGUIMENTO DO FEITO. P. Deferimento"_s},
         {u"anexo"_s}},
        {"Botao14", ' ', {u"0012345-67.2019.8.19.0021"_s, u"EXTINÇÃO DO FEITO"_s}, {}},
    };
    for (const Case &c : cases) {
        // The trace names the button and the flag so a failing case can be told apart.
        SCOPED_TRACE(std::string(c.button) + " flag '" + c.flag + "'");
        Desk desk;
        desk.writeLines(u"PARAM01.txt"_s, {controlWithFlag(c.flag)});
        desk.writeLines(u"Parcjreq.txt"_s, {suspension});
        desk.writeLines(u"Parcsusp.txt"_s, {planCancelled});
        const Finished run = desk.press(u"parcelam"_s, QString::fromLatin1(c.button));
        EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
        ASSERT_EQ(desk.pdfs(), QStringList{u"job-0001.pdf"_s});
        EXPECT_EQ(pageCount(desk.pdfPath(u"job-0001.pdf"_s)), 1);
        const QString text = pdfText(desk.pdfPath(u"job-0001.pdf"_s)).simplified();
        for (const QString &expected : c.expected)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
        for (const QString &absent : c.absent)
            EXPECT_FALSE(text.contains(absent)) << absent.toStdString() << " in " << text.toStdString();
    }
}

TEST(ParcelamE2E, SamplePrintsEveryBuiltDocument)
{
    Desk desk;
    desk.copySample(u"parcelam"_s);
    // Three buttons give three jobs in press order: instalments, debt and balance.
    const Finished run = desk.press(u"parcelam"_s, u"Botao6,Botao7,Botao13"_s);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
    ASSERT_EQ(desk.pdfs(), (QStringList{u"job-0001.pdf"_s, u"job-0002.pdf"_s, u"job-0003.pdf"_s}));
    const QString instalments = pdfText(desk.pdfPath(u"job-0001.pdf"_s)).simplified();
    for (const QString &expected : {u"DEMONSTRATIVO DO PARCELAMENTO"_s, u"DATA DE EMISSÃO: 10/03/2026"_s,
                                    u"PARCELAMENTO AMIGÁVEL - 24 PARCELAS"_s, u"TOTAL DO PARCELAMENTO:"_s})
        EXPECT_TRUE(instalments.contains(expected)) << expected.toStdString() << " in " << instalments.toStdString();
    const QString debt = pdfText(desk.pdfPath(u"job-0002.pdf"_s)).simplified();
    for (const QString &expected : {u"DEMONSTRATIVO DA DÍVIDA"_s, u"DATA: 18/06/2025"_s, u"CITAÇÃO PELOS CORREIOS"_s})
        EXPECT_TRUE(debt.contains(expected)) << expected.toStdString() << " in " << debt.toStdString();
    const QString balance = pdfText(desk.pdfPath(u"job-0003.pdf"_s)).simplified();
    EXPECT_TRUE(balance.contains(u"COMERCIAL ALVORADA DE ALIMENTOS LTDA"_s)) << balance.toStdString();
    // These are the header and totals values of the copied sample's balance file, as printed on
    // its last page.
    EXPECT_TRUE(balance.contains(u"UFIR 467,6300 / R$ 1.968,72"_s)) << balance.toStdString();
}

// A request of two pages: page 1 is one job, then page 2, made from it, another; each one A4
// page with the request file's values.
TEST(ParcelamE2E, ARequestOfResolution2705PrintsItsTwoPagesAsTwoJobsInTurn)
{
    struct Case
    {
        QByteArray planKind;
        QStringList firstPage;
        QStringList secondPage;
    };
    const Case cases[] = {
        {"Amig\xe1vel",
         {u"PEDIDO DE PARCELAMENTO COMUM (CRÉDITO NÃO AJUIZADO)"_s, u"COMERCIAL ALVORADA DE ALIMENTOS LTDA"_s,
          u"1.234,56"_s, u"(10)"_s, u"200512345678"_s, u"UFIR-TK"_s},
         {u"6 - Tem ciência de que a ORVALENHA iníciará a execução fiscal"_s, u"E-04/123.456/2015"_s,
          u"Niterói, 10 de março de 2026"_s, u"MARIA APARECIDA DOS SANTOS"_s, u"987.654.321-00"_s}},
        {"Judicial",
         {u"PEDIDO DE PARCELAMENTO COMUM - CRÉDITO AJUIZADO"_s, u"JOSÉ CARLOS PEREIRA DA SILVA"_s, u"CPF :"_s,
          u"9.876,54"_s, u"24"_s, u"201099999999"_s, u"0012345-67.2016.8.19.0002"_s},
         {u"8 - Sob as penas da lei penal"_s, u"0012345-67.2016.8.19.0002"_s, u"E-04/999.999/2016"_s,
          u"Niterói, 10 de março de 2026"_s, u"123.456.789-01"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.planKind.toStdString());
        Desk desk;
        // The 2705 sample; its plan kind is then set per case from the control line.
        desk.copySample(u"parcelam/2705"_s);
        QByteArray control = controlLine('P', '2');
        // Both plan kinds are exactly 8 bytes, so the replacement keeps the line at 100 bytes and
        // the later offsets unchanged.
        control.replace(0, 8, c.planKind);
        desk.writeLines(u"PARAM01.txt"_s, {control});
        const Finished run = desk.press(u"parcelam"_s, u"Botao5"_s);
        EXPECT_EQ(run.exitCode, 0) << run.standardError.constData();
        ASSERT_EQ(desk.pdfs(), (QStringList{u"job-0001.pdf"_s, u"job-0002.pdf"_s}));
        const QStringList expected[] = {c.firstPage, c.secondPage};
        for (int job = 0; job < 2; ++job) {
            // Jobs are taken in listed order, so job 0 must hold the first page and job 1 the
            // second.
            const QString pdf = desk.pdfPath(desk.pdfs().at(job));
            EXPECT_EQ(pageCount(pdf), 1);
            EXPECT_NEAR(pageSizePoints(pdf).width(), 595.0, 1.0);
            // 595 by 842 points is A4 portrait.
            EXPECT_NEAR(pageSizePoints(pdf).height(), 842.0, 1.0);
            const QString text = pdfText(pdf).simplified();
            for (const QString &value : expected[job])
                EXPECT_TRUE(text.contains(value)) << value.toStdString() << " in " << text.toStdString();
        }
    }
}

// Without its request file the first page shows the error box and no second page follows;
// the button can be pressed again.
TEST(ParcelamE2E, AMissingRequestFileLeavesNoSecondPageAndTheButtonUsable)
{
    Desk desk;
    desk.copySample(u"parcelam/2705"_s);
    // Removes the request file from the copied sample before pressing.
    ASSERT_TRUE(QFile::remove(desk.vestran() + u"/Parcaped.txt"_s));
    // Pressing the same button twice shows that the first failure leaves it usable.
    const Finished run = desk.press(u"parcelam"_s, u"Botao5,Botao5"_s);
    EXPECT_EQ(run.exitCode, 5) << run.standardError.constData();
    // One "File not found." for each press.
    EXPECT_EQ(run.standardError.count("File not found."), 2) << run.standardError.constData();
    // Neither press produces a job, not even the first page.
    EXPECT_TRUE(desk.pdfs().isEmpty()) << desk.pdfs().join(u' ').toStdString();
}

} // namespace
