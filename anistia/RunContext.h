#pragma once

#include "dockit/records/Records.h"

namespace anistia {

// What the launcher read from the control file at start, for the rest of the run. The report
// forms get it when they are created and only read it.
struct RunContext
{
    // "P" prints, "W" previews, anything else (an empty mode too) gives no output.
    dockit::records::Text outputMode = "P";
    // One character, "1" to "9" or "A" to "G"; one blank when the host gave none.
    dockit::records::Text certificateType = " ";
    // "11" to "15": the amnesty law the documents cite.
    dockit::records::Text lawCode;
    // The first five characters of the law number, as "6.136".
    dockit::records::Text shortLawNumber;
};

} // namespace anistia
