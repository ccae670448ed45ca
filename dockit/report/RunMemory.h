#pragma once

namespace dockit::report {

// When a button's sequence ends, the engine lets go of what it kept of the sequence's runs:
// the measures of their texts and the lines it shaped for them. The allocator then gives back
// to the system the memory the runs freed, which it would otherwise keep for later. So every
// press starts from the footprint the first press started from, and what a run needs does not
// depend on the runs before it.
void releaseRunMemory();

} // namespace dockit::report
