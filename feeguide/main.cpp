#include "dockit/ProgramMain.h"
#include "feeguide/Unit1.h"

int main(int argc, char **argv)
{
    return dockit::runProgram(argc, argv, QStringLiteral("feeguide"), [] { return new feeguide::TForm1; });
}
