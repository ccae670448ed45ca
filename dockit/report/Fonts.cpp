#include "dockit/report/Fonts.h"

#include "dockit/records/Cp1252.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

namespace dockit::report {
namespace {

constexpr double kMeasureDpi = 1200.0;
constexpr qsizetype kMeasureCacheLimit = 20000;

struct MeasureKey
{
    FontSpec font;
    QByteArray text;
    friend bool operator==(const MeasureKey &, const MeasureKey &) = default;
};

size_t qHash(const MeasureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.text);
}

const QImage &measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(qRound(kMeasureDpi / kMmPerInch * 1000.0));
        image.setDotsPerMeterY(qRound(kMeasureDpi / kMmPerInch * 1000.0));
        return image;
    }();
    return device;
}

// Finding a font is costly and a template uses only a handful: each is found once.
const QFontMetricsF &metricsOf(const FontSpec &face)
{
    static QHash<FontSpec, QFontMetricsF> metrics;
    auto found = metrics.constFind(face);
    if (found == metrics.constEnd())
        found = metrics.insert(face, QFontMetricsF(toQFont(face), &measuringDevice()));
    return *found;
}

} // namespace

QFont toQFont(const FontSpec &face)
{
    QFont font(face.family);
    font.setPointSizeF(face.pointSize);
    font.setBold(face.bold);
    font.setItalic(face.italic);
    font.setUnderline(face.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double textWidthMm(const FontSpec &face, QByteArrayView text)
{
    static QHash<MeasureKey, double> cache;
    MeasureKey key{face, text.toByteArray()};
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const double width = metricsOf(face).horizontalAdvance(fromCp1252(text)) * kMmPerInch / kMeasureDpi;
    // Labels repeat page after page; row texts of a long listing do not, so the cache is
    // bounded rather than holding every row for the life of the program.
    if (cache.size() >= kMeasureCacheLimit)
        cache.clear();
    cache.insert(std::move(key), width);
    return width;
}

double lineHeightMm(const FontSpec &face)
{
    return metricsOf(face).lineSpacing() * kMmPerInch / kMeasureDpi;
}

QSizeF wrappedTextSizeMm(const FontSpec &face, QByteArrayView text, double widthMm)
{
    const double pxPerMm = kMeasureDpi / kMmPerInch;
    const QRectF bounds = metricsOf(face).boundingRect(QRectF(0, 0, widthMm * pxPerMm, 1e9), Qt::TextWordWrap,
                                                       fromCp1252(text));
    return QSizeF(bounds.width() / pxPerMm, bounds.height() / pxPerMm);
}

} // namespace dockit::report
