/*
 * Passes the program name lumpsum and a factory for its launcher window to runProgram.
 */
#include "dockit/ProgramMain.h"
#include "lumpsum/Launcher.h"

int main(int argc, char **argv)
{
    return dockit::runProgram(argc, argv, QStringLiteral("lumpsum"), [] { return new lumpsum::TForm1; });
}
