#include "dockit/PaymentDocument.h"

#include <array>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace dockit {

using namespace records;
namespace {

constexpr QStringView kPaymentFile = u"c:\\VESTRAN\\Velp.txt";
constexpr int kLinesPerRecord = 5;

// The fields of a payment record: payment line (1-5, 250 columns each), first column, width,
// and the label of each copy. The bank copy shows what the taxpayer copy shows.
constexpr std::array<FieldColumns, 45> kFields{{
    {1, 1, 46, u"QRfra1", u"QRfrA2"},          // header text, first line
    {1, 47, 46, u"QRfrb1", u"QRFRB2"},         // header text, second line
    {1, 93, 10, u"QRdata1", u"QRDATA2"},       // due date
    {2, 1, 67, u"QRNome1", u"QRNOME2"},        // name
    {2, 68, 18, u"QRCNPJ1", u"QRCNPJ2"},       // CNPJ/CPF
    {2, 86, 70, u"QRend1", u"QREND2"},         // full address
    {2, 156, 27, u"QRNosso1", u"QRnosso2"},    // bank reference number
    {2, 183, 34, u"QRmuni1", u"QRmuni2"},      // municipality
    {3, 1, 2, u"QRunuf1", u"QRunuf2"},         // state code
    {3, 3, 9, u"QRcepe1", u"QRcepe2"},         // postcode
    {3, 12, 14, u"QRCert1", u"QRCert2"},       // certificate number
    {3, 26, 65, u"QRinf1", u"QRinf1b"},        // information line 1
    {3, 91, 65, u"QRinf2", u"QRinf2b"},        // information line 2
    {3, 156, 65, u"QRInf3", u"QRinf3b"},       // information line 3
    {3, 221, 30, u"QRLBCert1", u"QRLBCert2"},  // heading of box 10
    {4, 1, 15, u"QRGuiah1", u"QRguiah2"},      // fee guide number
    {4, 16, 5, u"QRParc1", u"QRParc2"},        // instalment
    {4, 21, 14, u"QRTot1", u"QRTot2"},         // total to pay
    {4, 35, 11, u"QRDoc1", u"QRDoc2"},         // document number
    {4, 46, 14, u"QRPrinc1", u"QRPrinc2"},     // principal
    {4, 60, 14, u"QRMulta1", u"QRMulta2"},     // fine
    {4, 74, 14, u"QRMora1", u"QRMora2"},       // arrears interest
    {4, 88, 14, u"QRSubtot1", u"QRSubtot2"},   // fiscal subtotal
    {4, 102, 14, u"QRHonor1", u"QRhonor2"},    // fees
    {4, 116, 14, u"QRTxServ1", u"QRTxServ2"},  // state services fee
    {4, 130, 14, u"QRTotorvalenha1", u"QRTotorvalenha2"}, // organisation total
    {4, 144, 14, u"QRCite1", u"QRCite2"},      // citation by mail
    {4, 172, 14, u"QREscriva1", u"QREscriva2"}, // clerks' acts
    {4, 186, 14, u"QRDist1", u"QRDist2"},      // distributors' acts
    {4, 200, 14, u"QRAcre1", u"QRAcre2"},      // 20 % surcharge
    {4, 214, 14, u"QRTaxajudi1", u"QRTaxajudi2"}, // court fee
    {4, 228, 9, u"QRTaxaparc1", u"QRTaxaparc2"}, // court-fee instalment fraction
    {5, 1, 14, u"QRBeltrax1", u"QRBeltrax2"},  // lawyers' assistance fund
    {5, 15, 14, u"QRMoskel1", u"QRMoskel2"},   // organisation's special fund
    {5, 29, 14, u"QRTarviq1", u"QRTarviq2"},   // public defenders' fund
    {5, 43, 14, u"QRPerc1", u"QRPerc2"},       // 2 % distributor
    {5, 57, 14, u"QRTottj1", u"QRTottj2"},     // court total
    {5, 71, 11, u"QRP1", u"QRP1B"},            // code group 1
    {5, 115, 1, u"QRD1", u"QRD1B"},            // check digit of group 1
    {5, 82, 11, u"QRP2", u"QRP2B"},            // code group 2
    {5, 116, 1, u"QRD2", u"QRD2B"},            // check digit of group 2
    {5, 93, 11, u"QRP3", u"QRP3B"},            // code group 3
    {5, 117, 1, u"QRD3", u"QRD3B"},            // check digit of group 3
    {5, 104, 11, u"QRP4", u"QRP4B"},           // code group 4
    {5, 118, 1, u"QRD4", u"QRD4B"},            // check digit of group 4
}};

// The barcode number: payment line 5, columns 71-114, digits only; the check digits of the
// digit line are not part of it.
constexpr FieldColumns kBarcodeNumber{5, 71, 44, u"QRImage3", u"QRImage5"};

// Captions shown only while their amount on payment line 4 is not blank.
struct HidingRule
{
    int start; // payment line 4, 14 columns
    std::initializer_list<QStringView> captions;
};

const std::array<HidingRule, 6> kHidingRules{{
    {46, {u"QRLabel24", u"QRLabel156"}},  // "Principal"
    {60, {u"QRLabel26", u"QRLabel157"}},  // "Multa"
    {74, {u"QRLabel3", u"QRLabel158"}},   // "Mora"
    {88, {u"QRLabel5", u"QRLabel159"}},   // "SUBTOTAL FISCAL "
    {102, {u"QRTh1", u"QRTh2"}},          // fees
    {116, {u"QRTservl1", u"QRTservl2"}},  // "Taxa de Serviços Estaduais"
}};

// The court-fee group, shown only while the citation by mail (line 4, 144-157) is not blank.
constexpr int kCitationStart = 144;
constexpr std::array<QStringView, 26> kCourtFeeGroup{
    u"QRLabel191", u"QRLabel192", u"QRCitl1", u"QRCitl2", u"QREscrival1", u"QREscrival2",
    u"QRDistl1", u"QRDistl2", u"QRAcrescl1", u"QRAcrescl2", u"QRTaxajudil1", u"QRTaxajudil2",
    u"QRBeltraxl1", u"QRBeltraxl2", u"QRMoskell1", u"QRMoskell2", u"QRTarviql1", u"QRTarviql2",
    u"QRTotjl1", u"QRTotjl2", u"QRLabel10", u"QRLabel17", u"QRPerc1", u"QRPerc2",
    u"QRTaxaparc1", u"QRTaxaparc2"};

constexpr int kAmountWidth = 14;

Text paymentField(const LineGroup &record, int line, int start, int width)
{
    return field(record.at(line - 1), start, width);
}

} // namespace

TFVelp::TFVelp(Surcharge surcharge)
    : ReportForm(u":/dockit/PaymentDocument.xml"_s),
      m_fields(QuickRep1, kFields),
      m_barcode(QuickRep1, kBarcodeNumber),
      m_records(QuickRep1)
{
    // Every name the handlers use is bound now: a template without one fails here.
    for (const HidingRule &rule : kHidingRules) {
        Labels &captions = m_hiddenCaptions.emplace_back();
        for (const QStringView name : rule.captions)
            captions.push_back(&bind(name));
    }
    for (const QStringView name : kCourtFeeGroup)
        m_courtFeeGroup.push_back(&bind(name));
    if (surcharge == Surcharge::Unaccented) {
        for (const QStringView name : {u"QRAcrescl1", u"QRAcrescl2"}) {
            report::ReportElement &caption = bind(name);
            caption.setCaption(caption.design().unaccentedCaption);
        }
    }

    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
    create([this] { FormCreate(); });
}

void TFVelp::FormCreate()
{
    m_records.assign(groupLines(readLines(kPaymentFile), kLinesPerRecord));
}

void TFVelp::QuickRep1BeforePrint()
{
    m_records.rewind();
}

void TFVelp::QuickRep1NeedData(bool &moreData)
{
    if (const LineGroup *record = m_records.next(moreData)) {
        m_fields.fill(*record);
        showCaptionsOf(*record);
        m_barcode.draw(*record);
    }
}

// Each record shows its captions by its own fields alone: a caption hidden for one record
// shows again on the next record whose amount is not blank.
void TFVelp::showCaptionsOf(const LineGroup &record)
{
    const auto hasAmount = [&](int start) {
        return !isBlank(paymentField(record, 4, start, kAmountWidth), kAmountWidth);
    };
    for (std::size_t i = 0; i < kHidingRules.size(); ++i) {
        const bool shown = hasAmount(kHidingRules[i].start);
        for (report::ReportElement *caption : m_hiddenCaptions[i])
            caption->setEnabled(shown);
    }
    const bool courtFees = hasAmount(kCitationStart);
    for (report::ReportElement *label : m_courtFeeGroup)
        label->setEnabled(courtFees);
}

} // namespace dockit
