/*
 * Runs the program named specialplan, handing dockit a lambda that creates a specialplan::TForm1.
 */
#include "dockit/ProgramMain.h"
#include "specialplan/Launcher.h"

int main(int argc, char **argv)
{
    return dockit::runProgram(argc, argv, QStringLiteral("specialplan"), [] { return new specialplan::TForm1; });
}
