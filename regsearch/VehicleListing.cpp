#include "regsearch/VehicleListing.h"

namespace regsearch {
namespace {

constexpr int kLineKept = 80;
// Every vehicle line is moved right by this many blanks, and only 80 characters print.
constexpr QByteArrayView kRowIndent = "        ";

} // namespace

TForm4::TForm4() : dockit::LineListing(QStringLiteral(":/regsearch/VehicleListing.xml")), QRcpf(bind(u"QRcpf")), QRData(bind(u"QRData"))
{
    create([this] { FormCreate(); });
}

// CPFVEIC.TXT, lines of at most 80 characters: line 1 holds the taxpayer number searched with
// its kind (1-30) and the date (31-40); every further line is one vehicle.
void TForm4::FormCreate()
{
    const dockit::records::LineList lines = dockit::records::readBoundedLines(u"C:\\VESTRAN\\CPFVEIC.TXT", kLineKept);
    QRcpf.setCaption(dockit::records::field(lines.first(), 1, 30));
    QRData.setCaption(dockit::records::field(lines.first(), 31, 10));
    for (const dockit::records::Text &line : lines.sliced(1))
        rows().append(dockit::records::bound(kRowIndent.toByteArray() + line, kLineKept));
}

} // namespace regsearch
