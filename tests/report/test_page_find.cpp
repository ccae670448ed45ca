/*
 * Checks findText, which searches the drawn items of a list of pages for a needle, either forward
 * or backwards, starting from a given position. A table of cases is run against three fixed pages.
 * On every page a box comes first and Cp1252-encoded text items follow. Each case gives a needle,
 * a starting point and a direction, and expects a page and item index, or no match at all.
 */
#include "dockit/records/Cp1252.h"
#include "dockit/report/PageFind.h"

#include <gtest/gtest.h>

using namespace dockit;
using namespace dockit::records;
using namespace dockit::report;
using namespace Qt::StringLiterals;

namespace {

// The caption is stored as toCp1252 bytes, so a search must match text held in that form.
DrawnItem text(const QString &caption)
{
    DrawnItem item;
    item.kind = DrawnItem::Kind::Text;
    item.text = toCp1252(caption);
    return item;
}

// A box has no text, and it sits at item 0 on every page, so no case ever expects a match at item
// 0.
DrawnItem box()
{
    DrawnItem item;
    item.kind = DrawnItem::Kind::Box;
    return item;
}

// Three pages: item 0 of each is a box, the texts follow.
QList<Page> threePages()
{
    QList<Page> pages(3);
    pages[0].items = {box(), text(u"DEMONSTRATIVO DE DÉBITOS"_s), text(u"Inscrição 123"_s)};
    pages[1].items = {box(), text(u"Inscrição 456"_s)};
    pages[2].items = {box(), text(u"Total dos débitos"_s), text(u"Inscrição 789"_s)};
    return pages;
}

// When from is empty, the search starts at the document's start or end, depending on direction.
// When expected is empty, no match is wanted.
struct FindCase
{
    const char *name;
    QString needle;
    std::optional<FoundText> from;
    bool backwards;
    std::optional<FoundText> expected;
};

TEST(PageFind, FindsTextItemsAcrossPagesAndWrapsRound)
{
    // Some worked traces. NextWrapsToTheFirstPage: the last match is {2,2}, so going forward wraps
    // round to {0,2}. FromAPageStart: item -1 stands before page 1's first item, so {1,1} itself
    // is found. TheOnlyMatchFoundAgain: "456" exists only at {1,1}, so the search wraps all the
    // way back to it. LetterCaseAndAccentedCapitals: "débitos" skips "DÉBITOS" at the start point
    // {0,1} and finds "débitos" at {2,1}.
    const FindCase cases[] = {
        {"FirstFromTheStart", u"inscrição"_s, std::nullopt, false, FoundText{0, 2}},
        {"NextSkipsTheMatchShown", u"inscrição"_s, FoundText{0, 2}, false, FoundText{1, 1}},
        {"NextWrapsToTheFirstPage", u"inscrição"_s, FoundText{2, 2}, false, FoundText{0, 2}},
        {"BackwardsFromTheStartIsTheLast", u"inscrição"_s, std::nullopt, true, FoundText{2, 2}},
        {"PreviousGoesBack", u"inscrição"_s, FoundText{2, 2}, true, FoundText{1, 1}},
        {"PreviousWrapsToTheLastPage", u"inscrição"_s, FoundText{0, 2}, true, FoundText{2, 2}},
        {"LetterCaseAndAccentedCapitals", u"débitos"_s, FoundText{0, 1}, false, FoundText{2, 1}},
        {"FromAPageStart", u"inscrição"_s, FoundText{1, -1}, false, FoundText{1, 1}},
        {"TheOnlyMatchFoundAgain", u"456"_s, FoundText{1, 1}, false, FoundText{1, 1}},
        {"NotThere", u"parcela"_s, std::nullopt, false, std::nullopt},
        {"EmptyNeedle", QString(), std::nullopt, false, std::nullopt},
    };
    const QList<Page> pages = threePages();
    for (const FindCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FoundText> found = findText(pages, c.needle, c.from, c.backwards);
        // The presence check comes first, so the fields are read only when both sides hold a
        // value.
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (found) {
            EXPECT_EQ(found->page, c.expected->page);
            EXPECT_EQ(found->item, c.expected->item);
        }
    }
}

} // namespace
