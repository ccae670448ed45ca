#include "dockit/platform/Captions.h"

#include <QLabel>

namespace dockit::platform {

void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

void sizeLabelsToText(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        label->setTextFormat(Qt::PlainText);
        label->adjustSize();
    }
}

} // namespace dockit::platform
