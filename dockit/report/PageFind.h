#pragma once

#include "dockit/report/PageModel.h"

#include <optional>

namespace dockit::report {

// Where a text was found: the page and the drawn item on it, in the order the page drew them.
struct FoundText
{
    int page = 0;
    int item = 0;

    friend bool operator==(const FoundText &, const FoundText &) = default;
};

// Finds the next text item (or the previous one, going backwards) whose text holds the
// needle, ignoring letter case, after (or before) the given place; the search wraps round
// the job. With no place, it starts at the first page (backwards: at the last).
std::optional<FoundText> findText(const QList<Page> &pages, const QString &needle, std::optional<FoundText> from,
                                  bool backwards = false);

} // namespace dockit::report
