/*
 * Checks that installQtTranslations loads Qt's own catalogue, so texts Qt looks up by context and
 * English source come back in Brazilian Portuguese. The assertion stops the test when the
 * catalogue cannot be installed.
 */
#include "dockit/platform/QtTranslations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// issue 12: Qt's own dialogs and buttons spoke English.
TEST(QtTranslations, QtsOwnTextsSpeakBrazilianPortuguese)
{
    ASSERT_TRUE(dockit::platform::installQtTranslations()) << "Debian's qt6-translations-l10n is not installed";
    const struct
    {
        const char *context;
        const char *english;
        QString portuguese;
    } texts[] = {
        {"QPlatformTheme", "Cancel", u"Cancelar"_s},
        {"QFileDialog", "Save As", u"Salvar como"_s},
    };
    for (const auto &text : texts)
        EXPECT_EQ(QCoreApplication::translate(text.context, text.english), text.portuguese) << text.english;
}

} // namespace
