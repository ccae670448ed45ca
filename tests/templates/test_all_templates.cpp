// Every template of every program loads, and every form binds the names its code uses.
#include "support/Fixtures.h"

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
#include "dockit/report/Template.h"
#include "feeguide/CollectionsReport.h"
#include "feeguide/GuideStatement.h"
#include "feeguide/FeePaymentDocument.h"
#include "parcelam/AmicableRequest1744.h"
#include "parcelam/AmicableRequest2705.h"
#include "parcelam/BalanceStatement.h"
#include "parcelam/JudicialRequest1744.h"
#include "parcelam/JudicialRequest2705.h"
#include "parcelam/Petitions.h"
#include "parcelam/Statement.h"
#include "projsheet/CalculationSheet.h"
#include "regsearch/NameSearchListing.h"
#include "regsearch/HistoryListing.h"
#include "regsearch/VehicleListing.h"
#include "regsearch/GenericListing.h"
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

#include <QDirIterator>
#include <QRegularExpression>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace dockit::testing;
using namespace Qt::StringLiterals;

namespace {

// The print queue, the PDF, the preview window and the proposed file name read the job's title:
// a document's name the clerk knows, never the name of its form's class.
TEST(AllTemplates, EveryDocumentIsTitledWithItsName)
{
    // Matches a title that looks like a class name: T, a capital, then word characters only.
    // "TFVelp" matches. "Payment Document" does not, because it has a space. The pattern is
    // static, so it is compiled once for all templates.
    static const QRegularExpression className(u"^T[A-Z]\\w*$"_s);
    // Each program's templates sit under their own resource prefix, and only the prefixes listed
    // here are scanned.
    for (const QString &program : {u"dockit"_s, u"lumpsum"_s, u"projsheet"_s, u"depositpay"_s, u"regsearch"_s, u"feeguide"_s, u"parcelam"_s, u"anistia"_s, u"specialplan"_s}) {
        // Subdirectories takes in XML files at any depth below the prefix, and QDir::Files skips
        // the folders themselves.
        QDirIterator it(u":/"_s + program, {u"*.xml"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // If loading throws, the exception ends this test. LoadWithoutError is the test that
            // reports loading failures file by file.
            const auto design = dockit::report::loadTemplate(path);
            // The message carries both the path and the offending title, so a failure points
            // straight at the template to edit.
            EXPECT_FALSE(className.match(design->title).hasMatch()) << path.toStdString() << ": " << design->title.toStdString();
        }
    }
}

// Loads every XML template found, then checks a fixed list of paths that must be among them. Both
// a broken file and a missing file therefore fail.
TEST(AllTemplates, LoadWithoutError)
{
    // Records every path the scan reached, whether or not it loaded, for the presence check below.
    QStringList loaded;
    for (const QString &program : {u"dockit"_s, u"lumpsum"_s, u"projsheet"_s, u"depositpay"_s, u"regsearch"_s, u"feeguide"_s, u"parcelam"_s, u"anistia"_s, u"specialplan"_s}) {
        QDirIterator it(u":/"_s + program, {u"*.xml"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // EXPECT_NO_THROW lets the loop continue after a failure, so a single run lists every
            // template that throws.
            EXPECT_NO_THROW(dockit::report::loadTemplate(path)) << path.toStdString();
            loaded << path;
        }
    }
    // Without this list, a template renamed, moved out of its prefix or dropped from the resources
    // would simply go unscanned and the loop above would still pass. Files that load but are not
    // listed here also pass, so a new template only needs adding here to be guarded against
    // removal.
    for (const QString &expected : {u":/dockit/PaymentDocument.xml"_s, u":/projsheet/CalculationSheet.xml"_s, u":/depositpay/ReleaseDocument.xml"_s,
                                    u":/regsearch/NameSearchListing.xml"_s, u":/feeguide/FeePaymentDocument.xml"_s, u":/feeguide/CollectionsReport.xml"_s,
                                    u":/parcelam/AmicableRequest1744.xml"_s, u":/parcelam/JudicialRequest1744.xml"_s,
                                    u":/parcelam/BalanceStatement.xml"_s, u":/parcelam/InstalmentStatement.xml"_s,
                                    u":/parcelam/DebtStatement.xml"_s, u":/parcelam/SuspensionPetition.xml"_s,
                                    u":/parcelam/ContinuationPetition.xml"_s, u":/parcelam/ExtinctionPetition.xml"_s,
                                    u":/anistia/InstalmentRequest.xml"_s, u":/anistia/InstalmentRequestSecondPage.xml"_s,
                                    u":/specialplan/Request6490.xml"_s, u":/specialplan/Request6490Second.xml"_s,
                                    u":/specialplan/Request4246.xml"_s, u":/specialplan/Request4246Second.xml"_s,
                                    u":/specialplan/Request2705.xml"_s, u":/specialplan/Request2705Second.xml"_s,
                                    u":/specialplan/Request123.xml"_s, u":/specialplan/Request123Second.xml"_s,
                                    u":/parcelam/AmicableRequest2705.xml"_s, u":/parcelam/AmicableRequest2705Second.xml"_s,
                                    u":/parcelam/JudicialRequest2705.xml"_s, u":/parcelam/JudicialRequest2705Second.xml"_s,
                                    u":/specialplan/AppearanceLetter.xml"_s, u":/specialplan/ResponsibilityTerm.xml"_s,
                                    u":/specialplan/GuaranteeProposal.xml"_s, u":/parcelam/AppearanceLetter.xml"_s,
                                    u":/parcelam/ResponsibilityTerm.xml"_s, u":/parcelam/GuaranteeOffer.xml"_s,
                                    u":/anistia/CashRequest.xml"_s, u":/anistia/CashRequestSecondPage.xml"_s,
                                    u":/anistia/AgreementCashRequest.xml"_s, u":/anistia/AgreementCashRequestSecondPage.xml"_s,
                                    u":/anistia/AgreementInstalmentRequest.xml"_s,
                                    u":/anistia/AgreementInstalmentRequestSecondPage.xml"_s,
                                    u":/anistia/JoinedCashRequest.xml"_s, u":/anistia/JoinedInstalmentRequest.xml"_s,
                                    u":/anistia/AgreementJoinedInstalmentRequest.xml"_s,
                                    u":/anistia/PaidAtOnceRequest2010.xml"_s, u":/anistia/InstalmentRequest2010.xml"_s,
                                    u":/anistia/JoinedPaidAtOnceRequest2010.xml"_s, u":/anistia/JoinedInstalmentRequest2010.xml"_s,
                                    u":/anistia/Request2010SecondPage.xml"_s, u":/anistia/CourtOrderCompensationRequest2010.xml"_s,
                                    u":/anistia/CourtOrderCompensationRequest2010SecondPage.xml"_s,
                                    u":/anistia/CourtOrderCompensationRequest2011.xml"_s,
                                    u":/anistia/CourtOrderCompensationRequest2011SecondPage.xml"_s,
                                    u":/anistia/CreditBalanceCompensationRequest.xml"_s,
                                    u":/anistia/CreditBalanceCompensationRequestSecondPage.xml"_s,
                                    u":/anistia/AmnestyStatement.xml"_s, u":/anistia/JoinedCertificatesStatement.xml"_s,
                                    u":/anistia/CourtOrderStatementLaw11.xml"_s, u":/anistia/CourtOrderStatementLaw12.xml"_s,
                                    u":/anistia/SuspensionPetition.xml"_s, u":/anistia/ContinuationPetition.xml"_s,
                                    u":/anistia/ResponsibilityTerm.xml"_s, u":/anistia/AcknowledgementTerm.xml"_s,
                                    u":/specialplan/BalanceStatement.xml"_s, u":/specialplan/PlanSummary.xml"_s,
                                    u":/specialplan/InstalmentStatement.xml"_s, u":/specialplan/SuspensionPetition.xml"_s,
                                    u":/specialplan/ContinuationPetition.xml"_s})
        EXPECT_TRUE(loaded.contains(expected)) << expected.toStdString();
}

// One form to construct under test. create builds the form together with any companion pages it
// needs. It returns a QObject so that deleting the result also deletes the children parented to
// it.
struct FormCase
{
    const char *name;
    std::function<std::unique_ptr<QObject>()> create;
    // Lets Google Test print a case by its name rather than its raw bytes in failure output.
    friend void PrintTo(const FormCase &c, std::ostream *os) { *os << c.name; }
};

template <typename Form>
FormCase form(const char *name)
{
    // Serves forms with a default constructor. Each call of create builds a fresh form. Forms that
    // need arguments or a companion page get their own factories below.
    return FormCase{name, [] { return std::unique_ptr<QObject>(new Form); }};
}

// A request page is created with its second page, which lives as long as it does.
FormCase instalmentRequest()
{
    return FormCase{"TFReq22", [] {
                        // The second page must exist before the request, because it is passed to
                        // the request's constructor.
                        auto *secondPage = new anistia::TFReq52;
                        auto request = std::make_unique<anistia::TFReq22>(anistia::RunContext{}, *secondPage);
                        // Parenting hands the second page to Qt ownership, so destroying the
                        // returned request destroys the page with it and not before.
                        secondPage->setParent(request.get());
                        return std::unique_ptr<QObject>(std::move(request));
                    }};
}

// An anistia request page, created with the second page it fills.
template <typename Page, typename Second>
FormCase anistiaRequest(const char *name)
{
    // Same construction as instalmentRequest, for any anistia page pair whose first page takes a
    // RunContext and its second page.
    return FormCase{name, [] {
                        auto *secondPage = new Second;
                        auto request = std::make_unique<Page>(anistia::RunContext{}, *secondPage);
                        secondPage->setParent(request.get());
                        return std::unique_ptr<QObject>(std::move(request));
                    }};
}

// A request's first page binds its own names and its second page's.
template <typename First, typename Second>
FormCase requestPages(const char *name)
{
    return FormCase{name, [] {
                        // The second page stays in a unique_ptr until the first page exists, so it
                        // is freed if First's constructor throws. release passes ownership to the
                        // Qt parent only once that parent has been built.
                        auto second = std::make_unique<Second>();
                        auto first = std::make_unique<First>(*second);
                        second.release()->setParent(first.get());
                        return std::unique_ptr<QObject>(std::move(first));
                    }};
}

// A second page made from its first page binds its own names.
template <typename First, typename Second>
FormCase secondPageOf(const char *name)
{
    // The case is named after the second page, but the first page is the one returned. The second
    // page becomes its child, so both are destroyed together.
    return FormCase{name, [] {
                        auto first = std::make_unique<First>();
                        (new Second(*first))->setParent(first.get());
                        return std::unique_ptr<QObject>(std::move(first));
                    }};
}

// Each FormCase becomes one test instance, run with its own HostFolder and BoxRecorder.
class EveryForm : public ::testing::TestWithParam<FormCase>
{
};

// With no host files at all, the only box a form may show is the missing file's.
TEST_P(EveryForm, BindsEveryNameItsCodeUses)
{
    // Both are declared before the form is created, so they are already in place while its
    // constructor runs.
    HostFolder host;
    BoxRecorder boxes;
    // The returned unique_ptr is a temporary. The form, and every page parented to it, is
    // therefore destroyed within this statement, before the recorded boxes are checked.
    EXPECT_NO_THROW(GetParam().create());
    // Each recorded text must be the missing-file message. A form that shows no box passes, and so
    // does one that shows that message more than once.
    for (const QString &text : boxes.texts())
        EXPECT_EQ(text, u"File not found."_s);
}

// The last argument turns each case's name into its test name. Google Test needs these names to be
// unique and made only of letters, digits and underscores. That is why classes sharing a name
// across programs carry a prefix such as regsearch_TForm2.
INSTANTIATE_TEST_SUITE_P(
    Forms, EveryForm,
    ::testing::Values(form<dockit::TFVelp>("TFVelp"), form<projsheet::TFCALCFUTURO>("TFCALCFUTURO"),
                      form<depositpay::TForm10>("TForm10"), form<regsearch::TForm2>("regsearch_TForm2"),
                      form<regsearch::TForm3>("regsearch_TForm3"), form<regsearch::TForm4>("regsearch_TForm4"),
                      form<regsearch::TForm5A>("regsearch_TForm5A"), form<feeguide::TFVelp1>("TFVelp1"),
                      form<feeguide::TForm3>("feeguide_TForm3"), form<feeguide::TFarrec1>("TFarrec1"),
                      form<parcelam::TForm3>("parcelam_TForm3"), form<parcelam::TForm5>("parcelam_TForm5"),
                      form<parcelam::TForm4>("parcelam_TForm4"), form<parcelam::TFDemparc>("parcelam_TFDemparc"),
                      form<parcelam::TForm8>("parcelam_TForm8"), form<parcelam::TForm6>("parcelam_TForm6"),
                      FormCase{"parcelam_TForm7", [] { return std::unique_ptr<QObject>(new parcelam::TForm7("X")); }},
                      form<parcelam::TFPeticao>("parcelam_TFPeticao"),
                      form<anistia::TFReq52>("TFReq52"), instalmentRequest(),
                      form<specialplan::TForm9>("specialplan_TForm9"),
                      requestPages<specialplan::TForm3, specialplan::TForm9>("specialplan_TForm3"),
                      form<specialplan::TFPed24246>("specialplan_TFPed24246"),
                      requestPages<specialplan::TFPed14246, specialplan::TFPed24246>("specialplan_TFPed14246"),
                      form<specialplan::TFParcEsp2>("specialplan_TFParcEsp2"),
                      requestPages<specialplan::TFParcEsp1, specialplan::TFParcEsp2>("specialplan_TFParcEsp1"),
                      form<specialplan::TFPed2123>("specialplan_TFPed2123"),
                      FormCase{"specialplan_TFPed1123", [] {
                                   // TFPed1123 takes an extra argument besides its second page, so
                                   // it cannot use requestPages. The ownership steps are otherwise
                                   // the same.
                                   auto second = std::make_unique<specialplan::TFPed2123>();
                                   auto first = std::make_unique<specialplan::TFPed1123>(*second, "U");
                                   second.release()->setParent(first.get());
                                   return std::unique_ptr<QObject>(std::move(first));
                               }},
                      form<parcelam::TForm9>("parcelam_TForm9"),
                      secondPageOf<parcelam::TForm9, parcelam::TForm9a>("parcelam_TForm9a"),
                      form<parcelam::TForm13>("parcelam_TForm13"),
                      secondPageOf<parcelam::TForm13, parcelam::TForm13a>("parcelam_TForm13a"),
                      form<specialplan::TForm12>("specialplan_TForm12"),
                      form<specialplan::TFTerm2075e>("specialplan_TFTerm2075e"),
                      form<specialplan::TFGarantia>("specialplan_TFGarantia"),
                      form<parcelam::TForm12>("parcelam_TForm12"), form<parcelam::TFTerm123>("parcelam_TFTerm123"),
                      form<parcelam::TFGarantia1>("parcelam_TFGarantia1"),
                      form<anistia::TFReq51>("TFReq51"), anistiaRequest<anistia::TFReq11, anistia::TFReq51>("TFReq11"),
                      form<anistia::TFReq53A>("TFReq53A"), anistiaRequest<anistia::TFReq13, anistia::TFReq53A>("TFReq13"),
                      form<anistia::TFReq53>("TFReq53"), anistiaRequest<anistia::TFReq23, anistia::TFReq53>("TFReq23"),
                      anistiaRequest<anistia::TFReq33, anistia::TFReq53A>("TFReq33"),
                      anistiaRequest<anistia::TFReq41, anistia::TFReq52>("TFReq41"),
                      anistiaRequest<anistia::TFReq43, anistia::TFReq53>("TFReq43"),
                      form<anistia::TFReq5>("TFReq5"), anistiaRequest<anistia::TFReq1, anistia::TFReq5>("TFReq1"),
                      anistiaRequest<anistia::TFReq2, anistia::TFReq5>("TFReq2"),
                      anistiaRequest<anistia::TFReq3, anistia::TFReq5>("TFReq3"),
                      anistiaRequest<anistia::TFReq4, anistia::TFReq5>("TFReq4"), form<anistia::TFReq7>("TFReq7"),
                      anistiaRequest<anistia::TFreq6, anistia::TFReq7>("TFreq6"), form<anistia::TFReq7a>("TFReq7a"),
                      anistiaRequest<anistia::TFreq6a, anistia::TFReq7a>("TFreq6a"), form<anistia::TFReq7b>("TFReq7b"),
                      anistiaRequest<anistia::TFreq6b, anistia::TFReq7b>("TFreq6b"),
                      form<anistia::TFDemparc>("anistia_TFDemparc"),
                      FormCase{"anistia_TFDemani", [] { return std::unique_ptr<QObject>(new anistia::TFDemani(nullptr)); }},
                      form<anistia::TFDEMPREC>("anistia_TFDEMPREC"), form<anistia::TFDEMPREC1>("anistia_TFDEMPREC1"),
                      form<anistia::TForm6>("anistia_TForm6"), form<anistia::TForm7>("anistia_TForm7"),
                      form<anistia::TFRecon>("anistia_TFRecon"), form<anistia::TFCiencia>("anistia_TFCiencia"),
                      form<specialplan::TFsaldo>("specialplan_TFsaldo"), form<specialplan::TFResumo>("specialplan_TFResumo"),
                      FormCase{"specialplan_TFDemparc", [] {
                                   // The statement is built from a summary page rather than a
                                   // second page. Ownership follows requestPages: the summary
                                   // stays in a unique_ptr until the statement exists, then
                                   // becomes its child.
                                   auto summary = std::make_unique<specialplan::TFResumo>();
                                   auto statement = std::make_unique<specialplan::TFDemparc>(*summary);
                                   summary.release()->setParent(statement.get());
                                   return std::unique_ptr<QObject>(std::move(statement));
                               }},
                      form<specialplan::TForm6>("specialplan_TForm6"), form<specialplan::TForm7>("specialplan_TForm7")),
    [](const ::testing::TestParamInfo<FormCase> &info) { return std::string(info.param.name); });

} // namespace
