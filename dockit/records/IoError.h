#pragma once

#include "dockit/base/Error.h"

namespace dockit::records {

// The platform's input/output error: a host file that cannot be opened or read. A missing
// file says so in the platform's own words; every other failure names the file.
class IoError : public Error
{
public:
    using Error::Error;
    static IoError fileNotFound();
    // `path` is a folder, a pipe or a device, not a file.
    static IoError notAFile(const QString &path, bool isFolder);
    static IoError accessDenied(const QString &path);
    static IoError readError(const QString &path);
    // Line `lineNumber` of the file is `length` characters long, longer than any line a host
    // file may hold.
    static IoError lineTooLong(const QString &path, qsizetype lineNumber, qsizetype length);
};

// Why a file in `folder` could not be made, written or named, in the clerk's words, from the
// system's error number: a full disk, a missing folder and a file where the folder should
// be name the folder.
QString systemReason(int errorCode, const QString &folder);

} // namespace dockit::records
