#include "dockit/report/Fonts.h"

#include "dockit/records/Cp1252.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>

namespace dockit::report {

using records::fromCp1252;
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

// A measure of a text in a font, taken once until the runs that needed it are over: labels
// repeat on every page. Row texts of a long listing do not, so each cache is bounded rather
// than holding every row of a run.
template <typename Value, typename Measure>
Value cachedMeasure(QHash<MeasureKey, Value> &cache, const FontSpec &face, QByteArrayView text, Measure measure)
{
    MeasureKey key{face, text.toByteArray()};
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const Value value = measure();
    if (cache.size() >= kMeasureCacheLimit)
        cache.clear();
    cache.insert(std::move(key), value);
    return value;
}

QHash<MeasureKey, double> g_widths;
QHash<MeasureKey, QRectF> g_inkRects;

} // namespace

bool isPrintable(char c)
{
    switch (static_cast<unsigned char>(c)) {
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D:
        return false;
    default:
        return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
    }
}

QString drawnText(QByteArrayView cp1252)
{
    QString text = fromCp1252(cp1252);
    for (qsizetype i = 0; i < cp1252.size(); ++i) {
        if (!isPrintable(cp1252[i]))
            text[i] = u' ';
    }
    return text;
}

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
    return cachedMeasure(g_widths, face, text, [&] {
        return metricsOf(face).horizontalAdvance(drawnText(text)) * kMmPerInch / kMeasureDpi;
    });
}

void forgetMeasures()
{
    g_widths = {};
    g_inkRects = {};
}

LineMetricsMm lineMetricsMm(const FontSpec &face)
{
    const QFontMetricsF &metrics = metricsOf(face);
    const double mmPerPx = kMmPerInch / kMeasureDpi;
    return {metrics.ascent() * mmPerPx, metrics.descent() * mmPerPx, metrics.lineSpacing() * mmPerPx};
}

QRectF inkRectMm(const FontSpec &face, QByteArrayView text)
{
    return cachedMeasure(g_inkRects, face, text, [&] {
        // A blank has no ink, yet the font's tight box reaches to where a blank at either end
        // of the text stands: the box is taken of the text between its blanks, where they put it.
        const QString drawn = drawnText(text);
        qsizetype first = 0;
        while (first < drawn.size() && drawn[first] == u' ')
            ++first;
        qsizetype end = drawn.size();
        while (end > first && drawn[end - 1] == u' ')
            --end;
        if (first == end)
            return QRectF();
        const QFontMetricsF &metrics = metricsOf(face);
        const QString inked = drawn.sliced(first, end - first);
        const QRectF ink = metrics.tightBoundingRect(inked);
        if (ink.isEmpty())
            return QRectF();
        const double start = first == 0 ? 0.0
                                        : metrics.horizontalAdvance(drawn.first(end))
                - metrics.horizontalAdvance(inked);
        const double mmPerPx = kMmPerInch / kMeasureDpi;
        // Tight boxes are given from the baseline; the line box starts an ascent above it.
        return QRectF((start + ink.left()) * mmPerPx, (ink.top() + metrics.ascent()) * mmPerPx,
                      ink.width() * mmPerPx, ink.height() * mmPerPx);
    });
}

QList<QByteArray> wrapLines(const FontSpec &face, QByteArrayView text, double widthMm, bool breakWords)
{
    // Every code-page-1252 byte is one character, so positions in the laid-out text are
    // positions in the bytes.
    QTextLayout layout(drawnText(text), toQFont(face), &measuringDevice());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(breakWords ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    QList<QByteArray> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthMm * kMeasureDpi / kMmPerInch);
        QByteArray piece = text.sliced(line.textStart(), line.textLength()).toByteArray();
        while (piece.endsWith(' '))
            piece.chop(1);
        lines.append(piece);
    }
    layout.endLayout();
    return lines;
}

} // namespace dockit::report
