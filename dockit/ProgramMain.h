#pragma once

#include <QString>

#include <functional>

namespace dockit {

class LauncherWindow;

// Program start, shared by every program: the application object, the launcher window
// (whose creation handler runs as it is made), then the message loop, or, with
// `--press Button1,Button2`, the named buttons pressed in turn with nobody at the screen.
//
// Exit status of an unattended run: 0 when every named button was pressed and no error box
// was shown; 3 when start-up requested the end of the program; 4 when a named button was
// missing or disabled; 5 when a button was pressed but an error box was shown (a missing
// file, no printer): the host learns that the documents did not all come out.
int runProgram(int argc, char **argv, const QString &title,
               const std::function<LauncherWindow *()> &createLauncher);

} // namespace dockit
