#include "feeguide/FeePaymentDocument.h"

#include "dockit/records/Cp1252.h"

#include <array>

using namespace Qt::StringLiterals;

namespace feeguide {
namespace {

constexpr QStringView kFeeFile = u"c:\\VESTRAN\\Mirtoorvalenha.txt";

// The fields of a fee record (one whole line): first column, width, and the label of each
// copy. The bank copy shows what the taxpayer copy shows.
constexpr std::array<dockit::FieldColumns, 25> kFields{{
    {1, 91, 10, u"QRJuizo1", u"QRJuizo2"},                 // court
    {1, 116, 20, u"QRCOMARCA1", u"QRCOMARCA2"},            // judicial district
    {1, 146, 20, u"QRacao1", u"QRacao2"},                  // type of action
    {1, 33, 10, u"QRdata1", u"QRDATA2"},                   // due date
    {1, 500, 6, u"QROperador1", u"QROperador2"},           // operator
    {1, 256, 67, u"QReu1", u"QReu2"},                      // defendant
    {1, 186, 69, u"QRAutor1", u"QRAutor2"},                // plaintiff
    {1, 459, 16, u"QRProcadm1", u"QRProcadm2"},            // administrative process
    {1, 375, 69, u"QRdepos1", u"QRdepos2"},                // depositor
    {1, 445, 14, u"QRCNPJ1", u"QRCNPJ2"},                  // CPF or CNPJ
    {1, 1, 15, u"QRGuiah1", u"QRGuiah2"},                  // fee guide number
    {1, 349, 14, u"QRTot1", u"QRTot2"},                    // amount, as the total to pay
    {1, 13, 3, u"QRParc1", u"QRParc2"},                    // instalment: the guide number's last three
    {1, 63, 24, u"QRNosso1", u"QRNosso2"},                 // our number
    {1, 508, 10, u"QRDoc1", u"QRDoc2"},                    // document number
    {1, 349, 14, u"QRHonor1", u"QRhonor2"},                // amount, on the fees line
    {1, 349, 14, u"QRTotorvalenha1", u"QRTotorvalenha2"},  // amount, as the organisation's total
    {1, 43, 11, u"QRP1", u"QRP1B"},                        // digit group 1
    {1, 87, 1, u"QRD1", u"QRD1B"},                         // check digit 1
    {1, 54, 11, u"QRP2", u"QRP2B"},                        // digit group 2
    {1, 88, 1, u"QRD2", u"QRD2B"},                         // check digit 2
    {1, 65, 11, u"QRP3", u"QRP3B"},                        // digit group 3
    {1, 89, 1, u"QRD3", u"QRD3B"},                         // check digit 3
    {1, 76, 11, u"QRP4", u"QRP4B"},                        // digit group 4
    {1, 90, 1, u"QRD4", u"QRD4B"},                         // check digit 4
}};

// The barcode number, digits only: the four digit groups without their check digits.
constexpr dockit::FieldColumns kBarcodeNumber{1, 43, 44, u"QRImage3", u"QRImage5"};

// The process number takes columns 166-176 and prints as year "/" sequence "-" digit:
// year 166-169, sequence 171-176, and the digit from column 170, the one column of the
// field the year and the sequence leave, so each column of the field prints once.
dockit::records::Text processNumber(const dockit::records::Text &line)
{
    return dockit::records::field(line, 166, 4) + '/' + dockit::records::field(line, 171, 6) + '-' + dockit::records::field(line, 170, 1);
}

dockit::records::Text issueDateLine(const dockit::records::Text &line)
{
    return dockit::records::toCp1252(u"DATA DE EMISSÃO :  ") + dockit::records::field(line, 489, 10);
}

} // namespace

TFVelp1::TFVelp1()
    : dockit::ReportForm(u":/feeguide/FeePaymentDocument.xml"_s),
      m_fields(QuickRep1, kFields),
      m_barcode(QuickRep1, kBarcodeNumber),
      QRProc1(bind(u"QRProc1")),
      QRProc2(bind(u"QRProc2")),
      QRinf1(bind(u"QRinf1")),
      QRinf1b(bind(u"QRinf1b")),
      QRinf2(bind(u"QRinf2")),
      QRinf2b(bind(u"QRinf2b")),
      m_lines(QuickRep1)
{
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
    create([this] { FormCreate(); });
}

void TFVelp1::FormCreate()
{
    m_lines.assign(dockit::records::readLines(kFeeFile));
}

void TFVelp1::QuickRep1BeforePrint()
{
    m_lines.rewind();
}

void TFVelp1::QuickRep1NeedData(bool &moreData)
{
    const dockit::records::Text *line = m_lines.next(moreData);
    if (!line)
        return;
    m_fields.fill(*line);
    dockit::setOnBothCopies(QRProc1, &QRProc2, processNumber(*line));
    dockit::setOnBothCopies(QRinf1, &QRinf1b, issueDateLine(*line));
    dockit::setOnBothCopies(QRinf2, &QRinf2b, {});
    m_barcode.draw(*line);
}

} // namespace feeguide
