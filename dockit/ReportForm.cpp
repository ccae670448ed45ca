#include "dockit/ReportForm.h"

#include <QCoreApplication>
#include <QHash>

namespace dockit {

std::shared_ptr<const report::ReportTemplate> sharedTemplate(const QString &path)
{
    static QHash<QString, std::shared_ptr<const report::ReportTemplate>> loaded;
    // Only a template that loaded is kept: one that failed fails again, with its message, at
    // the next form of its kind.
    auto found = loaded.constFind(path);
    if (found == loaded.constEnd())
        found = loaded.insert(path, report::loadTemplate(path));
    return *found;
}

ReportForm::ReportForm(const QString &templatePath)
    : QObject(QCoreApplication::instance()), QuickRep1(sharedTemplate(templatePath))
{
}

} // namespace dockit
