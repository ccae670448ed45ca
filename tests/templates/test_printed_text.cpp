// What every document form prints with every field at the host's full width (issue 11):
// every character of every text is printed, inside the paper, and nothing drawn later
// covers a text's glyphs. A new document form joins the table at the bottom.
#include "support/Fixtures.h"
#include "support/FullWidthDocuments.h"

#include "dockit/records/Cp1252.h"

#include <gtest/gtest.h>

using namespace dockit::testing;
using namespace Qt::StringLiterals;
using dockit::report::DrawnItem;
using dockit::report::Page;

namespace {

class FullWidthDocument : public ::testing::TestWithParam<DocumentCase>
{
protected:
    QList<Page> printedPages()
    {
        host.writeLines(GetParam().file, GetParam().lines());
        GetParam().print();
        EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(u'\n').toStdString();
        return output.jobs.isEmpty() ? QList<Page>{} : output.jobs.constLast().pages;
    }

    HostFolder host;
    RecordingOutput output;
    BoxRecorder boxes;
};

QString describe(const DrawnItem &item)
{
    const QRectF &r = item.inkMm;
    return u"%1 \"%2\" (ink %3, %4 to %5, %6 mm)"_s.arg(item.name, dockit::records::fromCp1252(item.text))
        .arg(r.left(), 0, 'f', 2)
        .arg(r.top(), 0, 'f', 2)
        .arg(r.right(), 0, 'f', 2)
        .arg(r.bottom(), 0, 'f', 2);
}

QByteArray withoutSpaces(QByteArray text)
{
    text.replace(' ', QByteArray());
    return text;
}

// Overlaps narrower than this are rounding, not covered ink.
constexpr double kToleranceMm = 0.01;

bool overlaps(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.intersected(b);
    return common.width() > kToleranceMm && common.height() > kToleranceMm;
}

TEST_P(FullWidthDocument, PrintsEveryCharacterOfEveryField)
{
    const QList<Page> pages = printedPages();
    ASSERT_FALSE(pages.isEmpty());
    for (const auto &[name, field] : GetParam().fields) {
        const DrawnItem *item = findItem(pages[0], name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        EXPECT_EQ(item->text, field) << name.toStdString();
    }
    for (const DrawnItem &item : pages[0].items) {
        if (item.kind == DrawnItem::Kind::Text && !item.lines.isEmpty()) {
            EXPECT_EQ(withoutSpaces(item.lines.join()), withoutSpaces(item.text))
                << describe(item).toStdString() << ": a wrapped line lost characters";
        }
    }
}

TEST_P(FullWidthDocument, EveryTextLiesOnThePaperAndWrappedTextsInTheirBox)
{
    const QList<Page> pages = printedPages();
    ASSERT_FALSE(pages.isEmpty());
    for (const Page &page : pages) {
        const QRectF paper = QRectF(QPointF(0, 0), page.sizeMm)
                                 .adjusted(-kToleranceMm, -kToleranceMm, kToleranceMm, kToleranceMm);
        for (const DrawnItem &item : page.items) {
            if (item.kind != DrawnItem::Kind::Text || item.inkMm.isEmpty())
                continue;
            EXPECT_TRUE(paper.contains(item.inkMm)) << describe(item).toStdString() << " leaves the paper";
            if (!item.lines.isEmpty()) {
                const QRectF box = item.rectMm.adjusted(-kToleranceMm, -kToleranceMm, kToleranceMm, kToleranceMm);
                EXPECT_TRUE(box.contains(item.inkMm)) << describe(item).toStdString() << " leaves its box";
            }
        }
    }
}

// A later text covers an earlier one with its white background, or makes it unreadable with
// its glyphs where it has no background; a filled box or a picture covers what lies under it.
TEST_P(FullWidthDocument, NothingDrawnLaterCoversAText)
{
    const QList<Page> pages = printedPages();
    ASSERT_FALSE(pages.isEmpty());
    for (const Page &page : pages) {
        const QList<DrawnItem> &items = page.items;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const DrawnItem &text = items[i];
            if (text.kind != DrawnItem::Kind::Text || text.inkMm.isEmpty())
                continue;
            for (qsizetype j = i + 1; j < items.size(); ++j) {
                const DrawnItem &later = items[j];
                QRectF cover;
                if (later.kind == DrawnItem::Kind::Text)
                    cover = later.inkMm;
                else if (later.kind == DrawnItem::Kind::Box && later.filled)
                    cover = later.rectMm;
                else if (later.kind == DrawnItem::Kind::Image && !later.image.isNull())
                    cover = later.rectMm;
                if (GetParam().touchingLines.contains(std::pair(text.name, later.name)))
                    continue;
                EXPECT_FALSE(overlaps(cover, text.inkMm))
                    << describe(text).toStdString() << " is covered by " << later.name.toStdString();
            }
        }
    }
}

// A text laid across a picture hides it with its white background, or is lost in it.
TEST_P(FullWidthDocument, NoTextLiesAcrossAPicture)
{
    const QList<Page> pages = printedPages();
    ASSERT_FALSE(pages.isEmpty());
    for (const Page &page : pages) {
        for (const DrawnItem &image : page.items) {
            if (image.kind != DrawnItem::Kind::Image || image.image.isNull())
                continue;
            for (const DrawnItem &text : page.items) {
                if (text.kind == DrawnItem::Kind::Text)
                    EXPECT_FALSE(overlaps(image.rectMm, text.inkMm))
                        << describe(text).toStdString() << " lies across " << image.name.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, FullWidthDocument, ::testing::ValuesIn(fullWidthDocuments()),
                         [](const ::testing::TestParamInfo<DocumentCase> &info) { return std::string(info.param.name); });

} // namespace
