#include "dockit/platform/Captions.h"

#include "dockit/records/Cp1252.h"

#include <QLabel>

namespace dockit::platform {

void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

void setCaption(QLabel *label, const QByteArray &cp1252)
{
    setCaption(label, fromCp1252(cp1252));
}

void sizeLabelsToText(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        label->setTextFormat(Qt::PlainText);
        label->adjustSize();
    }
}

} // namespace dockit::platform
