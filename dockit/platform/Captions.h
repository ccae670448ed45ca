#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace dockit::platform {

// A launcher label takes its new text and sizes itself to it, keeping its top-left corner.
// A text that would run into the next label on its line is condensed across to fit before it.
void setCaption(QLabel *label, const QString &text);

// Sizes every label of a window to its design caption, as the window opens.
void sizeLabelsToText(QWidget *window);

} // namespace dockit::platform
