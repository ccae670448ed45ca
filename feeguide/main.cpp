/*
 * Runs program feeguide with the fee desk launcher as its window.
 */
#include "dockit/ProgramMain.h"
#include "feeguide/Launcher.h"

int main(int argc, char **argv)
{
    return dockit::runProgram(argc, argv, QStringLiteral("feeguide"), [] { return new feeguide::TForm1; });
}
