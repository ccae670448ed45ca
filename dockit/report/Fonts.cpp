#include "dockit/report/Fonts.h"

#include "dockit/records/Cp1252.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

namespace dockit::report {
namespace {

constexpr double kMeasureDpi = 1200.0;
constexpr double kMmPerInch = 25.4;
constexpr qsizetype kMeasureCacheLimit = 20000;

struct MeasureKey
{
    FontSpec font;
    QByteArray text;
    friend bool operator==(const MeasureKey &, const MeasureKey &) = default;
};

size_t qHash(const MeasureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font.family, key.font.pointSize, key.font.bold, key.font.italic,
                      key.font.underline, key.text);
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

} // namespace

QFont toQFont(const FontSpec &spec)
{
    QFont font(spec.family);
    font.setPointSizeF(spec.pointSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double textWidthMm(const FontSpec &spec, QByteArrayView text)
{
    static QHash<MeasureKey, double> cache;
    MeasureKey key{spec, text.toByteArray()};
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const QFontMetricsF metrics(toQFont(spec), &measuringDevice());
    const double width = metrics.horizontalAdvance(fromCp1252(text)) * kMmPerInch / kMeasureDpi;
    // Labels repeat page after page; row texts of a long listing do not, so the cache is
    // bounded rather than holding every row for the life of the program.
    if (cache.size() >= kMeasureCacheLimit)
        cache.clear();
    cache.insert(std::move(key), width);
    return width;
}

QSizeF wrappedTextSizeMm(const FontSpec &spec, QByteArrayView text, double widthMm)
{
    const QFontMetricsF metrics(toQFont(spec), &measuringDevice());
    const double pxPerMm = kMeasureDpi / kMmPerInch;
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, widthMm * pxPerMm, 1e9), Qt::TextWordWrap,
                                               fromCp1252(text));
    return QSizeF(bounds.width() / pxPerMm, bounds.height() / pxPerMm);
}

} // namespace dockit::report
