/*
 * Runs the projsheet program with its one-button launcher as first window.
 */
#include "dockit/ProgramMain.h"
#include "projsheet/Launcher.h"

int main(int argc, char **argv)
{
    return dockit::runProgram(argc, argv, QStringLiteral("projsheet"), [] { return new projsheet::TForm1; });
}
