#include "dockit/ReportForm.h"

#include <QCoreApplication>
#include <QHash>

namespace dockit {

std::shared_ptr<const report::ReportTemplate> sharedTemplate(const QString &path)
{
    static QHash<QString, std::shared_ptr<const report::ReportTemplate>> loaded;
    auto &found = loaded[path];
    if (!found)
        found = report::loadTemplate(path);
    return found;
}

ReportForm::ReportForm(const QString &templatePath)
    : QObject(QCoreApplication::instance()), QuickRep1(sharedTemplate(templatePath))
{
}

} // namespace dockit
