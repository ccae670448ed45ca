/*
 * Each statement differs only in its template and host file; on creation the file's date is read
 * into QRdatacab and its later lines become rows.
 */
#include "parcelam/Statement.h"

namespace parcelam {

Statement::Statement(const QString &templatePath, QStringView windowsPath)
    : dockit::LineListing(templatePath), QRdatacab(bind(u"QRdatacab"))
{
    create([this, windowsPath] { readDatedRows(windowsPath, QRdatacab); });
}

TFDemparc::TFDemparc() : Statement(QStringLiteral(":/parcelam/InstalmentStatement.xml"), u"C:\\VESTRAN\\demonst.TXT") {}

TForm8::TForm8() : Statement(QStringLiteral(":/parcelam/DebtStatement.xml"), u"C:\\VESTRAN\\HISTORIC.TXT") {}

} // namespace parcelam
