// Arbitrary bytes as a host file: line ends, Ctrl-Z, groups of every size in use, fields.
#include "dockit/records/Records.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace dockit::records;
    const QByteArrayView content(reinterpret_cast<const char *>(data), qsizetype(size));
    const LineList lines = splitRecordLines(content);
    // Even empty input must split into at least one line.
    if (lines.isEmpty())
        std::abort();
    qsizetype total = 0;
    for (const Text &line : lines)
        total += line.size();
    // Splitting may drop bytes but never add them: all lines together stay within the input's
    // length.
    if (total > content.size())
        std::abort();
    for (const int groupSize : {1, 2, 5, 9}) {
        for (const LineGroup &record : groupLines(lines, groupSize)) {
            // Every returned group holds exactly groupSize lines, whatever the line count.
            if (record.size() != groupSize)
                std::abort();
            for (const Text &line : record) {
                const Text f = field(line, 68, 18);
                // The field at 68, width 18, may come out shorter than 18, but a blank field must
                // have the full width of 18.
                if (line.size() > kGroupLineWidth || f.size() > 18 || (isBlank(f, 18) && f.size() != 18))
                    std::abort();
            }
        }
    }
    return 0;
}
