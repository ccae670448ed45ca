#include "anistia/CompensationRequests.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace anistia {

namespace records = dockit::records;

namespace {

// The lines worded for one credit or one certificate instead of several; each has a disabled
// twin in the template, named after it with "Singular" appended.
constexpr QStringView kSingular = u"Singular";
constexpr std::initializer_list<QStringView> kOneCourtOrderLines = {u"L1",  u"L2",  u"L4",  u"L14",
                                                                    u"L31", u"L43", u"L44", u"L52"};
constexpr std::initializer_list<QStringView> kOneCourtOrderLines2011 = {u"L1",  u"L2",  u"L4",  u"L14", u"L15",
                                                                        u"L44", u"L52", u"L60", u"L61", u"L65"};
constexpr std::initializer_list<QStringView> kOneCertificateLines = {u"L1", u"L2"};

// The second page of the request under law 5.647/2010 speaks of one credit in this line too.
constexpr QStringView kOneCourtOrderSecondLine = u"L62";

// A request for one certificate and one court-order credit, paid at once or in instalments.
constexpr QStringView kOneCourtOrderTypes[] = {u"5", u"6"};
// A request for one certificate that is not joined to others, paid at once or in instalments.
constexpr QStringView kOneCertificateTypes[] = {u"F", u"G"};

bool isOneOf(const records::Text &certificateType, std::span<const QStringView> codes)
{
    return std::ranges::any_of(codes, [&](QStringView code) { return records::equals(certificateType, code); });
}

void useSingular(dockit::report::Report &report, std::initializer_list<QStringView> lines)
{
    for (QStringView line : lines)
        useWording(report, line, kSingular);
}

// The party block shows a CPF for an individual and keeps its inscription caption.
constexpr RequestReading kCompensationReading = {
    .individual = RequestReading::Individual::CpfKeepingInscriptionCaption,
    .printsCertificate = false,
};

} // namespace

TFReq7::TFReq7()
    : SecondPage(QStringLiteral(":/anistia/CourtOrderCompensationRequest2010SecondPage.xml"), {kOneCourtOrderSecondLine})
{
}

TFreq6::TFreq6(const RunContext &context, TFReq7 &secondPage)
    : RequestPage(QStringLiteral(":/anistia/CourtOrderCompensationRequest2010.xml"), context, secondPage,
                  kCompensationReading, kOneCourtOrderLines)
{
}

void TFreq6::applyWordingBeforeReading()
{
    if (!isOneOf(m_context.certificateType, kOneCourtOrderTypes))
        return;
    useSingular(QuickRep1, kOneCourtOrderLines);
    m_secondPage.useWording(kOneCourtOrderSecondLine, kSingular);
}

TFReq7a::TFReq7a() : SecondPage(QStringLiteral(":/anistia/CourtOrderCompensationRequest2011SecondPage.xml"), {})
{
}

TFreq6a::TFreq6a(const RunContext &context, TFReq7a &secondPage)
    : RequestPage(QStringLiteral(":/anistia/CourtOrderCompensationRequest2011.xml"), context, secondPage,
                  kCompensationReading, kOneCourtOrderLines2011)
{
}

void TFreq6a::applyWordingBeforeReading()
{
    if (isOneOf(m_context.certificateType, kOneCourtOrderTypes))
        useSingular(QuickRep1, kOneCourtOrderLines2011);
}

TFReq7b::TFReq7b() : SecondPage(QStringLiteral(":/anistia/CreditBalanceCompensationRequestSecondPage.xml"), {})
{
}

TFreq6b::TFreq6b(const RunContext &context, TFReq7b &secondPage)
    : RequestPage(QStringLiteral(":/anistia/CreditBalanceCompensationRequest.xml"), context, secondPage,
                  kCompensationReading, kOneCertificateLines)
{
}

void TFreq6b::applyWordingBeforeReading()
{
    if (isOneOf(m_context.certificateType, kOneCertificateTypes))
        useSingular(QuickRep1, kOneCertificateLines);
}

} // namespace anistia
