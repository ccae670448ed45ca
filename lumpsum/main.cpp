#include "dockit/ProgramMain.h"
#include "lumpsum/Unit1.h"

int main(int argc, char **argv)
{
    return dockit::runProgram(argc, argv, QStringLiteral("lumpsum"), [] { return new lumpsum::TForm1; });
}
