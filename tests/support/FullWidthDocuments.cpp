// Every document form of every program with every field of its host file at the host's full
// width: the widest capitals where the host writes text, eights where it writes digits.
#include "FullWidthDocuments.h"

#include "support/Fixtures.h"
#include "support/PaymentRecord.h"
#include "feeguide/FeeRecord.h"
#include "anistia/AgreementJoinedInstalmentRequest.h"
#include "anistia/CashRequest.h"
#include "anistia/InstalmentRequest.h"
#include "anistia/JoinedCashRequest.h"
#include "anistia/JoinedInstalmentRequest.h"
#include "anistia/CompensationRequests.h"
#include "anistia/InstalmentRequest.h"
#include "anistia/Requests2010.h"
#include "anistia/AmnestyStatement.h"
#include "anistia/CourtOrderStatement.h"
#include "anistia/Petitions.h"
#include "anistia/Terms.h"
#include "depositpay/ReleaseDocument.h"
#include "dockit/PaymentDocument.h"
#include "dockit/records/Cp1252.h"
#include "feeguide/CollectionsReport.h"
#include "feeguide/FeePaymentDocument.h"
#include "feeguide/GuideStatement.h"
#include "parcelam/AmicableRequest1744.h"
#include "parcelam/AmicableRequest2705.h"
#include "parcelam/BalanceStatement.h"
#include "parcelam/JudicialRequest1744.h"
#include "parcelam/JudicialRequest2705.h"
#include "parcelam/Petitions.h"
#include "parcelam/Statement.h"
#include "projsheet/CalculationSheet.h"
#include "regsearch/GenericListing.h"
#include "regsearch/HistoryListing.h"
#include "regsearch/NameSearchListing.h"
#include "regsearch/VehicleListing.h"
#include "specialplan/Request123.h"
#include "specialplan/Request2705.h"
#include "specialplan/Request4246.h"
#include "specialplan/Request6490.h"
#include "parcelam/AppearanceLetter.h"
#include "parcelam/GuaranteeOffer.h"
#include "parcelam/ResponsibilityTerm.h"
#include "specialplan/AppearanceLetter.h"
#include "specialplan/GuaranteeProposal.h"
#include "specialplan/ResponsibilityTerm.h"
#include "specialplan/BalanceStatement.h"
#include "specialplan/Petitions.h"
#include "specialplan/Statement.h"

#include <gtest/gtest.h>

namespace dockit::testing {

using namespace Qt::StringLiterals;

namespace {

// The longest line a listing prints as the host wrote it.
constexpr int kRowWidth = 250;

// Words of wide capitals filling exactly `width` columns, the last one not blank, as a
// company's name or an address fills its field.
QByteArray words(int width)
{
    // The pattern is converted to code page 1252 once, so its accented letter takes a single byte
    // and a byte count equals a column count; the pattern is 43 bytes long and ends in a blank.
    const QByteArray pattern = dockit::records::toCp1252(u"MAXIMILIANO WAGNER MOURÃO DE ALMEIDA & CIA "_s);
    QByteArray text;
    // The pattern repeats until the text is at least `width` bytes, then is cut back to exactly
    // `width`; for a width of 0 the loop never runs and the result is empty.
    while (text.size() < width)
        text += pattern;
    text.truncate(width);
    // A cut that lands on a blank gets a W instead, so the field's last column is never blank:
    // words(12) cuts to "MAXIMILIANO " and returns "MAXIMILIANOW", and words(43) ends in "CIAW".
    if (text.endsWith(' '))
        text[width - 1] = 'W';
    return text;
}

QString wordsText(int width)
{
    // The same characters as words(width), as Unicode, for records whose fields are QString; the
    // expectations stay in the 1252 bytes.
    return dockit::records::fromCp1252(words(width));
}

// An amount filling fourteen columns: three groups of three digits, two dots, a comma and the
// cents.
const QByteArray kAmount = "222.222.222,22";

PaymentRecord fullPaymentRecord()
{
    PaymentRecord r;
    r.put(1, 1, words(46)).put(1, 47, words(46)).put(1, 93, "31/12/2027");
    r.put(2, 1, words(67)).put(2, 68, "12.345.678/0001-90").put(2, 86, words(70));
    r.put(2, 156, QByteArray(27, '8')).put(2, 183, words(34));
    r.put(3, 1, "TK").put(3, 3, "78045-120").put(3, 12, QByteArray(14, '8'));
    r.put(3, 26, words(65)).put(3, 91, words(65)).put(3, 156, words(65)).put(3, 221, words(30));
    r.put(4, 1, QByteArray(15, '8')).put(4, 16, "88888").put(4, 21, kAmount).put(4, 35, QByteArray(11, '8'));
    // Columns 14 apart, kAmount's width, make consecutive amounts touch with no blank between
    // them; the last at 214 ends at 227, so the count at 228 follows it directly.
    for (int column : {46, 60, 74, 88, 102, 116, 130, 144, 172, 186, 200, 214})
        r.put(4, column, kAmount);
    r.put(4, 228, "(888/888)");
    for (int column : {1, 15, 29, 43, 57})
        r.put(5, column, kAmount);
    r.barcode("85660000188888101570000000001234567890123456", "2850");
    return r;
}

feeguide::testing::FeeRecord fullFeeRecord()
{
    // Text fields get wordsText at the width each one takes and numeric ones strings of eights;
    // the amount reuses kAmount's bytes, which are plain ASCII, so fromLatin1 gives the same text
    // a 1252 conversion would.
    feeguide::testing::FeeRecord r;
    r.guide = u"888888888888888"_s;
    r.dueDate = u"31/12/2027"_s;
    r.court = wordsText(10);
    r.district = wordsText(20);
    r.action = wordsText(20);
    r.process = u"88888888888"_s;
    r.plaintiff = wordsText(69);
    r.defendant = wordsText(67);
    r.amount = QString::fromLatin1(kAmount);
    r.depositor = wordsText(69);
    r.adminProcess = u"8888888888888888"_s;
    r.issueDate = u"31/12/2027"_s;
    r.operatorId = wordsText(6);
    r.document = u"8888888888"_s;
    return r;
}

// Nine lines of one release, each field filled to its last column.
QList<QByteArray> fullRelease()
{
    const auto line = [](std::initializer_list<std::pair<int, QByteArray>> fields) {
        // Each line starts as 250 blanks and every value overwrites its own columns:
        // replace(column - 1, size, value) swaps out exactly value.size() bytes, so the line stays
        // 250 long and 1-based columns map to 0-based offsets, e.g. {68, ten eights} fills offsets
        // 67 to 76.
        QByteArray text(250, ' ');
        for (const auto &[column, value] : fields)
            text.replace(column - 1, value.size(), value);
        return text;
    };
    return {
        line({{1, QByteArray(10, '8')}, {11, words(46)}}),
        line({{1, words(67)}, {68, QByteArray(10, '8')}, {78, "88888"}}),
        line({{1, words(61)}, {62, words(34)}, {96, "TK"}, {99, "78045-120"}, {109, "12.345.678/0001-90"}}),
        line({{1, words(45)}, {46, QByteArray(14, '8')}, {62, "88888"}, {67, words(34)}}),
        line({{111, words(58)}}),
        line({{1, words(65)}, {66, words(65)}, {131, words(55)}}),
        line({}),
        line({}),
        line({}),
    };
}

// PED6490.txt: the identification line and the request line, every field at its full width.
QList<QByteArray> fullRequest6490()
{
    // The identification line is the 70-column name, 70-column address and 30-column municipality,
    // 170 columns in all, as QRnome, QRend and QRmuni check; the request line runs amount, 20
    // columns of words, 10 blanks, amount, 16 eights and 25 columns of words, which QRdiv, QRlit,
    // QRFaturamento, QRProcadm and QRDataext read back.
    return {words(70) + words(70) + words(30),
            kAmount + words(20) + QByteArray(10, ' ') + kAmount + QByteArray(16, '8') + words(25)};
}

// PED4246.txt: the identification line and the request line, every field at its full width.
QList<QByteArray> fullRequest4246()
{
    // Here the leading blanks belong to the amount fields: QRdiv expects 8 blanks plus kAmount and
    // QRmonta 4 blanks plus kAmount, so they are kept, not trimmed; the "888" between them is the
    // 3-column count QRparc.
    return {words(70) + words(70) + words(30),
            QByteArray(8, ' ') + kAmount + "888" + QByteArray(4, ' ') + kAmount + QByteArray(16, '8') + words(45)};
}

// PED2705.txt: the identification line and the request line, every field at its full width.
QList<QByteArray> fullRequest2705()
{
    // Compared with PED6490, the identification line goes on with the 18-character number and ten
    // eights, and the request line adds 68 columns of words and a 14-character personal number for
    // the responsible person, checked as QRResp and QRrespcpf.
    return {words(70) + words(70) + words(30) + "88.888.888/8888-88" + QByteArray(10, '8'),
            QByteArray(20, '8') + QByteArray(8, ' ') + kAmount + "888" + words(45) + words(68) + "888.888.888-88"};
}

// PED123.txt: the identification line and the request line, every field at its full width.
QList<QByteArray> fullRequest123()
{
    // The same request line as PED2705, ending after its 45 columns of words, with no responsible
    // person.
    return {words(70) + words(70) + words(30), QByteArray(20, '8') + QByteArray(8, ' ') + kAmount + "888" + words(45)};
}

// parcelam's request files of resolution 2705/2009 with every field at its full width.
QByteArray fullRequestTaxpayer()
{
    // 170 columns of name, address and municipality, then ten eights and the 18-character number:
    // 198 columns, shared by the amicable and the judicial request files.
    return words(70) + words(70) + words(30) + "8888888888" + "88.888.888/8888-88";
}

QList<QByteArray> fullAmicableRequest2705()
{
    return {fullRequestTaxpayer() + QByteArray(14, '8') + QByteArray(25, '8'),
            QByteArray("R$ 222.222.222.222,22").rightJustified(22, ' ') + QByteArray(104, ' ') + "88" + words(55),
            words(68) + QByteArray(14, '8')};
}

QList<QByteArray> fullJudicialRequest2705()
{
    // The judicial request line keeps the same 22-column amount, then a 3-digit count, 27 blanks,
    // the 14-eight certificate, 55 columns of words and two 25-column runs of eights.
    return {fullRequestTaxpayer(),
            QByteArray("R$ 222.222.222.222,22").rightJustified(22, ' ') + "888" + QByteArray(27, ' ')
                + QByteArray(14, '8') + words(55) + QByteArray(25, '8') + QByteArray(25, '8'),
            words(68) + QByteArray(14, '8')};
}

// A request's first page prints, then its second page is made from it and prints.
template <typename First, typename Second>
void printBothPages()
{
    // The first page prints before the second is constructed from it, so the second sees the first
    // as it stands after printing.
    First first;
    first.QuickRep1.print();
    Second(first).QuickRep1.print();
}

template <typename Form>
void printForm()
{
    // A form whose constructor takes no argument, printed on its own.
    Form form;
    form.QuickRep1.print();
}

// The request file with every field at its full width.
QList<QByteArray> fullRequest()
{
    // The first line is "8888" padded with blanks to 17 columns. The fourth starts with "(88) "
    // and 16 columns of words, which the forms print followed by their own wording: QRParc expects
    // those 21 columns plus "  parcelas   mensais,"; the 70 and 30 columns after them are QRNome5
    // and QRCpf5.
    return {QByteArray("8888").leftJustified(17, ' '),
            words(70) + words(70) + words(30) + "12.345.678/0001-90" + "8888888888",
            QByteArray(70, ' ') + QByteArray(14, '8') + words(54) + QByteArray(25, '8'),
            "(88) " + words(16) + words(70) + words(30)};
}

// The instalment request for one certificate under law code "12", and for joined
// certificates under "15"; `secondPage`: print the second page it filled instead.
std::function<void()> instalmentRequest(const char *lawCode, const char *certificateType, bool secondPage)
{
    // The lambda copies the two pointers; every call in this file passes string literals, which
    // stay valid for as long as the returned function can run.
    return [=] {
        anistia::RunContext context;
        context.lawCode = lawCode;
        context.certificateType = certificateType;
        // The second page exists before the request and is passed to it, so it outlives the
        // request's print and can be printed afterwards with what the request put into it.
        anistia::TFReq52 second;
        anistia::TFReq22 request(context, second);
        request.QuickRep1.print();
        // With `secondPage` both pages print, so the second page is the last job recorded, as with
        // the specialplan pairs below.
        if (secondPage)
            second.QuickRep1.print();
    };
}

// A request pair of anistia under a law code and certificate type, the control file's law
// number that of law 7.116/2015; `secondPage`: print the second page it filled instead.
template <typename Request, typename Second>
std::function<void()> requestPages(const char *lawCode, const char *certificateType, bool secondPage)
{
    return [=] {
        anistia::RunContext context;
        context.lawCode = lawCode;
        context.certificateType = certificateType;
        // The short law number reaches the printed wording; the anistiaRequest cases below check
        // theirs in a title.
        context.shortLawNumber = "7.116";
        Second second;
        Request request(context, second);
        request.QuickRep1.print();
        if (secondPage)
            second.QuickRep1.print();
    };
}

// An anistia request page for a law code and certificate type; `secondPage`: print the second
// page it filled instead.
template <typename Page, typename Second>
std::function<void()> anistiaRequest(const char *lawCode, const char *certificateType, bool secondPage)
{
    return [=] {
        anistia::RunContext context;
        context.lawCode = lawCode;
        context.certificateType = certificateType;
        // TFReq3's expected QRLabel3 ends "LEI Nº 8.888/2010", so this value is checked in print.
        context.shortLawNumber = "8.888";
        Second second;
        Page request(context, second);
        request.QuickRep1.print();
        if (secondPage)
            second.QuickRep1.print();
    };
}

// SALDOPDC.TXT in parcelam's layout: the header, one instalment and the totals, every value at
// its full width and without a blank, so that the composed texts reach their limits.
const QByteArray kWideValue = "2.222.222.222.222,22";

// The header puts "Judicial" (8 columns), 14 eights, 70 columns of words and a date before four
// 20-column values. QRDebped expects "em Ufir  " + value + " (*)   e   em  Moeda   R$  " + value,
// 9 + 20 + 27 + 20 = 76 characters, cut by left(65), so the last 11 characters of the second value
// fall off.
QList<QByteArray> fullBalance()
{
    return {"Judicial" + QByteArray(14, '8') + words(70) + "31/12/2027" + kWideValue + kWideValue + kWideValue
                + kWideValue,
            "31/12/2027" "31/12/2027" + kWideValue + kWideValue + kWideValue,
            "@@" + kWideValue + kWideValue + kWideValue + QByteArray(10, ' ') + kWideValue + kWideValue + kWideValue};
}

// Parcsusp.txt: every field of both petitions that read it at its full width.
QList<QByteArray> fullPlanCancelled()
{
    // Columns: 18 eights, 14 eights (QRcert), 71 columns of words (QRemp), 25 eights, 55 and 40
    // columns of words (QRdata and the court) and 25 eights (QRfisc); TFPeticao reads the same
    // line but checks no process field, and neither case checks the first 18 eights.
    return {QByteArray(18, '8') + QByteArray(14, '8') + words(71) + QByteArray(25, '8') + words(55) + words(40)
            + QByteArray(25, '8')};
}

// Comparec.txt line 1, the address block of both plan programs' letters.
QByteArray fullAddressBlock()
{
    // Name 70, street 90, district 30, ten eights, municipality 34 and the two-letter state: 236
    // columns. specialplan's TForm12 checks all six; parcelam's TForm12 checks name, street and
    // municipality from the same bytes.
    return words(70) + words(90) + words(30) + QByteArray(10, '8') + words(34) + "TK";
}

// Assunres.txt line 2, the co-obligor of both plan programs' terms.
QByteArray fullCoObligor()
{
    // Name 68, the 14-character personal number, address 68: 150 columns. parcelam's term appends
    // 25 eights, read as QRproc; specialplan's uses the line as it is.
    return words(68) + "888.888.888-88" + words(68);
}

// Garantia.txt line 1 up to the taxpayer number, as both plan programs read it.
QByteArray fullGuarantor()
{
    // 198 columns; specialplan's TFGarantia appends a 20-eight process number and parcelam's
    // TFGarantia1 a 25-eight one, each read back as QRproc.
    return words(70) + words(70) + words(30) + QByteArray(10, '8') + "88.888.888/8888-88";
}

// Demo2ani.TXT: the header line and a certificate line, every field at its full width.
QList<QByteArray> fullJoinedCertificates()
{
    // The header ends with 13 blanks and "4". The certificate line is 22 eights and four touching
    // amounts; QRcert expects 14 eights and the four amounts spaced by 6, 8, 3 and 4 blanks, so
    // the printed row is not the line as read.
    return {words(37) + words(70) + "88.888.888/8888-88" + words(19) + "31/12/2027" + words(25) + QByteArray(13, ' ') + "4",
            QByteArray(22, '8') + kAmount + kAmount + kAmount + kAmount};
}

QByteArray courtOrderDebtor()
{
    // Debtor name 70, a one-digit "2" and the 18-character number: 89 columns, the first line of
    // both Demprec layouts.
    return words(70) + "2" + "88.888.888/8888-88";
}

// Demprec.TXT in the layout of law 5.647/2010: fourteen processes, a credit and a total.
QList<QByteArray> fullCourtOrders11()
{
    return {courtOrderDebtor(), QByteArray(14 * 16, '8'),
            "888" + QByteArray(12, '8') + "31/12/2027" + "88.888.888/8888-88" + QByteArray("2.222.222.222,22").rightJustified(18),
            "@@" + words(80)};
}

// Demprec.TXT in the layout of law 6.136/2011: twelve processes, the totals, a credit, a free
// text and a total.
QList<QByteArray> fullCourtOrders12()
{
    const QByteArray amount = QByteArray("2.222.222.222.222,22").rightJustified(22);
    return {courtOrderDebtor(), QByteArray(6 * 36, '8'), QByteArray(6 * 36, '8'), amount + amount,
            "888" + QByteArray(12, '8') + QByteArray(11, '8') + "31/12/2027" + amount + amount + amount,
            "##" + words(150), "@@" + words(98)};
}

// A petition of SusAnis.txt or Proanis.txt, every field at its full width.
QList<QByteArray> fullAmnestyPetition()
{
    return {"8888" "31/12/2027" "8",
            QByteArray(25, '8') + QByteArray(14, '8') + words(70) + words(40) + "88" + QByteArray(25, '8') + words(45)};
}

// A term of TERMOREC.txt or TERMOCIE.txt, every field at its full width.
QList<QByteArray> fullTerm()
{
    return {QByteArray(25, '8') + words(70) + words(70) + words(30) + "2" + "88.888.888/8888-88",
            "888" + QByteArray(14, '8') + words(54) + words(70) + words(30) + words(50)};
}

// SALDOPDC.TXT in specialplan's layout: a header, an instalment and the totals, every field at
// its full width and every composed value without a blank, so that the composed texts reach
// their limits.
QList<QByteArray> fullSpecialBalance()
{
    // The three lines open with "##", "DT" and "@@", and three blanks separate the fourth value
    // from the 24 eights of Qrprocjud. Unlike parcelam's balance, QRDebped here is 10 + 10 + 20 +
    // 14 + 20 = 74 characters, expected uncut; QRTotg1 is 20 + 9 + 20 + 15 + 20 + 9 + 20 = 113,
    // cut to 98.
    return {"##" + words(8) + QByteArray(14, '8') + words(70) + "31/12/2027" + "31/12/2027" + kWideValue + kWideValue
                + kWideValue + kWideValue + "   " + QByteArray(24, '8'),
            "DT" "31/12/2027" "31/12/2027" + kWideValue + kWideValue + kWideValue,
            "@@" + kWideValue + kWideValue + kWideValue + QByteArray(10, ' ') + kWideValue + kWideValue + kWideValue};
}

// A certificate line of Demo2pdc.TXT with every column filled: its row is 109 characters.
const QByteArray kFullCertificate = QByteArray(14, '8') + QByteArray(8, '8') + kAmount + kAmount + kAmount + kAmount;

// The instalment statement after a summary of one line, as its button prints them.
void printInstalmentStatement()
{
    // The statement's button prints a summary first, and the summary's file is Demo1pdc.txt while
    // this case's own file is Demo2pdc.TXT, so the summary file is written here, under the drive
    // named by DOCKIT_DRIVE_C, which a HostFolder must have set.
    QFile summaryFile(qEnvironmentVariable("DOCKIT_DRIVE_C") + u"/VESTRAN/Demo1pdc.txt"_s);
    // ASSERT in a void function returns from this function on failure, so neither form prints.
    ASSERT_TRUE(summaryFile.open(QIODevice::WriteOnly));
    // One line ended by CR LF, the host's line end.
    summaryFile.write("RESUMO\r\n");
    summaryFile.close();
    specialplan::TFResumo summary;
    // The statement is made from the summary before either prints; the summary then prints first,
    // leaving the statement as the last job.
    specialplan::TFDemparc statement(summary);
    summary.QuickRep1.print();
    statement.QuickRep1.print();
}

} // namespace

QList<DocumentCase> fullWidthDocuments()
{
    // Each case names the form, the host file to write, the lines for it, how to print, and named
    // items with their expected bytes; most expectations are the input field itself at its full
    // width. Some cases add name pairs, and some share a file and lines with another case but
    // print a different page.
    return {
        DocumentCase{"TFVelp", u"Velp.txt"_s, [] { return fullPaymentRecord().lines(); }, printForm<dockit::TFVelp>,
                     {{u"QRNome1"_s, words(67)}, {u"QRNOME2"_s, words(67)}, {u"QRend1"_s, words(70)},
                      {u"QREND2"_s, words(70)}, {u"QRmuni1"_s, words(34)}, {u"QRfra1"_s, words(46)},
                      {u"QRfrb1"_s, words(46)}, {u"QRinf1"_s, words(65)}, {u"QRInf3"_s, words(65)},
                      {u"QRLBCert1"_s, words(30)}}},
        DocumentCase{"TFVelp1", u"Mirtoorvalenha.txt"_s, [] { return QList<QByteArray>{fullFeeRecord().line()}; },
                     printForm<feeguide::TFVelp1>,
                     {{u"QRAutor1"_s, words(69)}, {u"QRAutor2"_s, words(69)}, {u"QReu1"_s, words(67)},
                      {u"QReu2"_s, words(67)}, {u"QRdepos1"_s, words(69)}, {u"QRdepos2"_s, words(69)},
                      {u"QRCOMARCA1"_s, words(20)}, {u"QRCOMARCA2"_s, words(20)}, {u"QRacao2"_s, words(20)},
                      {u"QRJuizo2"_s, words(10)}}},
        DocumentCase{"TForm10", u"depositpay.txt"_s, fullRelease, printForm<depositpay::TForm10>,
                     {{u"QRNome1"_s, words(67)}, {u"QRnome2"_s, words(67)}, {u"QRend1"_s, words(61)},
                      {u"QRmuni2"_s, words(34)}, {u"QRnorc1"_s, words(45)}, {u"QRdoco2"_s, words(34)},
                      {u"QRfa51"_s, words(58)}, {u"QRfa82"_s, words(65)}, {u"QRfa91"_s, words(55)}}},
        DocumentCase{"regsearch_TForm2", u"PESQNOME.TXT"_s,
                     [] { return QList<QByteArray>{words(60) + "31/12/2027", words(kRowWidth)}; },
                     printForm<regsearch::TForm2>,
                     {{u"QRNome"_s, words(60)}, {u"QRcert"_s, words(kRowWidth)}}},
        DocumentCase{"regsearch_TForm3", u"HISTORIC.TXT"_s,
                     [] { return QList<QByteArray>{"31/12/2027", words(kRowWidth)}; }, printForm<regsearch::TForm3>,
                     {{u"QRcert"_s, words(kRowWidth)}}},
        DocumentCase{"regsearch_TForm4", u"CPFVEIC.TXT"_s,
                     [] { return QList<QByteArray>{words(30) + "31/12/2027", words(72)}; }, printForm<regsearch::TForm4>,
                     {{u"QRcpf"_s, words(30)}, {u"QRcert"_s, QByteArray(8, ' ') + words(72)}}},
        DocumentCase{"regsearch_TForm5A", u"GENERICO.TXT"_s,
                     [] {
                         // Three 250-column rows after the header; the heading item QRNomecab and
                         // both listing items are expected at the full 250 columns.
                         return QList<QByteArray>{words(70) + "31/12/2027", words(kRowWidth), words(kRowWidth),
                                                  words(kRowWidth)};
                     },
                     printForm<regsearch::TForm5A>,
                     {{u"QRL1"_s, words(70)}, {u"QRL2"_s, words(kRowWidth)}, {u"QRNomecab"_s, words(kRowWidth)},
                      {u"QRcert"_s, words(kRowWidth)}}},
        DocumentCase{"feeguide_TForm3", u"Demonstr.txt"_s,
                     [] {
                         // 140 columns of words with the first 9 replaced by eights and offsets
                         // 115 to 135 by "ENCERRADA  31/12/2027", 21 characters; equal-size
                         // replaces keep the length at 140. Only the 250-column Det row is
                         // checked.
                         QByteArray heading = words(140);
                         heading.replace(0, 9, "888888888");
                         heading.replace(115, 21, "ENCERRADA  31/12/2027");
                         return QList<QByteArray>{heading, words(kRowWidth)};
                     },
                     printForm<feeguide::TForm3>, {{u"Det"_s, words(kRowWidth)}}},
        DocumentCase{"TFarrec1", u"MIRTOARR.TXT"_s,
                     [] {
                         // origin 9, quota 10-12, bank 13-16, amount 17-29, two dates 30-45
                         const QByteArray fields = "8" "888" "8888" "22.222.222,22" "20271231" "20271231";
                         // Three records that differ only in their first eight characters; each
                         // has the 37 field columns the comment above lays out (1 + 3 + 4 + 13 + 8
                         // + 8), and only the first carries 25 more columns of words.
                         return QList<QByteArray>{"45710010" + fields + words(25), "88888888" + fields,
                                                  "99999999" + fields};
                     },
                     [] {
                         // This form's report is RLReport1, not QuickRep1, and the case lists no
                         // expected items.
                         feeguide::TFarrec1 form;
                         form.RLReport1.print();
                     },
                     {}},
        DocumentCase{"TFCALCFUTURO", u"calc90.txt"_s,
                     [] {
                         // Date, amount, 13 eights and amount, 47 columns; both amounts are
                         // expected whole.
                         return QList<QByteArray>{"31/12/2027" + kAmount + QByteArray(13, '8') + kAmount};
                     },
                     printForm<projsheet::TFCALCFUTURO>, {{u"QRVAL1"_s, kAmount}, {u"QRVAL2"_s, kAmount}}},
        DocumentCase{"parcelam_TForm3", u"PARCAPED.txt"_s,
                     [] {
                         return QList<QByteArray>{
                             words(70) + words(70) + words(30) + "8888888888" + "88.888.888/8888-88" + "88888888888888"
                                 + "E-88/888.888/8888",
                             "2.222.222.222,22" + QByteArray(6, ' ') + words(104) + "88" + words(45)};
                     },
                     printForm<parcelam::TForm3>,
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)},
                      {u"QRlit"_s, words(104)}, {u"QRdiv"_s, "2.222.222.222,22"}, {u"QRdata"_s, words(45)}},
                     {{u"QRLabel27"_s, u"QRLabel28"_s}}},
        DocumentCase{"parcelam_TForm5", u"Parcjped.txt"_s,
                     [] {
                         return QList<QByteArray>{
                             words(70) + words(70) + words(30) + "8888888888" + "88.888.888/8888-88",
                             QByteArray("R$ 222.222.222.222,22").rightJustified(22, ' ') + words(30) + "88888888888888"
                                 + words(55) + "E-88/888.888/8888" + "8888888-88.8888.88" + words(70)};
                     },
                     printForm<parcelam::TForm5>,
                     {{u"QRnome1"_s, words(70)}, {u"QRend1"_s, words(70)}, {u"QRmuni1"_s, words(30)},
                      {u"QRparc"_s, words(30)}, {u"QRdata"_s, words(55)}, {u"QRJuizo"_s, words(70)},
                      {u"QRnfisc"_s, "8888888-88.8888.88"}},
                     {{u"QRLabel12"_s, u"QRparc"_s}, {u"QRLabel29"_s, u"QRJuizo"_s}}},
        DocumentCase{"TFReq22", u"REAN4383.txt"_s, fullRequest, instalmentRequest("12", "2", false),
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)},
                      {u"QRCert"_s, QByteArray(14, '8')}, {u"QRProcanis"_s, QByteArray(25, '8')},
                      {u"QRParc"_s, "(88) " + words(16) + "  parcelas   mensais,"}}},
        DocumentCase{"TFReq22_joined", u"REAN4383.txt"_s, fullRequest, instalmentRequest("15", "4", false),
                     {{u"QRnome"_s, words(70)}, {u"QRProcanis"_s, QByteArray(25, '8')}}},
        DocumentCase{"TFReq52", u"REAN4383.txt"_s, fullRequest, instalmentRequest("14", "2", true),
                     {{u"QRdia"_s, words(54)}, {u"QRProcanis"_s, QByteArray(25, '8')}, {u"QRNome5"_s, words(70)},
                      {u"QRCpf5"_s, words(30)}}},
        DocumentCase{"specialplan_TForm3", u"PED6490.txt"_s, fullRequest6490,
                     [] {
                         // The first page is built around the second; the temporary first page
                         // prints and is destroyed at the end of the statement, while the second
                         // is never printed here.
                         specialplan::TForm9 second;
                         specialplan::TForm3(second).QuickRep1.print();
                     },
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)},
                      {u"QRdiv"_s, kAmount}, {u"QRlit"_s, words(20)}}},
        // The second page is filled by its first: both print, the second page is the last job.
        DocumentCase{"specialplan_TForm9", u"PED6490.txt"_s, fullRequest6490,
                     [] {
                         // Same start as the case above, then the second page prints too, so its
                         // job comes last.
                         specialplan::TForm9 second;
                         specialplan::TForm3(second).QuickRep1.print();
                         second.QuickRep1.print();
                     },
                     {{u"QRFaturamento"_s, kAmount + '.'}, {u"QRProcadm"_s, QByteArray(16, '8')},
                      {u"QRDataext"_s, words(25)}}},
        DocumentCase{"specialplan_TFPed14246", u"PED4246.txt"_s, fullRequest4246,
                     [] {
                         // PED4246's pair, built and printed the same way: only the first page
                         // prints in this case.
                         specialplan::TFPed24246 second;
                         specialplan::TFPed14246(second).QuickRep1.print();
                     },
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)},
                      {u"QRdiv"_s, QByteArray(8, ' ') + kAmount}, {u"QRparc"_s, "888"},
                      {u"QRmonta"_s, QByteArray(4, ' ') + kAmount}}},
        DocumentCase{"specialplan_TFPed24246", u"PED4246.txt"_s, fullRequest4246,
                     [] {
                         // Both pages print; QRproc and QRdata are read from the second, the last
                         // job.
                         specialplan::TFPed24246 second;
                         specialplan::TFPed14246(second).QuickRep1.print();
                         second.QuickRep1.print();
                     },
                     {{u"QRproc"_s, QByteArray(16, '8')}, {u"QRdata"_s, words(45)}}},
        DocumentCase{"specialplan_TFParcEsp1", u"PED2705.txt"_s, fullRequest2705,
                     [] {
                         // PED2705's pair: the first page only.
                         specialplan::TFParcEsp2 second;
                         specialplan::TFParcEsp1(second).QuickRep1.print();
                     },
                     {{u"QRNome"_s, words(70)}, {u"QREnd"_s, words(70)}, {u"QRMuni"_s, words(30)},
                      {u"QRCnpj"_s, "88.888.888/8888-88"}, {u"QRInscr"_s, QByteArray(10, '8')},
                      {u"QRProca"_s, QByteArray(20, '8')}, {u"QRVal"_s, QByteArray(8, ' ') + kAmount},
                      {u"QRParc"_s, "888"}}},
        DocumentCase{"specialplan_TFParcEsp2", u"PED2705.txt"_s, fullRequest2705,
                     [] {
                         // Both pages; QRResp and QRrespcpf come from the request line's
                         // responsible-person fields.
                         specialplan::TFParcEsp2 second;
                         specialplan::TFParcEsp1(second).QuickRep1.print();
                         second.QuickRep1.print();
                     },
                     {{u"QRProcb"_s, QByteArray(20, '8')}, {u"QRData"_s, words(45)}, {u"QRResp"_s, words(68)},
                      {u"QRrespcpf"_s, "888.888.888-88"}}},
        DocumentCase{"specialplan_TFPed1123_U", u"PED123.txt"_s, fullRequest123,
                     [] {
                         // PED123's first page takes a one-letter argument; this case passes "U"
                         // and the second-page case "T", so both values run with full-width
                         // fields.
                         specialplan::TFPed2123 second;
                         specialplan::TFPed1123(second, "U").QuickRep1.print();
                     },
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)},
                      {u"QRProc"_s, QByteArray(20, '8')}, {u"QRVal"_s, QByteArray(8, ' ') + kAmount}}},
        DocumentCase{"specialplan_TFPed2123", u"PED123.txt"_s, fullRequest123,
                     [] {
                         // With "T" both pages print; only the second page's 45-column QRdata is
                         // checked.
                         specialplan::TFPed2123 second;
                         specialplan::TFPed1123(second, "T").QuickRep1.print();
                         second.QuickRep1.print();
                     },
                     {{u"QRdata"_s, words(45)}}},
        DocumentCase{"parcelam_TForm4", u"SALDOPDC.TXT"_s, fullBalance, printForm<parcelam::TForm4>,
                     {{u"QRTipoparc"_s, "Judicial"}, {u"QRCert"_s, QByteArray(14, '8')}, {u"QRDevedor"_s, words(70)},
                      {u"QRDataem"_s, "31/12/2027,"},
                      {u"QRDebped"_s, ("em Ufir  " + kWideValue + " (*)   e   em  Moeda   R$  " + kWideValue).left(65)},
                      {u"QRParc"_s, kWideValue + "  Outras Parcelas : " + kWideValue},
                      {u"QRValparc"_s, kWideValue}, {u"QRValmora"_s, kWideValue}, {u"QRTotpg"_s, kWideValue},
                      {u"QRValparct"_s, kWideValue}, {u"QRValmorat"_s, kWideValue}, {u"QRTotpgt"_s, kWideValue},
                      {u"QRTotg1"_s, (kWideValue + " (*)  -  " + kWideValue + " (**) =  UFIR  " + kWideValue
                                      + "   /  R$  " + kWideValue).left(98)}}},
        DocumentCase{"parcelam_TFDemparc", u"demonst.TXT"_s,
                     [] { return QList<QByteArray>{"31/12/2027", words(kRowWidth)}; }, printForm<parcelam::TFDemparc>,
                     {{u"QRdatacab"_s, "31/12/2027"}, {u"QRcert"_s, words(kRowWidth)}}},
        DocumentCase{"parcelam_TForm8", u"HISTORIC.TXT"_s,
                     [] { return QList<QByteArray>{"31/12/2027", words(kRowWidth)}; }, printForm<parcelam::TForm8>,
                     {{u"QRdatacab"_s, "31/12/2027"}, {u"QRcert"_s, words(kRowWidth)}}},
        DocumentCase{"parcelam_TForm6", u"Parcjreq.txt"_s,
                     [] {
                         // 18 eights lead the line before the 14-eight certificate; the 24 eights
                         // at its end are expected as QRfisc.
                         return QList<QByteArray>{QByteArray(18, '8') + QByteArray(14, '8') + words(70) + "88"
                                                  + QByteArray(25, '8') + words(55) + words(40) + QByteArray(24, '8')};
                     },
                     printForm<parcelam::TForm6>,
                     {{u"QRcert"_s, QByteArray(14, '8')}, {u"QRemp"_s, words(70)}, {u"QRparc"_s, "88"},
                      {u"QRproc"_s, QByteArray(25, '8')}, {u"QRdata"_s, words(55)}, {u"QRvara"_s, words(40)},
                      {u"QRfisc"_s, QByteArray(24, '8')}}},
        DocumentCase{"parcelam_TForm7", u"Parcsusp.txt"_s, fullPlanCancelled,
                     [] { parcelam::TForm7(" ").QuickRep1.print(); },
                     {{u"QRcert"_s, QByteArray(14, '8')}, {u"QRemp"_s, words(71)}, {u"QRproc"_s, QByteArray(25, '8')},
                      {u"QRdata"_s, words(55)}, {u"QRLVara"_s, words(40)}, {u"QRfisc"_s, QByteArray(25, '8')}}},
        DocumentCase{"parcelam_TFPeticao", u"Parcsusp.txt"_s, fullPlanCancelled, printForm<parcelam::TFPeticao>,
                     {{u"QRCert"_s, QByteArray(14, '8')}, {u"QREmp"_s, words(71)}, {u"QRdata"_s, words(55)},
                      {u"QRVara"_s, words(40)}, {u"QRFisc"_s, QByteArray(25, '8')}}},
        DocumentCase{"parcelam_TForm9", u"Parcaped.txt"_s, fullAmicableRequest2705, printForm<parcelam::TForm9>,
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)},
                      {u"QRcgc"_s, "88.888.888/8888-88"}, {u"QRinsc"_s, "8888888888"},
                      {u"QRCertidao"_s, QByteArray(14, '8')}, {u"QRProc"_s, QByteArray(25, '8')},
                      {u"QRVal"_s, " R$ 222.222.222.222,22"}, {u"Qrparc"_s, "(88)"}}},
        DocumentCase{"parcelam_TForm9a", u"Parcaped.txt"_s, fullAmicableRequest2705,
                     printBothPages<parcelam::TForm9, parcelam::TForm9a>,
                     {{u"QRProc"_s, QByteArray(25, '8')}, {u"QRData"_s, words(55)}, {u"QRNomer"_s, words(68)},
                      {u"QRCpfres"_s, QByteArray(14, '8')}}},
        DocumentCase{"parcelam_TForm13", u"Parcjped.txt"_s, fullJudicialRequest2705, printForm<parcelam::TForm13>,
                     {{u"QRNOme1"_s, words(70)}, {u"QRend1"_s, words(70)}, {u"QRmuni1"_s, words(30)},
                      {u"QRcgc1"_s, "88.888.888/8888-88"}, {u"QRinsc1"_s, "8888888888"},
                      {u"QRDiv"_s, " R$ 222.222.222.222,22"}, {u"QRParc"_s, "888"}, {u"QRCert"_s, QByteArray(14, '8')},
                      {u"QRProca"_s, QByteArray(25, '8')}, {u"QRFisc"_s, QByteArray(25, '8')}}},
        DocumentCase{"parcelam_TForm13a", u"Parcjped.txt"_s, fullJudicialRequest2705,
                     printBothPages<parcelam::TForm13, parcelam::TForm13a>,
                     {{u"QRProca"_s, QByteArray(25, '8')}, {u"QRProc"_s, QByteArray(25, '8')},
                      {u"QRData"_s, words(55)}, {u"QRNomer"_s, words(68)}, {u"QRCpfres"_s, QByteArray(14, '8')}}},
        DocumentCase{"specialplan_TForm12", u"Comparec.txt"_s,
                     [] { return QList<QByteArray>{fullAddressBlock(), QByteArray(20, '8') + QByteArray(11, ' ') + words(45)}; },
                     printForm<specialplan::TForm12>,
                     {{u"QRNome"_s, words(70)}, {u"QRende"_s, words(90)}, {u"QRBairro"_s, words(30)},
                      {u"QRCep"_s, QByteArray(10, '8')}, {u"QRmun"_s, words(34)}, {u"QREst"_s, "TK"},
                      {u"QRProcesso"_s, QByteArray(20, '8')}, {u"QRdata"_s, words(45)}}},
        DocumentCase{"specialplan_TFTerm2075e", u"Assunres.txt"_s,
                     [] {
                         return QList<QByteArray>{words(30) + words(70) + QByteArray(20, '8') + "2.222.222.222.222,22  " + words(55),
                                                  fullCoObligor()};
                     },
                     printForm<specialplan::TFTerm2075e>,
                     {{u"QRparc"_s, words(30)}, {u"QRempresa"_s, words(70)}, {u"QRProcesso"_s, QByteArray(20, '8')},
                      {u"QRValor"_s, "2.222.222.222.222,22  "}, {u"QRData"_s, words(55)}, {u"QRnome"_s, words(68)},
                      {u"QRCpf"_s, "888.888.888-88"}, {u"QRend"_s, words(68)}}},
        DocumentCase{"specialplan_TFGarantia", u"GARANTIA.TXT"_s,
                     [] { return QList<QByteArray>{fullGuarantor() + QByteArray(20, '8'), QByteArray(83, ' ') + words(55)}; },
                     printForm<specialplan::TFGarantia>,
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)},
                      {u"QRinsc"_s, QByteArray(10, '8')}, {u"QRcgc"_s, "88.888.888/8888-88"},
                      {u"QRproc"_s, QByteArray(20, '8')}, {u"QRdata"_s, words(55)}}},
        DocumentCase{"parcelam_TForm12", u"Comparec.txt"_s,
                     [] { return QList<QByteArray>{fullAddressBlock(), QByteArray(25, '8') + QByteArray(14, '8') + words(45)}; },
                     printForm<parcelam::TForm12>,
                     {{u"QRNome"_s, words(70)}, {u"QRende"_s, words(90)}, {u"QRmun"_s, words(34)},
                      {u"QRProcesso"_s, QByteArray(25, '8')}, {u"QRCertidao"_s, QByteArray(14, '8')},
                      {u"QRdata"_s, words(45)}}},
        DocumentCase{"parcelam_TFTerm123", u"Assunres.txt"_s,
                     [] {
                         // Same layout as specialplan's term, with a 16-column process number and
                         // 25 eights after the co-obligor for QRproc.
                         return QList<QByteArray>{words(30) + words(70) + QByteArray(16, '8') + "2.222.222.222.222,22  " + words(55),
                                                  fullCoObligor() + QByteArray(25, '8')};
                     },
                     printForm<parcelam::TFTerm123>,
                     {{u"QRparc"_s, words(30)}, {u"QRempresa"_s, words(70)}, {u"QRProcesso"_s, QByteArray(16, '8')},
                      {u"QRValor"_s, "2.222.222.222.222,22  "}, {u"QRData"_s, words(55)}, {u"QRnome"_s, words(68)},
                      {u"QRend"_s, words(68)}, {u"QRproc"_s, QByteArray(25, '8')}}},
        DocumentCase{"parcelam_TFGarantia1", u"Garantia.txt"_s,
                     [] { return QList<QByteArray>{fullGuarantor() + QByteArray(25, '8'), QByteArray(83, ' ') + words(55)}; },
                     printForm<parcelam::TFGarantia1>,
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)},
                      {u"QRinsc"_s, QByteArray(10, '8')}, {u"QRcgc"_s, "88.888.888/8888-88"},
                      {u"QRproc"_s, QByteArray(25, '8')}, {u"QRdata"_s, words(55)}}},
        DocumentCase{"TFReq11", u"REAN4383.txt"_s, fullRequest, requestPages<anistia::TFReq11, anistia::TFReq51>("14", "1", false),
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)},
                      {u"QRcgc"_s, "12.345.678/0001-90"}, {u"QRinsc"_s, "8888888888"},
                      {u"QRCert"_s, QByteArray(14, '8')}, {u"QRProcanis"_s, QByteArray(25, '8')}}},
        DocumentCase{"TFReq51", u"REAN4383.txt"_s, fullRequest, requestPages<anistia::TFReq11, anistia::TFReq51>("15", "1", true),
                     {{u"QRdia"_s, words(54)}, {u"QRProcanis"_s, QByteArray(25, '8')}, {u"QRNome5"_s, words(70)},
                      {u"QRCpf5"_s, words(30)}}},
        DocumentCase{"TFReq13", u"REAN4383.txt"_s, fullRequest, requestPages<anistia::TFReq13, anistia::TFReq53A>("13", "1", false),
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)},
                      {u"QRCert"_s, QByteArray(14, '8')}, {u"QRProcanis"_s, QByteArray(25, '8')}}},
        DocumentCase{"TFReq53A", u"REAN4383.txt"_s, fullRequest, requestPages<anistia::TFReq33, anistia::TFReq53A>("14", "3", true),
                     {{u"QRdia"_s, words(54)}, {u"QRProcanis"_s, QByteArray(25, '8')}, {u"QRNome5"_s, words(70)},
                      {u"QRCpf5"_s, words(30)}}},
        DocumentCase{"TFReq23", u"REAN4383.txt"_s, fullRequest, requestPages<anistia::TFReq23, anistia::TFReq53>("13", "2", false),
                     {{u"QRnome"_s, words(70)}, {u"QRCert"_s, QByteArray(14, '8')}, {u"QRProcanis"_s, QByteArray(25, '8')},
                      {u"QRParc"_s, "(88) " + words(16) + "  parcelas   mensais,"}}},
        DocumentCase{"TFReq53", u"REAN4383.txt"_s, fullRequest, requestPages<anistia::TFReq43, anistia::TFReq53>("13", "4", true),
                     {{u"QRdia"_s, words(54)}, {u"QRProc"_s, QByteArray(25, '8')}, {u"QRNome5"_s, words(70)},
                      {u"QRCpf5"_s, words(30)}}},
        DocumentCase{"TFReq33", u"REAN4383.txt"_s, fullRequest, requestPages<anistia::TFReq33, anistia::TFReq53A>("14", "3", false),
                     {{u"QRnome"_s, words(70)}, {u"QRProcanis"_s, QByteArray(25, '8')}}},
        DocumentCase{"TFReq41", u"REAN4383.txt"_s, fullRequest, requestPages<anistia::TFReq41, anistia::TFReq52>("14", "4", false),
                     {{u"QRnome"_s, words(70)}, {u"QRProcanis"_s, QByteArray(25, '8')},
                      {u"Qrparc"_s, "(88) " + words(15) + "parcelas "}}},
        DocumentCase{"TFReq43", u"REAN4383.txt"_s, fullRequest, requestPages<anistia::TFReq43, anistia::TFReq53>("13", "4", false),
                     {{u"QRnome"_s, words(70)}, {u"QRProcanis"_s, QByteArray(25, '8')},
                      {u"Qrparc"_s, "(88) " + words(15) + "parcelas "}}},
        DocumentCase{"TFReq1", u"REAN4383.txt"_s, fullRequest, anistiaRequest<anistia::TFReq1, anistia::TFReq5>("11", "1", false),
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)}, {u"QRcgc"_s, "12.345.678/0001-90"},
                      {u"QRinsc"_s, "8888888888"}, {u"QRProcanis"_s, QByteArray(25, '8')}, {u"QRCert"_s, QByteArray(14, '8')}}},
        DocumentCase{"TFReq2", u"REAN4383.txt"_s, fullRequest, anistiaRequest<anistia::TFReq2, anistia::TFReq5>("11", "2", false),
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)}, {u"QRcgc"_s, "12.345.678/0001-90"},
                      {u"QRinsc"_s, "8888888888"}, {u"QRProcanis"_s, QByteArray(25, '8')}, {u"QRCert"_s, QByteArray(14, '8')},
                      {u"QRParc"_s, "(88) " + words(16) + "  parcelas   mensais,"}}},
        DocumentCase{"TFReq3", u"REAN4383.txt"_s, fullRequest, anistiaRequest<anistia::TFReq3, anistia::TFReq5>("11", "3", false),
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)}, {u"QRcgc"_s, "12.345.678/0001-90"},
                      {u"QRinsc"_s, "8888888888"}, {u"QRProcanis"_s, QByteArray(25, '8')}, {u"QRLabel3"_s, dockit::records::toCp1252(u"PEDIDO DE FRUIÇÃO DOS BENEFÍCIOS DA LEI Nº 8.888/2010"_s)}}},
        DocumentCase{"TFReq4", u"REAN4383.txt"_s, fullRequest, anistiaRequest<anistia::TFReq4, anistia::TFReq5>("11", "4", false),
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)}, {u"QRcgc"_s, "12.345.678/0001-90"},
                      {u"QRinsc"_s, "8888888888"}, {u"QRProcanis"_s, QByteArray(25, '8')}, {u"QRpARC"_s, "(88) " + words(16) + "  parcelas   mensais,"}}},
        DocumentCase{"TFReq5", u"REAN4383.txt"_s, fullRequest, anistiaRequest<anistia::TFReq1, anistia::TFReq5>("11", "1", true),
                     {{u"QRdia"_s, words(54)}, {u"QRProcanis"_s, QByteArray(25, '8')}, {u"QRNome5"_s, words(70)},
                      {u"QRCpf5"_s, words(30)}}},
        DocumentCase{"TFreq6", u"REAN4383.txt"_s, fullRequest, anistiaRequest<anistia::TFreq6, anistia::TFReq7>("11", "7", false),
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)}, {u"QRcgc"_s, "12.345.678/0001-90"},
                      {u"QRinsc"_s, "8888888888"}, {u"QRProcanis"_s, QByteArray(25, '8')}}},
        DocumentCase{"TFreq6_one_credit", u"REAN4383.txt"_s, fullRequest,
                     anistiaRequest<anistia::TFreq6, anistia::TFReq7>("11", "5", false), {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)}, {u"QRcgc"_s, "12.345.678/0001-90"},
                      {u"QRinsc"_s, "8888888888"}, {u"QRProcanis"_s, QByteArray(25, '8')}}},
        DocumentCase{"TFReq7", u"REAN4383.txt"_s, fullRequest, anistiaRequest<anistia::TFreq6, anistia::TFReq7>("11", "6", true),
                     {{u"QRdia"_s, words(54)}, {u"QRProcanis"_s, QByteArray(25, '8')}, {u"QRNome5"_s, words(70)},
                      {u"QRCpf5"_s, words(30)}}},
        DocumentCase{"TFreq6a", u"REAN4383.txt"_s, fullRequest, anistiaRequest<anistia::TFreq6a, anistia::TFReq7a>("12", "8", false),
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)}, {u"QRcgc"_s, "12.345.678/0001-90"},
                      {u"QRinsc"_s, "8888888888"}, {u"QRProcanis"_s, QByteArray(25, '8')}}},
        DocumentCase{"TFreq6a_one_credit", u"REAN4383.txt"_s, fullRequest,
                     anistiaRequest<anistia::TFreq6a, anistia::TFReq7a>("12", "6", false), {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)}, {u"QRcgc"_s, "12.345.678/0001-90"},
                      {u"QRinsc"_s, "8888888888"}, {u"QRProcanis"_s, QByteArray(25, '8')}}},
        DocumentCase{"TFReq7a", u"REAN4383.txt"_s, fullRequest, anistiaRequest<anistia::TFreq6a, anistia::TFReq7a>("12", "8", true),
                     {{u"QRdia"_s, words(54)}, {u"QRProcanis"_s, QByteArray(25, '8')}, {u"QRNome5"_s, words(70)},
                      {u"QRCpf5"_s, words(30)}}},
        DocumentCase{"TFreq6b", u"REAN4383.txt"_s, fullRequest, anistiaRequest<anistia::TFreq6b, anistia::TFReq7b>("13", "D", false),
                     {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)}, {u"QRcgc"_s, "12.345.678/0001-90"},
                      {u"QRinsc"_s, "8888888888"}, {u"QRProcanis"_s, QByteArray(25, '8')}}},
        DocumentCase{"TFreq6b_one_certificate", u"REAN4383.txt"_s, fullRequest,
                     anistiaRequest<anistia::TFreq6b, anistia::TFReq7b>("13", "G", false), {{u"QRnome"_s, words(70)}, {u"QRend"_s, words(70)}, {u"QRmuni"_s, words(30)}, {u"QRcgc"_s, "12.345.678/0001-90"},
                      {u"QRinsc"_s, "8888888888"}, {u"QRProcanis"_s, QByteArray(25, '8')}}},
        DocumentCase{"TFReq7b", u"REAN4383.txt"_s, fullRequest, anistiaRequest<anistia::TFreq6b, anistia::TFReq7b>("13", "E", true),
                     {{u"QRdia"_s, words(54)}, {u"QRProcanis"_s, QByteArray(25, '8')}, {u"QRNome5"_s, words(70)},
                      {u"QRCpf5"_s, words(30)}}},
        DocumentCase{"anistia_TFDemparc", u"demoani.TXT"_s, [] { return QList<QByteArray>{"8", words(kRowWidth)}; },
                     printForm<anistia::TFDemparc>, {{u"QRcert"_s, words(kRowWidth)}}},
        DocumentCase{"anistia_TFDemani", u"Demo2ani.TXT"_s, fullJoinedCertificates,
                     [] { anistia::TFDemani(nullptr).QuickRep1.print(); },
                     {{u"QRProcadm"_s, words(37)}, {u"QRDevedor"_s, words(70)}, {u"QRNatureza"_s, words(19)},
                      {u"QRDatacalc"_s, "31/12/2027"}, {u"QRLei"_s, words(25)},
                      {u"QRcert"_s, QByteArray(14, '8') + QByteArray(6, ' ') + kAmount + QByteArray(8, ' ') + kAmount
                                        + QByteArray(3, ' ') + kAmount + QByteArray(4, ' ') + kAmount}}},
        DocumentCase{"anistia_TFDEMPREC", u"Demprec.TXT"_s, fullCourtOrders11, printForm<anistia::TFDEMPREC>,
                     {{u"QRDevedor"_s, words(70)}, {u"QRP1"_s, QByteArray(16, '8')}, {u"QRPE"_s, QByteArray(16, '8')},
                      {u"QRcert"_s, anistia::courtOrderRow(fullCourtOrders11()[2])}}},
        DocumentCase{"anistia_TFDEMPREC1", u"Demprec.TXT"_s, fullCourtOrders12, printForm<anistia::TFDEMPREC1>,
                     {{u"QRDevedor"_s, words(70)}, {u"QRP1"_s, QByteArray(36, '8')}, {u"QRPC"_s, QByteArray(36, '8')},
                      {u"QRTproc"_s, QByteArray("2.222.222.222.222,22").rightJustified(22)},
                      {u"QRcert"_s, anistia::courtOrderRowLaw12(fullCourtOrders12()[4])}}},
        DocumentCase{"anistia_TForm6", u"SusAnis.txt"_s, fullAmnestyPetition, printForm<anistia::TForm6>,
                     {{u"QRLLei"_s, "8888  de   31/12/2027,"}, {u"QRfisc"_s, QByteArray(25, '8')},
                      {u"QRcert"_s, QByteArray(14, '8')}, {u"QRemp"_s, words(70)}, {u"QRvara"_s, words(40)},
                      {u"QRparc"_s, "88"}, {u"QRproc"_s, QByteArray(25, '8')}, {u"QRdata"_s, words(45)}}},
        DocumentCase{"anistia_TForm7", u"Proanis.txt"_s, fullAmnestyPetition, printForm<anistia::TForm7>,
                     {{u"QRLei"_s, "8888  de   31/12/2027,"}, {u"QRfisc"_s, QByteArray(25, '8')},
                      {u"QRcert"_s, QByteArray(14, '8')}, {u"QRemp"_s, words(70)}, {u"QRVara"_s, words(40)},
                      {u"QRproc"_s, QByteArray(25, '8')}, {u"QRdata"_s, words(45)}}},
        DocumentCase{"anistia_TFRecon", u"TERMOREC.txt"_s, fullTerm, printForm<anistia::TFRecon>,
                     {{u"QRProcanis"_s, QByteArray(25, '8')}, {u"QRNome"_s, words(70)}, {u"QREnd"_s, words(70)},
                      {u"QRMuni"_s, words(30)}, {u"QRCGC"_s, "88.888.888/8888-88"}, {u"QRCertidao"_s, QByteArray(14, '8')},
                      {u"QRData"_s, words(54)}, {u"QRNomeresp"_s, words(70)}, {u"QRCPFResp"_s, words(30)}}},
        DocumentCase{"anistia_TFCiencia", u"TERMOCIE.txt"_s, fullTerm, printForm<anistia::TFCiencia>,
                     {{u"QRProcanis"_s, QByteArray(25, '8')}, {u"QRNome"_s, words(70)}, {u"QREnd"_s, words(70)},
                      {u"QRMuni"_s, words(30)}, {u"QRCGC"_s, "88.888.888/8888-88"}, {u"QRCertidao"_s, QByteArray(14, '8')},
                      {u"QRData"_s, words(54)}, {u"QRNomeresp"_s, words(70)}, {u"QRCPFResp"_s, words(30)},
                      {u"QRVara"_s, words(50)}}},
        DocumentCase{"specialplan_TFsaldo", u"SALDOPDC.TXT"_s, fullSpecialBalance, printForm<specialplan::TFsaldo>,
                     {{u"QRTipoparc"_s, words(8)}, {u"QRCert"_s, QByteArray(14, '8')}, {u"QRDevedor"_s, words(70)},
                      {u"Qrprocjud"_s, QByteArray(24, '8')}, {u"QRDataem"_s, "31/12/2027,"},
                      {u"QRDebped"_s, "31/12/2027  em Ufir " + kWideValue + "e em Moeda R$ " + kWideValue},
                      {u"QRParc"_s, kWideValue + " Outras Parcelas : " + kWideValue},
                      {u"QRValparc"_s, kWideValue}, {u"QRTotpg"_s, kWideValue}, {u"QRValparct"_s, kWideValue},
                      {u"QRTotpgt"_s, kWideValue},
                      {u"QRTotg1"_s, (kWideValue + " (*)  -  " + kWideValue + "(**) =   UFIR  " + kWideValue + "  /  R$  "
                                      + kWideValue).left(98)}}},
        DocumentCase{"specialplan_TFResumo", u"Demo1pdc.txt"_s, [] { return QList<QByteArray>{words(kRowWidth)}; },
                     printForm<specialplan::TFResumo>, {{u"QRcert"_s, words(kRowWidth)}}},
        // Issue 17: the 109-character row ran 0.5 mm past the paper and lost its last digit.
        DocumentCase{"specialplan_TFDemparc", u"Demo2pdc.TXT"_s,
                     [] {
                         // The header's 38 columns of words before "Real" are QRLei. The
                         // certificate line is kFullCertificate, 14 + 8 + 4 × 14 = 78 columns, and
                         // QRcert is compared with specialplan::demparc::row of that line, the
                         // function that builds the printed row.
                         return QList<QByteArray>{words(37) + words(70) + "12.345.678/0001-90" + words(19) + "31/12/2027"
                                                      + words(38) + "Real",
                                                  kFullCertificate};
                     },
                     printInstalmentStatement,
                     {{u"QRcert"_s, specialplan::demparc::row(kFullCertificate)}, {u"QRProcadm"_s, words(37)},
                      {u"QRDevedor"_s, words(70)}, {u"QRNatureza"_s, words(19)}, {u"QRLei"_s, words(38)}}},
        DocumentCase{"specialplan_TForm6", u"PDCJSUSP.txt"_s,
                     [] {
                         // Here the 18 eights that lead the line are QRfisc, and the process
                         // number is the 20 eights after "88".
                         return QList<QByteArray>{QByteArray(18, '8') + QByteArray(14, '8') + words(70) + "88"
                                                  + QByteArray(20, '8') + words(55) + words(40)};
                     },
                     printForm<specialplan::TForm6>,
                     {{u"QRfisc"_s, QByteArray(18, '8')}, {u"QRcert"_s, QByteArray(14, '8')}, {u"QRemp"_s, words(70)},
                      {u"QRparc"_s, "88"}, {u"QRproc"_s, QByteArray(20, '8')}, {u"QRdata"_s, words(55)},
                      {u"QRvara"_s, words(40)}}},
        DocumentCase{"specialplan_TForm7", u"PDCJPROS.txt"_s,
                     [] {
                         // No two-digit field in this line: 24 eights for QRfisc, then the
                         // certificate, 70 columns of words, the 20-eight process and the 55 and
                         // 40 columns of words.
                         return QList<QByteArray>{QByteArray(24, '8') + QByteArray(14, '8') + words(70)
                                                  + QByteArray(20, '8') + words(55) + words(40)};
                     },
                     printForm<specialplan::TForm7>,
                     {{u"QRfisc"_s, QByteArray(24, '8')}, {u"QRcert"_s, QByteArray(14, '8')}, {u"QRemp"_s, words(70)},
                      {u"QRproc"_s, QByteArray(20, '8')}, {u"QRdata"_s, words(55)}, {u"QRLVara"_s, words(40)}}},
    };
}

} // namespace dockit::testing
