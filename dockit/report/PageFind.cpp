#include "dockit/report/PageFind.h"

#include "dockit/records/Cp1252.h"

namespace dockit::report {

using records::fromCp1252;

std::optional<FoundText> findText(const QList<Page> &pages, const QString &needle, std::optional<FoundText> from,
                                  bool backwards)
{
    // Every text item of the job in drawing order, as one ring: a place is its index there.
    QList<FoundText> places;
    for (int p = 0; p < pages.size(); ++p) {
        const QList<DrawnItem> &items = pages.at(p).items;
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i).kind == DrawnItem::Kind::Text && !items.at(i).text.isEmpty())
                places.append({p, i});
        }
    }
    if (needle.isEmpty() || places.isEmpty())
        return std::nullopt;

    const qsizetype count = places.size();
    qsizetype start = backwards ? count - 1 : 0;
    if (from) {
        // The place itself is skipped: the search goes on from the match shown last.
        const auto after = std::find_if(places.cbegin(), places.cend(), [&](const FoundText &place) {
            return place.page > from->page || (place.page == from->page && place.item >= from->item);
        });
        const qsizetype at = after - places.cbegin();
        const bool exact = after != places.cend() && *after == *from;
        start = backwards ? at - 1 : (exact ? at + 1 : at);
    }
    const qsizetype step = backwards ? -1 : 1;
    for (qsizetype n = 0; n < count; ++n) {
        const FoundText place = places.at(((start + step * n) % count + count) % count);
        const QString text = fromCp1252(pages.at(place.page).items.at(place.item).text);
        if (text.contains(needle, Qt::CaseInsensitive))
            return place;
    }
    return std::nullopt;
}

} // namespace dockit::report
