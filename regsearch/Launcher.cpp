/*
 * Connects the four search buttons to previews of their listings and shows the build date when the
 * window is created. Every click goes through openSearch, which checks that the host wrote the
 * search file before any form is built, so a missing search shows a message instead of an empty
 * listing. Each factory lambda builds its listing form and returns that form's report to the
 * preview.
 */
#include "regsearch/Launcher.h"

#include "dockit/platform/Application.h"
#include "dockit/records/Records.h"
#include "regsearch/NameSearchListing.h"
#include "regsearch/HistoryListing.h"
#include "regsearch/VehicleListing.h"
#include "regsearch/GenericListing.h"

using namespace Qt::StringLiterals;

namespace regsearch {

TForm1::TForm1(QWidget *parent) : dockit::LauncherWindow(parent)
{
    ui.setupUi(this);
    setUpLauncher(ui.BitBtn1);
    connectClick(ui.Button1, [this] { Button1Click(); });
    connectClick(ui.Button2, [this] { Button2Click(); });
    connectClick(ui.Button3, [this] { Button3Click(); });
    connectClick(ui.Button4, [this] { Button4Click(); });
    dockit::platform::Application::guarded([this] { FormCreate(); });
}

void TForm1::FormCreate()
{
    showVersionDate(ui.a);
}

void TForm1::Button1Click()
{
    // The message names the search whose file is absent; the factory builds the form only when the
    // file exists.
    openSearch(ui.Button1, u"C:\\VESTRAN\\PESQNOME.TXT", u"Arquivo pesquisa NOME nao foi gerado"_s,
               [] () -> dockit::report::Report & { return (new TForm2)->QuickRep1; });
}

void TForm1::Button2Click()
{
    openSearch(ui.Button2, u"C:\\VESTRAN\\HISTORIC.TXT", u"Arquivo pesquisa HISTORICO  nao foi gerado"_s,
               [] () -> dockit::report::Report & { return (new TForm3)->QuickRep1; });
}

void TForm1::Button3Click()
{
    openSearch(ui.Button3, u"C:\\VESTRAN\\CPFVEIC.TXT", u"Arquivo pesquisa VEÍCULO  nao foi gerado"_s,
               [] () -> dockit::report::Report & { return (new TForm4)->QuickRep1; });
}

void TForm1::Button4Click()
{
    openSearch(ui.Button4, u"C:\\VESTRAN\\GENERICO.TXT", u"Arquivo pesquisa INSCRITOS  nao foi gerado"_s,
               [] () -> dockit::report::Report & { return (new TForm5A)->QuickRep1; });
}

// The button stays disabled while its preview is open; a failure in the preview leaves the
// busy cursor and the disabled button as they are, as every report button does.
void TForm1::openSearch(QAbstractButton *button, QStringView file, const QString &notWritten,
                        const FormFactory &create)
{
    // Only the file's presence is checked, so an empty file still reaches the preview.
    if (dockit::records::fileExists(file)) {
        setCursor(Qt::WaitCursor);
        button->setEnabled(false);
        previewOnly(create);
    } else {
        dockit::platform::Application::showMissingFile(notWritten);
    }
    // Both branches reach this point, so the cursor and the button are restored whether the
    // preview ran or the file was missing.
    unsetCursor();
    button->setEnabled(true);
}

} // namespace regsearch
