#include "feeguide/CollectionsReport.h"

#include "dockit/ReportForm.h"
#include "dockit/platform/Application.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace feeguide {
namespace {

constexpr QStringView kCollectionsFile = u"C:\\VESTRAN\\MIRTOARR.TXT";

// MIRTOARR.TXT, one row per line: guide number or marker 1-8, origin 9, quota 10-12,
// bank 13-16, amount paid 17-29, collection date 30-37 and deposit date 38-45 (YYYYMMDD),
// complement 46-70.
//
// The row text is drawn in a fixed-pitch font: the spaces set each field under its heading.
// The host's total and count rows put their word where the guide number goes and shift the
// fields after it.
dockit::Text rowText(const dockit::Text &line)
{
    const dockit::Text marker = dockit::field(line, 1, 8);
    const dockit::Text origin = dockit::field(line, 9, 1);
    const dockit::Text quota = dockit::field(line, 10, 3);
    const dockit::Text bank = dockit::field(line, 13, 4);
    const dockit::Text amount = dockit::field(line, 17, 13);
    if (dockit::equals(marker, u"88888888"))
        return "   TOTAL           " + origin + "       " + quota + "         " + bank + "        " + amount;
    if (dockit::equals(marker, u"99999999"))
        return "   GUIAS                  " + origin + "       " + quota + "         " + bank + "         " + amount;
    return "   " + marker + "        " + origin + "       " + quota + "         " + bank + "       " + amount + ' '
           + dockit::field(line, 46, 25);
}

// A YYYYMMDD field starting at that column, as DD/MM/YYYY.
dockit::Text headingDate(const dockit::Text &line, int start)
{
    const dockit::Text year = dockit::field(line, start, 4);
    const dockit::Text month = dockit::field(line, start + 4, 2);
    const dockit::Text day = dockit::field(line, start + 6, 2);
    return dockit::bound(day + '/' + month + '/' + year, 10);
}

} // namespace

TFarrec1::TFarrec1()
    : QObject(QCoreApplication::instance()),
      RLReport1(dockit::sharedTemplate(u":/feeguide/CollectionsReport.xml"_s)),
      DiaArrec(RLReport1.element(u"DiaArrec")),
      DiaDep(RLReport1.element(u"DiaDep")),
      Det(RLReport1.element(u"Det")),
      m_lines(RLReport1)
{
    RLReport1.BeforePrint = [this] { RLReport1BeforePrint(); };
    RLReport1.OnNeedData = [this](bool &moreData) { RLReport1NeedData(moreData); };
    dockit::platform::Application::guarded([this] { FormCreate(); });
}

void TFarrec1::FormCreate()
{
    m_lines.assign(dockit::readLines(kCollectionsFile));
}

void TFarrec1::RLReport1BeforePrint()
{
    m_lines.rewind();
}

void TFarrec1::RLReport1NeedData(bool &moreData)
{
    const dockit::Text *line = m_lines.next(moreData);
    if (!line)
        return;
    if (++m_handedOver == 1) {
        DiaArrec.setCaption(headingDate(*line, 30));
        DiaDep.setCaption(headingDate(*line, 38));
    }
    Det.setCaption(rowText(*line));
}

} // namespace feeguide
