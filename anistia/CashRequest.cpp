#include "anistia/CashRequest.h"

namespace anistia {

namespace records = dockit::records;

namespace {

// The lines that cite the law, its decree and its resolution, on the page and on its second page.
constexpr QStringView kLawLines[] = {u"QRLabel19", u"QRLabel7", u"QRLabel15", u"QRLabel22", u"QRLabel23"};
constexpr QStringView kSecondPageLawLines[] = {u"QRLabel10", u"QRLabel21"};

} // namespace

TFReq51::TFReq51() : SecondPage(QStringLiteral(":/anistia/CashRequestSecondPage.xml"), {u"QRLabel10", u"QRLabel21"})
{
}

TFReq11::TFReq11(const RunContext &context, TFReq51 &secondPage)
    : RequestPage(QStringLiteral(":/anistia/CashRequest.xml"), context, secondPage, {.cicEmptiesTaxNumber = true},
                  {u"QRLabel3", u"QRLabel19", u"QRLabel7", u"QRLabel15", u"QRLabel22", u"QRLabel23"})
{
}

// The template is worded for law 6.136/2011 (law code "12"). Under law 7.116/2015 the title
// quotes the short law number of the control file.
void TFReq11::applyWording(const records::Text &)
{
    QStringView variant;
    if (records::equals(m_context.lawCode, u"14")) {
        variant = u"Lei14";
        useWordingWith(QuickRep1, u"QRLabel3", variant, m_context.shortLawNumber);
    } else if (records::equals(m_context.lawCode, u"15")) {
        variant = u"Lei15";
        useWording(QuickRep1, u"QRLabel3", variant);
    } else {
        return;
    }
    for (QStringView label : kLawLines)
        useWording(QuickRep1, label, variant);
    for (QStringView label : kSecondPageLawLines)
        m_secondPage.useWording(label, variant);
}

} // namespace anistia
