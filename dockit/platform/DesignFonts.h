#pragma once

namespace dockit::platform {

// The launchers are laid out in "MS Sans Serif", which a Debian machine does not have.
// Without help fontconfig falls back to the wider DejaVu Sans and neighbouring labels run
// into each other; Liberation Sans is close to its widths at the sizes the launchers use.
// Reports set some fixed columns in "Lucida Console": fontconfig would also give DejaVu Sans,
// proportional and wider, so it is drawn in Liberation Mono, fixed-pitch with the same advance.
// Called once, after the application object exists and before any window is made.
void substituteDesignFonts();

} // namespace dockit::platform
