#include "anistia/JoinedInstalmentRequest.h"

namespace anistia {

namespace records = dockit::records;

namespace {

constexpr QStringView kLawLines[] = {u"QRLabel7", u"QRLabel27", u"QRLabel15", u"QRLabel22", u"QRLabel23"};

} // namespace

TFReq41::TFReq41(const RunContext &context, TFReq52 &secondPage)
    : RequestPage(QStringLiteral(":/anistia/JoinedInstalmentRequest.xml"), context, secondPage,
                  {.printsCertificate = false, .instalmentsLabel = u"Qrparc", .instalmentsWidth = 20},
                  {u"QRLabel3", u"QRLabel19", u"QRLabel7", u"QRLabel27", u"QRLabel15", u"QRLabel22", u"QRLabel23"})
{
}

// The template is worded for law 6.136/2011 (law code "12"), and so is the second page's
// closing paragraph under it. Under law 7.116/2015 the title and the request line quote the
// short law number of the control file.
void TFReq41::applyWording(const records::Text &)
{
    if (records::equals(m_context.lawCode, u"12")) {
        m_secondPage.useWording(u"QRLabel11", u"Lei12");
        m_secondPage.useWording(u"QRLabel2", u"Lei12");
    } else if (records::equals(m_context.lawCode, u"14")) {
        useWordingWith(QuickRep1, u"QRLabel3", u"Lei14", m_context.shortLawNumber);
        useWordingWith(QuickRep1, u"QRLabel19", u"Lei14", m_context.shortLawNumber);
        for (QStringView label : kLawLines)
            useWording(QuickRep1, label, u"Lei14");
        for (QStringView label : {u"QRLabel2", u"QRLabel10", u"QRLabel11"})
            m_secondPage.useWording(label, u"Lei14");
    }
}

} // namespace anistia
