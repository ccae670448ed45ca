#include "feeguide/GuideStatement.h"

#include <array>

using namespace Qt::StringLiterals;

namespace feeguide {
namespace {

constexpr QStringView kStatementFile = u"C:\\VESTRAN\\Demonstr.txt";

// The heading fields of the statement's first line: first column, width, label.
struct HeadingField
{
    int start;
    int width;
    QStringView label;
};

constexpr std::array<HeadingField, 5> kHeading{{
    {1, 9, u"Guia"},        // fee guide number
    {10, 16, u"Procadm"},   // administrative process
    {27, 20, u"Procjud"},   // judicial process
    {116, 11, u"Situacao"}, // situation
    {127, 10, u"Dataemi"},  // issue date
}};

} // namespace

TForm3::TForm3() : dockit::ReportForm(u":/feeguide/GuideStatement.xml"_s), Det(bind(u"Det")), m_lines(QuickRep1)
{
    for (const HeadingField &f : kHeading)
        bind(f.label);
    QuickRep1.onBeforePrint = [this] { QuickRep1BeforePrint(); };
    QuickRep1.onNeedData = [this](bool &moreData) { QuickRep1NeedData(moreData); };
    create([this] { FormCreate(); });
}

// The first line heads the statement; the statement lines follow it.
void TForm3::FormCreate()
{
    dockit::records::LineList lines = dockit::records::readLines(kStatementFile);
    const dockit::records::Text heading = lines.takeFirst();
    for (const HeadingField &f : kHeading)
        bind(f.label).setCaption(dockit::records::field(heading, f.start, f.width));
    m_lines.assign(std::move(lines));
}

void TForm3::QuickRep1BeforePrint()
{
    m_lines.rewind();
}

void TForm3::QuickRep1NeedData(bool &moreData)
{
    if (const dockit::records::Text *line = m_lines.next(moreData))
        Det.setCaption(*line);
}

} // namespace feeguide
