/*
 * Reads HISTORIC.TXT once, at creation, the same file the parcelam debt statement reads.
 */
#include "regsearch/HistoryListing.h"

namespace regsearch {

TForm3::TForm3() : dockit::LineListing(QStringLiteral(":/regsearch/HistoryListing.xml")), QRdatacab(bind(u"QRdatacab"))
{
    create([this] { FormCreate(); });
}

void TForm3::FormCreate()
{
    readDatedRows(u"C:\\VESTRAN\\HISTORIC.TXT", QRdatacab);
}

} // namespace regsearch
