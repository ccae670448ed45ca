#pragma once

#include "dockit/base/Error.h"

namespace dockit::records {

// The platform's input/output error: a host file that cannot be opened or read.
class IoError : public Error
{
public:
    using Error::Error;
    static IoError fileNotFound();
    static IoError accessDenied();
    static IoError readError();
};

} // namespace dockit::records
