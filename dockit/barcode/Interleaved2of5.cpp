/*
 * Turns a string of digits into an Interleaved 2 of 5 symbol in stages. encodable checks the
 * input, tryWidthPattern writes the width of each element, tryEncodeInterleaved2of5 expands those
 * widths into modules, and renderInterleaved2of5 paints the modules as pixel columns. The
 * picture-name pair wraps digits in a fixed prefix and unwraps them again.
 */
#include "dockit/barcode/Interleaved2of5.h"

#include <cstring>

#include <array>

namespace dockit::barcode {
namespace {

// The five elements of each digit, 'w' for the two wide ones.
constexpr std::array<const char *, 10> kDigitPatterns = {
    "nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
    "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};

constexpr char kStart[] = "nnnn";
constexpr char kStop[] = "wnn";

constexpr int kNarrowModules = 1;
constexpr int kWideModules = 3;

// The rendered image's colour table, bars first.
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr uint kBlackIndex = 0;
constexpr uint kWhiteIndex = 1;

bool encodable(QByteArrayView digits)
{
    // Digits are encoded in pairs, so an odd count cannot be drawn.
    if (digits.isEmpty() || digits.size() % 2 != 0)
        return false;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> tryWidthPattern(QByteArrayView digits)
{
    if (!encodable(digits))
        return std::nullopt;

    QByteArray pattern;
    // Each digit adds five letters between the start and stop patterns: "12" needs 4 + 10 + 3 =
    // 17.
    pattern.reserve(qsizetype(sizeof kStart - 1) + digits.size() * 5 + qsizetype(sizeof kStop - 1));
    pattern.append(kStart);
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        // encodable has already checked every digit, so each index falls in 0 to 9.
        const char *bars = kDigitPatterns[digits[i] - '0'];
        const char *spaces = kDigitPatterns[digits[i + 1] - '0'];
        for (int e = 0; e < 5; ++e) {
            // For "12", '1' gives wnnnw to the bars and '2' gives nwnnw to the spaces, which
            // interleave as wnnwnnnnww.
            pattern.append(bars[e]);
            pattern.append(spaces[e]);
        }
    }
    pattern.append(kStop);
    return pattern;
}

std::optional<std::vector<bool>> tryEncodeInterleaved2of5(QByteArrayView digits)
{
    const std::optional<QByteArray> pattern = tryWidthPattern(digits);
    if (!pattern)
        return std::nullopt;

    std::vector<bool> modules;
    // The pattern always has 7 + 10k letters, an odd count, so it starts and ends on a bar.
    bool bar = true;
    for (const char element : *pattern) {
        const int width = element == 'w' ? kWideModules : kNarrowModules;
        modules.insert(modules.end(), width, bar);
        bar = !bar;
    }
    return modules;
}

QImage renderInterleaved2of5(QByteArrayView digits, int heightPx)
{
    if (heightPx <= 0)
        return {};
    const std::optional<std::vector<bool>> modules = tryEncodeInterleaved2of5(digits);
    if (!modules)
        return {};

    QImage image(int(modules->size()), heightPx, QImage::Format_Mono);
    image.setColorTable({kBlack, kWhite});
    image.fill(kWhiteIndex);
    // Every row of the symbol is the same: draw the first, copy it to the others.
    for (int x = 0; x < image.width(); ++x) {
        if ((*modules)[size_t(x)])
            image.setPixel(x, 0, kBlackIndex);
    }
    // Whole scan lines, padding included, are copied from row zero.
    const qsizetype rowBytes = image.bytesPerLine();
    for (int y = 1; y < heightPx; ++y)
        std::memcpy(image.scanLine(y), image.constScanLine(0), size_t(rowBytes));
    return image;
}

namespace {

constexpr QStringView kSymbolPicturePrefix = u"i2of5 ";

} // namespace

QString symbolPictureName(QByteArrayView digits)
{
    return kSymbolPicturePrefix.toString() + QString::fromLatin1(digits);
}

std::optional<QByteArray> digitsOfSymbolPicture(QStringView name)
{
    if (!name.startsWith(kSymbolPicturePrefix))
        return std::nullopt;
    // The rest of the name is returned unchecked; the encoders refuse it unless it is an even run
    // of digits.
    return name.sliced(kSymbolPicturePrefix.size()).toLatin1();
}

} // namespace dockit::barcode
