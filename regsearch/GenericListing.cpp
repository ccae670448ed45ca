#include "regsearch/GenericListing.h"

namespace regsearch {
namespace {

constexpr int kLineKept = 250;
constexpr int kHeaderLines = 3;

} // namespace

TForm5A::TForm5A()
    : dockit::LineListing(QStringLiteral(":/regsearch/GenericListing.xml")),
      QRL1(bind(u"QRL1")),
      QRData(bind(u"QRData")),
      QRL2(bind(u"QRL2")),
      QRNomecab(bind(u"QRNomecab"))
{
    create([this] { FormCreate(); });
}

// GENERICO.TXT, lines of at most 250 characters: line 1 holds the first title line (1-70) and
// the date (71-80), line 2 the second title line, line 3 the column headings of the rows;
// every further line is one row.
void TForm5A::FormCreate()
{
    const dockit::records::LineList lines = dockit::records::readBoundedLines(u"C:\\VESTRAN\\GENERICO.TXT", kLineKept);
    QRL1.setCaption(dockit::records::field(lines.first(), 1, 70));
    QRData.setCaption(dockit::records::field(lines.first(), 71, 10));
    if (lines.size() > 1)
        QRL2.setCaption(lines.at(1));
    if (lines.size() > 2)
        QRNomecab.setCaption(lines.at(2));
    if (lines.size() > kHeaderLines)
        rows().append(lines.sliced(kHeaderLines));
}

} // namespace regsearch
