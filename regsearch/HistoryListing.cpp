#include "regsearch/HistoryListing.h"

namespace regsearch {
namespace {

constexpr int kLineKept = 250;

} // namespace

TForm3::TForm3() : Listing(QStringLiteral(":/regsearch/HistoryListing.xml")), QRdatacab(bind(u"QRdatacab"))
{
    create([this] { FormCreate(); });
}

// HISTORIC.TXT, lines of at most 250 characters: line 1 holds the date (1-10); every further
// line is one row.
void TForm3::FormCreate()
{
    const dockit::records::LineList lines = readLinesKeeping(u"C:\\VESTRAN\\HISTORIC.TXT", kLineKept);
    QRdatacab.setCaption(dockit::records::field(lines.first(), 1, 10));
    rows().append(lines.sliced(1));
}

} // namespace regsearch
