#pragma once

#include "dockit/records/IoError.h"

namespace dockit::report {

// A template that cannot be used: names the template, the line and the element.
class TemplateError : public Error
{
public:
    TemplateError(const QString &source, qint64 line, const QString &element, const QString &message)
        : Error(element.isEmpty() ? QStringLiteral("Template %1, line %2: %3").arg(source).arg(line).arg(message)
                                  : QStringLiteral("Template %1, line %2, element %3: %4")
                                        .arg(source)
                                        .arg(line)
                                        .arg(element, message))
    {
    }
};

} // namespace dockit::report
