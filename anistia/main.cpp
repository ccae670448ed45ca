/*
 * Starts anistia, giving runProgram its name and a factory for the launcher TForm1.
 */
#include "anistia/Launcher.h"
#include "dockit/ProgramMain.h"

int main(int argc, char **argv)
{
    return dockit::runProgram(argc, argv, QStringLiteral("anistia"), [] { return new anistia::TForm1; });
}
