/*
 * Builds the messages of the platform's file errors: each read failure names the file and states
 * its reason, and systemReason turns a system error number into a reason, naming the folder where
 * it matters.
 */
#include "dockit/records/IoError.h"

#include "dockit/records/Records.h"

#include <QLocale>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace dockit::records {
namespace {

QString cannotRead(const QString &path, const QString &reason)
{
    return u"Não foi possível ler o arquivo %1: %2"_s.arg(path, reason);
}

} // namespace

// A missing file gives no path, unlike every other read error here.
IoError IoError::fileNotFound() { return IoError(u"File not found"_s); }

IoError IoError::notAFile(const QString &path, bool isFolder)
{
    // isFolder only picks the reason; anything that is neither a folder nor a regular file is
    // reported as a pipe or a device.
    return IoError(cannotRead(path, isFolder ? u"é uma pasta, não um arquivo"_s
                                             : u"não é um arquivo comum (é uma fila ou um dispositivo)"_s));
}

IoError IoError::accessDenied(const QString &path) { return IoError(cannotRead(path, u"acesso negado"_s)); }

IoError IoError::readError(const QString &path) { return IoError(cannotRead(path, u"erro de leitura no disco"_s)); }

IoError IoError::lineTooLong(const QString &path, qsizetype lineNumber, qsizetype length)
{
    // Numbers are written with Brazilian Portuguese grouping, so a length of 12345 shows as
    // "12.345".
    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    return IoError(cannotRead(path, u"a linha %1 tem %2 caracteres, mais do que os %3 que uma linha de um arquivo do "
                                    u"sistema pode ter. O arquivo talvez não termine as linhas com CR LF"_s
                                        .arg(portuguese.toString(lineNumber), portuguese.toString(length),
                                             portuguese.toString(kLongestLine))));
}

QString systemReason(int errorCode, const QString &folder)
{
    // Codes about the folder name `folder`; those about the whole path, the count of open files,
    // the file's size or an existing folder do not; an unlisted code is shown by its number.
    switch (errorCode) {
    case ENOSPC:
        return u"disco cheio, não há espaço livre em %1"_s.arg(folder);
    case EDQUOT:
        return u"disco cheio, acabou a cota de espaço do usuário em %1"_s.arg(folder);
    case ENOENT:
        return u"a pasta %1 não existe"_s.arg(folder);
    case ENOTDIR:
        return u"%1 não é uma pasta"_s.arg(folder);
    // Both permission codes give the same reason.
    case EACCES:
    case EPERM:
        return u"acesso negado à pasta %1"_s.arg(folder);
    case EROFS:
        return u"a pasta %1 está num disco só de leitura"_s.arg(folder);
    case EIO:
        return u"erro de leitura ou gravação no disco de %1"_s.arg(folder);
    case ENAMETOOLONG:
        return u"o caminho é longo demais"_s;
    case ELOOP:
        return u"ligações simbólicas demais no caminho %1"_s.arg(folder);
    case EMFILE:
    case ENFILE:
        return u"arquivos abertos demais"_s;
    case EFBIG:
        return u"o arquivo ficou grande demais"_s;
    case EEXIST:
        return u"o nome já existe em %1"_s.arg(folder);
    case EISDIR:
        return u"há uma pasta com esse nome"_s;
    default:
        return u"falha do sistema número %1"_s.arg(errorCode);
    }
}

} // namespace dockit::records
