/*
 * Starts depositpay, giving runProgram its name and a factory for the launcher TForm1.
 */
#include "depositpay/Launcher.h"
#include "dockit/ProgramMain.h"

int main(int argc, char **argv)
{
    return dockit::runProgram(argc, argv, QStringLiteral("depositpay"), [] { return new depositpay::TForm1; });
}
