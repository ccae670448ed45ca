#include "regsearch/NameSearchListing.h"

#include "dockit/platform/DeskLocale.h"
#include "dockit/records/Cp1252.h"

#include <QCollator>

#include <algorithm>
#include <vector>

namespace regsearch {
namespace {

// A line whose first 16 characters are this is the host's notice that the search found nothing.
constexpr QStringView kNothingFound = u"==>> Nao existem";

bool isNothingFoundNotice(const dockit::records::Text &line)
{
    return dockit::records::equals(dockit::records::field(line, 1, 16), kNothingFound);
}

// Ascending by the user's locale, ignoring case, as a clerk reads a list of names.
void sortIgnoringCase(dockit::records::LineList &lines)
{
    QCollator collator(dockit::platform::deskLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    struct Keyed
    {
        QString key;
        dockit::records::Text line;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(lines.size());
    for (const dockit::records::Text &line : lines)
        keyed.push_back({dockit::records::fromCp1252(line), line});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&collator](const Keyed &a, const Keyed &b) { return collator.compare(a.key, b.key) < 0; });
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines[i] = std::move(keyed[size_t(i)].line);
}

} // namespace

TForm2::TForm2()
    : dockit::LineListing(QStringLiteral(":/regsearch/NameSearchListing.xml")),
      QRNome(bind(u"QRNome")),
      QRData(bind(u"QRData")),
      QRLabel1(bind(u"QRLabel1")),
      QRLabel3(bind(u"QRLabel3")),
      QRLabel4(bind(u"QRLabel4")),
      QRLabel5(bind(u"QRLabel5")),
      QRLabel7(bind(u"QRLabel7")),
      QRLabel9(bind(u"QRLabel9"))
{
    create([this] { FormCreate(); });
}

// PESQNOME.TXT: line 1 holds the search argument (1-60) and the date (61-70); every further
// line is one certificate found, laid out by the host.
void TForm2::FormCreate()
{
    const dockit::records::LineList lines = dockit::records::readLines(u"C:\\VESTRAN\\PESQNOME.TXT");
    bool nothingFound = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const dockit::records::Text &line = lines.at(i);
        if (isNothingFoundNotice(line)) {
            blankColumnHeadings();
            nothingFound = true;
        }
        if (i == 0) {
            QRNome.setCaption(dockit::records::field(line, 1, 60));
            QRData.setCaption(dockit::records::field(line, 61, 10));
        } else {
            rows().append(line);
        }
    }
    // The notice prints where the host wrote it, among its own lines.
    if (!nothingFound)
        sortIgnoringCase(rows());
}

// With nothing found there are no columns to head.
void TForm2::blankColumnHeadings()
{
    for (dockit::report::ReportElement *heading : {&QRLabel1, &QRLabel3, &QRLabel4, &QRLabel5, &QRLabel7, &QRLabel9})
        heading->setCaption(" ");
}

} // namespace regsearch
