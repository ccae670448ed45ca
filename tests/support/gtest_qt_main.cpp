/*
 * Runs the Google Test suites inside a QApplication, which the forms under test need. It selects
 * the offscreen platform before the application is built, unless one is already set, and
 * substitutes the design fonts before any test runs.
 */
#include "dockit/platform/DesignFonts.h"
#include "dockit/platform/RuntimeFolder.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const dockit::platform::RuntimeFolder runtimeFolder;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dockit::platform::substituteDesignFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
