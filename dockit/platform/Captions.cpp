#include "dockit/platform/Captions.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <optional>

namespace dockit::platform {
namespace {

// The room a label has on its line: up to the nearest label that starts to its right, less a
// space so that the two texts do not touch.
std::optional<int> roomOnItsLine(const QLabel *label)
{
    std::optional<int> room;
    const QWidget *window = label->parentWidget();
    if (!window)
        return room;
    for (const QLabel *other : window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const bool sameLine = other->y() < label->y() + label->height() && label->y() < other->y() + other->height();
        if (other != label && other->x() > label->x() && sameLine)
            room = std::min(room.value_or(other->x() - label->x()), other->x() - label->x());
    }
    if (room)
        *room -= QFontMetrics(label->font()).horizontalAdvance(u' ');
    return room;
}

// Sized to its text; a text that would run into the next label on its line is condensed
// across to end before it, never cut and never printed over its neighbour.
void fitToText(QLabel *label)
{
    QFont font = label->font();
    font.setStretch(QFont::AnyStretch);
    label->setFont(font);
    label->adjustSize();
    const std::optional<int> room = roomOnItsLine(label);
    if (!room || label->width() <= *room)
        return;
    // Glyph advances are rounded at each stretch, so the first guess may still be a pixel over.
    for (int stretch = std::max(1, 100 * *room / label->width()); stretch >= 1 && label->width() > *room; --stretch) {
        font.setStretch(stretch);
        label->setFont(font);
        label->adjustSize();
    }
}

} // namespace

void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    fitToText(label);
}

void sizeLabelsToText(QWidget *window)
{
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        label->setTextFormat(Qt::PlainText);
        label->adjustSize();
    }
    for (QLabel *label : labels)
        fitToText(label);
}

} // namespace dockit::platform
