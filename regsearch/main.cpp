#include "dockit/ProgramMain.h"
#include "regsearch/Unit1.h"

int main(int argc, char **argv)
{
    return dockit::runProgram(argc, argv, QStringLiteral("regsearch"), [] { return new regsearch::TForm1; });
}
