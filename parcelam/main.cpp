/*
 * Runs the parcelam program with its launcher, TForm1, as first window.
 */
#include "dockit/ProgramMain.h"
#include "parcelam/Launcher.h"

int main(int argc, char **argv)
{
    return dockit::runProgram(argc, argv, QStringLiteral("parcelam"), [] { return new parcelam::TForm1; });
}
