#include "dockit/ProgramMain.h"
#include "regsearch/Launcher.h"

int main(int argc, char **argv)
{
    return dockit::runProgram(argc, argv, QStringLiteral("regsearch"), [] { return new regsearch::TForm1; });
}
