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
dockit::records::Text rowText(const dockit::records::Text &line)
{
    const dockit::records::Text marker = dockit::records::field(line, 1, 8);
    const dockit::records::Text origin = dockit::records::field(line, 9, 1);
    const dockit::records::Text quota = dockit::records::field(line, 10, 3);
    const dockit::records::Text bank = dockit::records::field(line, 13, 4);
    const dockit::records::Text amount = dockit::records::field(line, 17, 13);
    if (dockit::records::equals(marker, u"88888888"))
        return "   TOTAL           " + origin + "       " + quota + "         " + bank + "        " + amount;
    if (dockit::records::equals(marker, u"99999999"))
        return "   GUIAS                  " + origin + "       " + quota + "         " + bank + "         " + amount;
    return "   " + marker + "        " + origin + "       " + quota + "         " + bank + "       " + amount + ' '
           + dockit::records::field(line, 46, 25);
}

// A YYYYMMDD field starting at that column, as DD/MM/YYYY.
dockit::records::Text headingDate(const dockit::records::Text &line, int start)
{
    const dockit::records::Text year = dockit::records::field(line, start, 4);
    const dockit::records::Text month = dockit::records::field(line, start + 4, 2);
    const dockit::records::Text day = dockit::records::field(line, start + 6, 2);
    return dockit::records::bound(day + '/' + month + '/' + year, 10);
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
    m_lines.assign(dockit::records::readLines(kCollectionsFile));
}

void TFarrec1::RLReport1BeforePrint()
{
    m_lines.rewind();
}

void TFarrec1::RLReport1NeedData(bool &moreData)
{
    const dockit::records::Text *line = m_lines.next(moreData);
    if (!line)
        return;
    if (++m_handedOver == 1) {
        DiaArrec.setCaption(headingDate(*line, 30));
        DiaDep.setCaption(headingDate(*line, 38));
    }
    Det.setCaption(rowText(*line));
}

} // namespace feeguide
