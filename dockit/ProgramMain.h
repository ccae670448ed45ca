#pragma once

#include <QString>

#include <functional>

namespace dockit {

class LauncherWindow;

// Program start, shared by every program: the application object, the launcher window
// (whose creation handler runs as it is made), then the message loop, or, with
// `--press Button1,Button2`, the named buttons pressed in turn with nobody at the screen.
//
// Exit status of an unattended run: 0 when every named button was pressed, each produced
// a page and no error box was shown; 3 when start-up refused a case meant for another
// program; 4 when a named button was missing or disabled; 5 when an error box was shown or a
// document did not come out for a missing file (at start-up too: parcelam's control file);
// 6 when nothing failed but a pressed button produced no page (an empty host file, an
// output mode that neither prints nor previews, codes under which its document prints
// nothing): the host learns that the documents did not all come out.
int runProgram(int argc, char **argv, const QString &title,
               const std::function<LauncherWindow *()> &createLauncher);

} // namespace dockit
