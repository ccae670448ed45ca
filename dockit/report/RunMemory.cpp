/*
 * Drops both text caches first, so the memory they free is there for malloc_trim to return.
 */
#include "dockit/report/RunMemory.h"

#include "dockit/report/Fonts.h"
#include "dockit/report/PageRenderer.h"

#include <malloc.h>

namespace dockit::report {

void releaseRunMemory()
{
    forgetMeasures();
    forgetShapedTexts();
    ::malloc_trim(0);
}

} // namespace dockit::report
