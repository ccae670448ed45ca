#include "anistia/JoinedCashRequest.h"

namespace anistia {

namespace records = dockit::records;

namespace {

constexpr QStringView kLawLines[] = {u"QRLabel7", u"QRLabel28", u"QRLabel15", u"QRLabel22", u"QRLabel23"};
constexpr QStringView kSecondPageLawLines[] = {u"QRLabel10", u"QRLabel21", u"QRLabel14"};

// Line 1 of the request file: the number of the law the request cites.
constexpr int kCitedLawStart = 1;
constexpr int kCitedLawWidth = 4;

} // namespace

TFReq33::TFReq33(const RunContext &context, TFReq53A &secondPage)
    : RequestPage(QStringLiteral(":/anistia/JoinedCashRequest.xml"), context, secondPage, {.printsCertificate = false},
                  {u"QRLabel3", u"QRLabel19", u"QRLabel7", u"QRLabel28", u"QRLabel15", u"QRLabel22", u"QRLabel23"})
{
}

// Under law 7.116/2015 the title quotes the short law number of the control file and the
// request line the law number the host wrote on line 1.
void TFReq33::applyWording(const records::Text &firstLine)
{
    if (!records::equals(m_context.lawCode, u"14"))
        return;
    useWordingWith(QuickRep1, u"QRLabel3", u"Lei14", m_context.shortLawNumber);
    useWordingWith(QuickRep1, u"QRLabel19", u"Lei14", records::field(firstLine, kCitedLawStart, kCitedLawWidth));
    for (QStringView label : kLawLines)
        useWording(QuickRep1, label, u"Lei14");
    for (QStringView label : kSecondPageLawLines)
        m_secondPage.useWording(label, u"Lei14");
}

} // namespace anistia
