#pragma once

#include "dockit/base/Error.h"

namespace dockit::report {

// A template that cannot be used: names the template, and the line and the element where
// there is one ("Template CalculationSheet.xml, line 12, element <text name="QRDATA">: ...").
class TemplateError : public Error
{
public:
    TemplateError(const QString &source, qint64 line, const QString &element, const QString &message)
        : Error(describe(source, line, element) + QStringLiteral(": ") + message)
    {
    }

private:
    static QString describe(const QString &source, qint64 line, const QString &element)
    {
        QString where = QStringLiteral("Template ") + source;
        if (line > 0)
            where += QStringLiteral(", line ") + QString::number(line);
        if (!element.isEmpty())
            where += QStringLiteral(", element ") + element;
        return where;
    }
};

} // namespace dockit::report
