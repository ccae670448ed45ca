/*
 * Tests for the TFVelp payment form. Payment records are written to Velp.txt in a HostFolder, the
 * form's QuickRep1 report is run into a RecordingSink, and the drawn pages are inspected by item
 * name. The fixture's print() appends any extra lines after the records, so lines too few to make
 * a record can be shown to add nothing. Each test checks the text, presence, geometry or image of
 * a field under both of its item names, one per copy on the page. BoxRecorder collects the message
 * boxes the form raises.
 */
#include "support/Fixtures.h"
#include "support/PaymentRecord.h"

#include "dockit/PaymentDocument.h"
#include "dockit/report/PageSink.h"

#include <gtest/gtest.h>

using namespace dockit;
using namespace dockit::testing;
using namespace Qt::StringLiterals;

namespace {

struct PaymentDocument : ::testing::Test
{
    HostFolder host;
    BoxRecorder boxes;

    // The surcharge defaults to Accented; only the Parcelam test passes Unaccented.
    QList<report::Page> print(const QList<PaymentRecord> &records, QList<QByteArray> extraLines = {},
                              TFVelp::Surcharge surcharge = TFVelp::Surcharge::Accented)
    {
        // Velp.txt is rewritten on every call, so a test that prints several times sees only its
        // latest records.
        host.writeLines(u"Velp.txt"_s, linesOf(records) + extraLines);
        TFVelp form(surcharge);
        report::RecordingSink sink;
        form.QuickRep1.run(sink);
        return sink.takePages();
    }
};

TEST_F(PaymentDocument, OnePagePerRecordPartialGroupDropped)
{
    // Two records and two stray lines: each record fills one page, and the leftover lines are
    // fewer than a record needs, so they add no page.
    const auto pages = print({samplePaymentRecord("FIRST"), samplePaymentRecord("SECOND")}, {"x", "y"});
    ASSERT_EQ(pages.size(), 2);
    // 210 by 297 mm is the A4 sheet.
    EXPECT_EQ(pages[0].sizeMm, QSizeF(210, 297));
    EXPECT_EQ(textOf(pages[0], u"QRNome1").trimmed(), u"FIRST"_s);
    EXPECT_EQ(textOf(pages[1], u"QRNOME2").trimmed(), u"SECOND"_s);
    EXPECT_EQ(textOf(pages[0], u"QRLabel42"), u"1. VIA - CONTRIBUINTE "_s);
    EXPECT_EQ(textOf(pages[0], u"QRLabel179"), u"2. VIA - BANCO "_s);
    // A normal run raises no message box.
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(PaymentDocument, EveryFieldOnBothCopies)
{
    const auto pages = print({samplePaymentRecord()});
    struct Expected
    {
        QStringView copy1, copy2;
        QString text;
    };
    // Each row names the item on the first copy, the item on the second copy, and the exact text,
    // padding included, expected on both.
    const Expected table[] = {
        {u"QRfrb1", u"QRFRB2", u"DIVIDA ATIVA - PAGAMENTO A VISTA              "_s}, // line 1, 47-92
        {u"QRdata1", u"QRDATA2", u"30/12/2026"_s},                                       // line 1, 93-102
        {u"QRCNPJ1", u"QRCNPJ2", u"12.345.678/0001-90"_s},                               // line 2, 68-85
        {u"QRNosso1", u"QRnosso2", u"   00000000000000012345678 "_s},                   // line 2, 156-182
        {u"QRunuf1", u"QRunuf2", u"TK"_s},                                               // line 3, 1-2
        {u"QRcepe1", u"QRcepe2", u"78045-120"_s},                                        // line 3, 3-11
        {u"QRCert1", u"QRCert2", u"  200512345678"_s},                                   // line 3, 12-25
        {u"QRLBCert1", u"QRLBCert2", u"10 - CERTIDÃO DE DÍVIDA ATIVA "_s},               // line 3, 221-250
        {u"QRGuiah1", u"QRguiah2", u"  2026000451234"_s},                                // line 4, 1-15
        {u"QRTot1", u"QRTot2", u"     18.888,81"_s},                                     // line 4, 21-34
        {u"QRTaxaparc1", u"QRTaxaparc2", u"(001/001)"_s},                                // line 4, 228-236
        {u"QRTottj1", u"QRTottj2", u"        451,70"_s},                                 // line 5, 57-70
        {u"QRP1", u"QRP1B", u"85660000188"_s},                                           // line 5, 71-81
        {u"QRD1", u"QRD1B", u"2"_s},                                                     // line 5, 115
        {u"QRP4", u"QRP4B", u"67890123456"_s},                                           // line 5, 104-114
        {u"QRD4", u"QRD4B", u"0"_s},                                                     // line 5, 118
    };
    for (const Expected &row : table) {
        EXPECT_EQ(textOf(pages[0], row.copy1), row.text) << row.copy1.toString().toStdString();
        EXPECT_EQ(textOf(pages[0], row.copy2), row.text) << row.copy2.toString().toStdString();
    }
}

TEST_F(PaymentDocument, BlankAmountsHideTheirCaptionsOnBothCopies)
{
    struct Rule
    {
        int column; // payment line 4
        QStringView copy1, copy2;
    };
    const Rule rules[] = {{46, u"QRLabel24", u"QRLabel156"}, {60, u"QRLabel26", u"QRLabel157"},
                          {74, u"QRLabel3", u"QRLabel158"},  {88, u"QRLabel5", u"QRLabel159"},
                          {102, u"QRTh1", u"QRTh2"},          {116, u"QRTservl1", u"QRTservl2"}};
    for (const Rule &rule : rules) {
        const auto pages = print({samplePaymentRecord().put(4, rule.column, QByteArray(14, ' '))});
        EXPECT_FALSE(findItem(pages[0], rule.copy1)) << rule.copy1.toString().toStdString();
        EXPECT_FALSE(findItem(pages[0], rule.copy2)) << rule.copy2.toString().toStdString();
    }
    // "0,00" is an amount: its caption stays, and so does every other rule's.
    const auto shown = print({samplePaymentRecord().amount(4, 46, "0,00")});
    for (const Rule &rule : rules) {
        EXPECT_TRUE(findItem(shown[0], rule.copy1)) << rule.copy1.toString().toStdString();
        EXPECT_TRUE(findItem(shown[0], rule.copy2)) << rule.copy2.toString().toStdString();
    }
    // The hidden caption's amount still prints its spaces.
    const auto blankPrincipal = print({samplePaymentRecord().put(4, 46, QByteArray(14, ' '))});
    EXPECT_EQ(textOf(blankPrincipal[0], u"QRPrinc2"), QString(14, u' '));
}

TEST_F(PaymentDocument, ShortenedSubtotalIsNotBlankAndKeepsItsCaption)
{
    const auto pages = print({samplePaymentRecord().cut(4, 94).put(4, 88, "       ")});
    EXPECT_EQ(textOf(pages[0], u"QRSubtot1"), u"       "_s);
    EXPECT_TRUE(findItem(pages[0], u"QRLabel5"));
    EXPECT_TRUE(findItem(pages[0], u"QRLabel159"));
}

TEST_F(PaymentDocument, BlankCitationHidesTheCourtFeeGroupOnly)
{
    const auto pages = print({samplePaymentRecord().put(4, 144, QByteArray(14, ' '))});
    for (const QStringView name : {u"QRLabel191", u"QRLabel192", u"QRCitl1", u"QRCitl2", u"QRTaxajudil1",
                                   u"QRTotjl2", u"QRLabel10", u"QRLabel17", u"QRPerc1", u"QRPerc2",
                                   u"QRTaxaparc1", u"QRTaxaparc2"})
        EXPECT_FALSE(findItem(pages[0], name)) << name.toString().toStdString();
    for (const QStringView name : {u"QRCite1", u"QREscriva2", u"QRDist1", u"QRAcre2", u"QRTaxajudi1",
                                   u"QRBeltrax2", u"QRMoskel1", u"QRTarviq2", u"QRTottj1", u"QRLabel84"})
        EXPECT_TRUE(findItem(pages[0], name)) << name.toString().toStdString();
}

TEST_F(PaymentDocument, EachRecordShowsItsCaptionsByItsOwnFields)
{
    // The first record blanks both principal and citation, and the second keeps them. Page 2 shows
    // its captions with their full text, so hiding does not carry over from one record to the
    // next.
    const auto pages = print({samplePaymentRecord().put(4, 46, QByteArray(14, ' ')).put(4, 144, QByteArray(14, ' ')),
                              samplePaymentRecord()});
    EXPECT_FALSE(findItem(pages[0], u"QRLabel24"));
    EXPECT_FALSE(findItem(pages[0], u"QRCitl1"));
    EXPECT_EQ(textOf(pages[1], u"QRLabel24"), u"Principal"_s);
    EXPECT_EQ(textOf(pages[1], u"QRCitl2"), u"Citação pelos Correios"_s);
}

TEST_F(PaymentDocument, RightAlignedAmountsKeepTheirRightEdge)
{
    // The same right-aligned field gets a short amount on one record and a long one on the other.
    // Both must end at the same right edge, so the longer text starts further left.
    const auto pages = print({samplePaymentRecord().amount(4, 21, "1,00"), samplePaymentRecord().amount(4, 21, "222.222.222,22")});
    // Band at the 20 mm left margin; QRTot1 and QRTot2 end at 164.0 + 20.1 mm.
    for (const auto &page : pages) {
        EXPECT_NEAR(findItem(page, u"QRTot1")->rectMm.right(), 20.0 + 184.1, 0.05);
        EXPECT_NEAR(findItem(page, u"QRTot2")->rectMm.right(), 20.0 + 184.1, 0.05);
    }
    EXPECT_LT(findItem(pages[1], u"QRTot1")->rectMm.left(), findItem(pages[0], u"QRTot1")->rectMm.left());
}

// Issue 11: "Multa" stands one line above "Mora" and their design boxes overlap; on the
// taxpayer copy "Multa" is printed later, and its white background must stop at its own
// glyphs and leave the capitals of "Mora" whole. The bank copy prints them the other way round.
TEST_F(PaymentDocument, CaptionBackgroundLeavesTheCaptionBelowWhole)
{
    const auto pages = print({samplePaymentRecord()});
    ASSERT_EQ(pages.size(), 1);
    // Each pair is the Multa and Mora captions of one copy.
    for (const auto &[multaName, moraName] : {std::pair(u"QRLabel26"_s, u"QRLabel3"_s), std::pair(u"QRLabel157"_s, u"QRLabel158"_s)}) {
        const report::DrawnItem *multa = findItem(pages[0], multaName);
        const report::DrawnItem *mora = findItem(pages[0], moraName);
        ASSERT_TRUE(multa && mora);
        EXPECT_GT(mora->inkMm.height(), 1.2) << "the capitals of Arial 6 are about 1.5 mm high";
        EXPECT_LE(multa->inkMm.bottom(), mora->inkMm.top()) << moraName.toStdString();
        // backgroundMm is the white area the later caption paints. It must stop short of the ink
        // of the caption below.
        EXPECT_FALSE(multa->backgroundMm.intersects(mora->inkMm)) << moraName.toStdString();
        EXPECT_GT(multa->rectMm.bottom(), mora->inkMm.top()) << "the labels' design boxes do overlap";
    }
}

TEST_F(PaymentDocument, BoxTenHeadingComesFromLineThree)
{
    const auto pages = print({samplePaymentRecord().put(3, 221, "10 - CDA                      "),
                              samplePaymentRecord().cut(3, 220)});
    EXPECT_EQ(textOf(pages[0], u"QRLBCert1"), u"10 - CDA                      "_s);
    EXPECT_EQ(textOf(pages[0], u"QRLBCert2"), u"10 - CDA                      "_s);
    // A line 3 of 220 characters leaves the heading empty, and line 4 keeps its own fields.
    EXPECT_EQ(textOf(pages[1], u"QRLBCert1"), QString());
    EXPECT_EQ(textOf(pages[1], u"QRLBCert2"), QString());
    EXPECT_EQ(textOf(pages[1], u"QRGuiah1"), u"  2026000451234"_s);
}

TEST_F(PaymentDocument, BarcodeOnBothCopiesOnlyForAnEvenCountOfDigits)
{
    // A 44-character code line in which index 10 is replaced by a letter, so the line is no longer
    // all digits.
    QByteArray letters = "85660000188888101570000000001234567890123456";
    letters[10] = 'O';
    const auto pages = print({samplePaymentRecord(), samplePaymentRecord().barcode(letters, "2850"),
                              samplePaymentRecord().cut(5, 60)});
    for (const QStringView name : {u"QRImage3", u"QRImage5"}) {
        // Only the sample page gets a barcode image, 405 by 70 pixels, on both copies.
        EXPECT_EQ(findItem(pages[0], name)->image.size(), QSize(405, 70));
        EXPECT_TRUE(findItem(pages[1], name)->image.isNull()) << "letters: no barcode at all";
        EXPECT_TRUE(findItem(pages[2], name)->image.isNull()) << "no number: no barcode";
    }
    EXPECT_EQ(textOf(pages[1], u"QRP1"), u"8566000018O"_s) << "the digit line prints the field as it stands";
}

TEST_F(PaymentDocument, ParcelamPrintsTheSurchargeCaptionsWithoutAccent)
{
    const auto pages = print({samplePaymentRecord()}, {}, TFVelp::Surcharge::Unaccented);
    EXPECT_EQ(textOf(pages[0], u"QRAcrescl1"), u"Acrescimos de 20%"_s);
    EXPECT_EQ(textOf(pages[0], u"QRAcrescl2"), u"Acrescimos de 20%"_s);
    // With the default Accented surcharge, the caption keeps its accent.
    EXPECT_EQ(textOf(print({samplePaymentRecord()})[0], u"QRAcrescl2"), u"Acréscimos de 20%"_s);
}

TEST_F(PaymentDocument, MissingOrShortFileMakesNoPage)
{
    // Nothing has been written to Velp.txt, so the form finds no file, draws no page and raises
    // one message box.
    TFVelp missing;
    report::RecordingSink sink;
    missing.QuickRep1.run(sink);
    EXPECT_TRUE(sink.pages().isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{u"File not found."_s});

    // Four lines are fewer than one record needs, so no page is made.
    EXPECT_TRUE(print({}, {"1", "2", "3", "4"}).isEmpty());
}

} // namespace
