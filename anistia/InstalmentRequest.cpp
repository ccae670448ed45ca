#include "anistia/InstalmentRequest.h"

namespace anistia {

namespace records = dockit::records;

namespace {

// The lines that cite the law, its decree and its resolution.
constexpr QStringView kLawLines[] = {u"QRLabel3", u"QRLabel19", u"QRLabel7", u"QRLabel39",
                                     u"QRLabel15", u"QRLabel22", u"QRLabel23"};
// The lines that speak of one certificate, worded for joined certificates instead.
constexpr QStringView kJoinedLines[] = {u"QRtipoparc", u"QRLabel11", u"QRcertvc"};

} // namespace

TFReq52::TFReq52()
    : SecondPage(QStringLiteral(":/anistia/InstalmentRequestSecondPage.xml"), {u"QRLabel2", u"QRLabel10", u"QRLabel11"})
{
}

TFReq22::TFReq22(const RunContext &context, TFReq52 &secondPage)
    : RequestPage(QStringLiteral(":/anistia/InstalmentRequest.xml"), context, secondPage,
                  {.instalmentsLabel = u"QRParc"},
                  {u"QRLabel3", u"QRLabel19", u"QRLabel7", u"QRLabel39", u"QRLabel15", u"QRLabel22", u"QRLabel23",
                   u"QRtipoparc", u"QRLabel11", u"QRcertvc", u"Qrtpc"})
{
}

// The template is worded for law 6.136/2011 (law code "12"); the second page's closing
// paragraph cites that law's decree and resolution too.
void TFReq22::applyWording(const records::Text &)
{
    const records::Text &law = m_context.lawCode;
    if (records::equals(law, u"12")) {
        m_secondPage.useWording(u"QRLabel11", u"Lei12");
        m_secondPage.useWording(u"QRLabel2", u"Lei12");
    } else if (records::equals(law, u"14")) {
        for (QStringView label : kLawLines)
            useWording(QuickRep1, label, u"Lei14");
        for (QStringView label : {u"QRLabel10", u"QRLabel11", u"QRLabel2"})
            m_secondPage.useWording(label, u"Lei14");
    } else if (records::equals(law, u"15")) {
        for (QStringView label : kLawLines)
            useWording(QuickRep1, label, u"Lei15");
        if (!records::equals(m_context.certificateType, u"2")) {
            for (QStringView label : kJoinedLines)
                useWording(QuickRep1, label, u"Reunidas");
            QuickRep1.element(u"QRCert").setEnabled(false);
            QuickRep1.element(u"Qrtpc").setEnabled(false);
        }
    }
}

} // namespace anistia
