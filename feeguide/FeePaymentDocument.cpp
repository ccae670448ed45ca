#include "feeguide/FeePaymentDocument.h"

#include "dockit/barcode/Interleaved2of5.h"
#include "dockit/records/Cp1252.h"

#include <array>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace feeguide {
namespace {

constexpr QStringView kFeeFile = u"c:\\VESTRAN\\Mirtoorvalenha.txt";

// A field of a fee record (one whole line): first column, width, and the label of each copy.
// The bank copy shows what the taxpayer copy shows.
struct FeeField
{
    int start;
    int width;
    QStringView copy1;
    QStringView copy2;
};

constexpr std::array<FeeField, 25> kFields{{
    {91, 10, u"QRJuizo1", u"QRJuizo2"},                 // court
    {116, 20, u"QRCOMARCA1", u"QRCOMARCA2"},            // judicial district
    {146, 20, u"QRacao1", u"QRacao2"},                  // type of action
    {33, 10, u"QRdata1", u"QRDATA2"},                   // due date
    {500, 6, u"QROperador1", u"QROperador2"},           // operator
    {256, 67, u"QReu1", u"QReu2"},                      // defendant
    {186, 69, u"QRAutor1", u"QRAutor2"},                // plaintiff
    {459, 16, u"QRProcadm1", u"QRProcadm2"},            // administrative process
    {375, 69, u"QRdepos1", u"QRdepos2"},                // depositor
    {445, 14, u"QRCNPJ1", u"QRCNPJ2"},                  // CPF or CNPJ
    {1, 15, u"QRGuiah1", u"QRGuiah2"},                  // fee guide number
    {349, 14, u"QRTot1", u"QRTot2"},                    // amount, as the total to pay
    {13, 3, u"QRParc1", u"QRParc2"},                    // instalment: the guide number's last three
    {63, 24, u"QRNosso1", u"QRNosso2"},                 // our number
    {508, 10, u"QRDoc1", u"QRDoc2"},                    // document number
    {349, 14, u"QRHonor1", u"QRhonor2"},                // amount, on the fees line
    {349, 14, u"QRTotorvalenha1", u"QRTotorvalenha2"},  // amount, as the organisation's total
    {43, 11, u"QRP1", u"QRP1B"},                        // digit group 1
    {87, 1, u"QRD1", u"QRD1B"},                         // check digit 1
    {54, 11, u"QRP2", u"QRP2B"},                        // digit group 2
    {88, 1, u"QRD2", u"QRD2B"},                         // check digit 2
    {65, 11, u"QRP3", u"QRP3B"},                        // digit group 3
    {89, 1, u"QRD3", u"QRD3B"},                         // check digit 3
    {76, 11, u"QRP4", u"QRP4B"},                        // digit group 4
    {90, 1, u"QRD4", u"QRD4B"},                         // check digit 4
}};

// The barcode number, digits only: the four digit groups without their check digits.
constexpr FeeField kBarcodeNumber{43, 44, u"QRImage3", u"QRImage5"};

// The process number takes columns 166-176 and prints as year "/" sequence "-" digit:
// year 166-169, sequence 171-176, and the digit from column 170, the one column of the
// field the year and the sequence leave, so each column of the field prints once.
dockit::Text processNumber(const dockit::Text &line)
{
    return dockit::field(line, 166, 4) + '/' + dockit::field(line, 171, 6) + '-' + dockit::field(line, 170, 1);
}

dockit::Text issueDateLine(const dockit::Text &line)
{
    return dockit::toCp1252(u"DATA DE EMISSÃO :  ") + dockit::field(line, 489, 10);
}

} // namespace

TFVelp1::TFVelp1() : dockit::ReportForm(u":/feeguide/FeePaymentDocument.xml"_s)
{
    // Every name the handlers use is bound now: a template without one fails here.
    for (const FeeField &f : kFields) {
        bind(f.copy1);
        bind(f.copy2);
    }
    for (const QStringView name : std::initializer_list<QStringView>{
             u"QRProc1", u"QRProc2", u"QRinf1", u"QRinf1b", u"QRinf2", u"QRinf2b", kBarcodeNumber.copy1, kBarcodeNumber.copy2})
        bind(name);

    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
    create([this] { FormCreate(); });
}

void TFVelp1::FormCreate()
{
    m_lines = dockit::readLines(kFeeFile);
}

void TFVelp1::QuickRep1BeforePrint()
{
    m_row = 0;
}

void TFVelp1::QuickRep1NeedData(bool &moreData)
{
    moreData = m_row < m_lines.size();
    if (moreData) {
        const dockit::Text &line = m_lines.at(m_row);
        fillFields(line);
        drawBarcode(line);
    } else {
        QuickRep1.setProgress(100);
    }
    ++m_row;
}

void TFVelp1::fillFields(const dockit::Text &line)
{
    for (const FeeField &f : kFields)
        setOnBothCopies(f.copy1, f.copy2, dockit::field(line, f.start, f.width));
    setOnBothCopies(u"QRProc1", u"QRProc2", processNumber(line));
    setOnBothCopies(u"QRinf1", u"QRinf1b", issueDateLine(line));
    setOnBothCopies(u"QRinf2", u"QRinf2b", {});
}

// The taxpayer copy's label takes the text and the bank copy's twin reads it back from there.
void TFVelp1::setOnBothCopies(QStringView copy1, QStringView copy2, QByteArrayView caption)
{
    dockit::report::ReportElement &first = bind(copy1);
    first.setCaption(caption);
    bind(copy2).setCaption(first.caption());
}

// The barcode goes straight to the two images; the clerk's clipboard is left alone.
// A number that is not an even count of digits gets no barcode at all.
void TFVelp1::drawBarcode(const dockit::Text &line)
{
    const QImage symbol =
        dockit::barcode::renderInterleaved2of5(dockit::field(line, kBarcodeNumber.start, kBarcodeNumber.width));
    bind(kBarcodeNumber.copy1).setPicture(symbol);
    bind(kBarcodeNumber.copy2).setPicture(symbol);
}

} // namespace feeguide
