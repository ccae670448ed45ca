#include "dockit/barcode/Interleaved2of5.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

using namespace dockit::barcode;

namespace {

// Worked out by hand from the digit patterns
//   0=nnwwn 1=wnnnw 2=nwnnw 3=wwnnn 4=nnwnw 5=wnwnn 6=nwwnn 7=nnnww 8=wnnwn 9=nwnwn
// taking bar and space elements in turn from the two digits of each pair, e.g.
//   "12": bars 1=wnnnw, spaces 2=nwnnw -> wn nw nn nn ww -> "wnnwnnnnww".
constexpr char kStart[] = "nnnn";
constexpr char kStop[] = "wnn";
constexpr char kPair00[] = "nnnnwwwwnn";
constexpr char kPair12[] = "wnnwnnnnww";
constexpr char kPair34[] = "wnwnnwnnnw";
constexpr char kPair56[] = "wnnwwwnnnn";
constexpr char kPair78[] = "nwnnnnwwwn";
constexpr char kPair90[] = "nnwnnwwwnn";

constexpr char k44Digits[] = "12345678901234567890123456789012345678901234";

std::string pattern44()
{
    std::string body;
    for (int i = 0; i < 4; ++i)
        body += std::string(kPair12) + kPair34 + kPair56 + kPair78 + kPair90;
    body += std::string(kPair12) + kPair34;
    return kStart + body + kStop;
}

std::string toText(const std::optional<QByteArray> &pattern)
{
    return pattern ? pattern->toStdString() : std::string("<none>");
}

TEST(Interleaved2of5, KnownWidthPatterns)
{
    struct Case {
        const char *digits;
        std::string expected;
    };
    const Case cases[] = {
        {"00", std::string(kStart) + kPair00 + kStop},
        {"12", std::string(kStart) + kPair12 + kStop},
        {"1234", std::string(kStart) + kPair12 + kPair34 + kStop},
        {k44Digits, pattern44()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toText(tryWidthPattern(QByteArrayView(c.digits))), c.expected) << c.digits;
}

TEST(Interleaved2of5, ModulesOfASinglePair)
{
    // "00": start 1010, pair n n n n w w w w n n (bar first), stop w n n.
    const std::vector<bool> expected = {
        1, 0, 1, 0,
        1, 0, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0,
        1, 1, 1, 0, 1};
    EXPECT_EQ(tryEncodeInterleaved2of5("00"), expected);
}

TEST(Interleaved2of5, FortyFourDigitsMake405Modules)
{
    const auto modules = tryEncodeInterleaved2of5(k44Digits);
    ASSERT_TRUE(modules);
    EXPECT_EQ(modules->size(), 405u);

    const QImage image = renderInterleaved2of5(k44Digits);
    EXPECT_EQ(image.size(), QSize(405, 70));
    EXPECT_EQ(renderInterleaved2of5(k44Digits, 30).size(), QSize(405, 30));
}

TEST(Interleaved2of5, RenderedAsOneBitBlackOnWhite)
{
    const QImage image = renderInterleaved2of5(k44Digits);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.format(), QImage::Format_Mono);
    EXPECT_EQ(image.colorTable(), (QList<QRgb>{0xff000000, 0xffffffff}));

    // Start pattern, then the first pair "12" (wn nw ...): bar, space, bar, space,
    // wide bar, narrow space, narrow bar, wide space, narrow bar.
    const char columns[] = "1010" "111" "0" "1" "000" "1";
    constexpr QRgb black = 0xff000000;
    constexpr QRgb white = 0xffffffff;
    for (int x = 0; columns[x] != '\0'; ++x) {
        const QRgb want = columns[x] == '1' ? black : white;
        for (int y : {0, 35, 69})
            EXPECT_EQ(image.pixel(x, y), want) << "x=" << x << " y=" << y;
    }
    // The stop pattern ends on a narrow bar after a narrow space.
    EXPECT_EQ(image.pixel(404, 0), black);
    EXPECT_EQ(image.pixel(403, 69), white);
}

TEST(Interleaved2of5, RejectsAnythingButAnEvenRunOfDigits)
{
    std::string oneBad = k44Digits;
    oneBad[30] = 'O';
    const QByteArray inputs[] = {
        QByteArray(),
        QByteArrayLiteral("1"),
        QByteArrayLiteral("123"),
        QByteArrayLiteral("12 4"),
        QByteArrayLiteral(" 1234"),
        QByteArrayLiteral("12a4"),
        QByteArrayLiteral("12-4"),
        QByteArray("12\0" "4", 4),
        QByteArrayLiteral("\xd9\xa1\xd9\xa2"), // Arabic-Indic digits one and two
        QByteArray::fromStdString(oneBad),
    };
    for (const QByteArray &input : inputs) {
        EXPECT_FALSE(tryWidthPattern(input)) << input.toHex().constData();
        EXPECT_FALSE(tryEncodeInterleaved2of5(input)) << input.toHex().constData();
        EXPECT_TRUE(renderInterleaved2of5(input).isNull()) << input.toHex().constData();
    }
    EXPECT_TRUE(renderInterleaved2of5("12", 0).isNull());
}

} // namespace
