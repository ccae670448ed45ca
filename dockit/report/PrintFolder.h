#pragma once

#include <QString>

namespace dockit::report {

// The folder that stands for the printer when DOCKIT_PRINT_DIR is set: every print job
// becomes job-0001.pdf, job-0002.pdf, ..., and every unattended preview preview-NNNN.pdf,
// in one numbering that continues after the highest number already there.
class PrintFolder
{
public:
    explicit PrintFolder(QString dir) : m_dir(std::move(dir)) {}

    // DOCKIT_PRINT_DIR, or empty when it is not set.
    static QString configured();

    // The path for the next file of that kind ("job" or "preview").
    QString nextPath(QStringView kind) const;

private:
    QString m_dir;
};

} // namespace dockit::report
