#pragma once

#include <QString>

#include <functional>

namespace dockit {

class LauncherWindow;

// Program start, shared by every program: the application object, the launcher window
// (whose creation handler runs as it is made), then the message loop, or, with
// `--press Button1,Button2`, the named buttons pressed in turn with nobody at the screen.
//
// Exit status: 0 when the program ran (and every named button was pressed); 3 when start-up
// requested the end of the program; 4 when a named button was missing or disabled.
int runProgram(int argc, char **argv, const QString &title,
               const std::function<LauncherWindow *()> &createLauncher);

} // namespace dockit
