#include "dockit/report/PreviewWindow.h"

#include "dockit/platform/Application.h"
#include "dockit/report/PageRenderer.h"
#include "dockit/report/PageSink.h"
#include "dockit/report/PdfSink.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace dockit::report {
namespace {

constexpr double kScreenDpi = 96.0;
constexpr double kZoomStep = 1.25;
// While a long run is being laid out, the window answers the clerk at least this often.
constexpr qint64 kEventsEveryMs = 50;

// Hands each page of the run to the preview window as soon as it is laid out.
class PreviewSink : public PageSink
{
public:
    explicit PreviewSink(PreviewWindow *window) : m_window(window) {}

    void addPage(Page &&page) override
    {
        // A window closed during the run takes no more pages; the run just finishes.
        if (m_window)
            m_window->addPage(std::move(page));
    }

    void endJob() override
    {
        if (m_window)
            m_window->finishRun(m_job);
    }

private:
    QPointer<PreviewWindow> m_window;
};

} // namespace

PreviewWindow::PreviewWindow(Printable &report) : m_report(report)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Visualização - %1"_s.arg(report.title()));

    QToolBar *bar = addToolBar(u"Páginas"_s);
    bar->setMovable(false);
    bar->addAction(u"Primeira"_s, this, [this] { showPage(0); });
    bar->addAction(u"Anterior"_s, this, [this] { showPage(m_current - 1); });
    bar->addAction(u"Próxima"_s, this, [this] { showPage(m_current + 1); });
    bar->addAction(u"Última"_s, this, [this] { showPage(pageCount() - 1); });
    bar->addSeparator();
    bar->addAction(u"Zoom +"_s, this, [this] { setZoom(m_zoom * kZoomStep); });
    bar->addAction(u"Zoom -"_s, this, [this] { setZoom(m_zoom / kZoomStep); });
    bar->addAction(u"100%"_s, this, [this] { setZoom(1.0); });
    bar->addSeparator();
    m_wholeJobActions << bar->addAction(u"Imprimir"_s, this, &PreviewWindow::printAgain);
    m_wholeJobActions << bar->addAction(u"Salvar PDF"_s, this, &PreviewWindow::saveAsPdf);
    for (QAction *action : m_wholeJobActions)
        action->setEnabled(false);
    bar->addSeparator();
    bar->addAction(u"Fechar"_s, this, &QWidget::close);

    m_view = new QLabel;
    m_view->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_view);
    m_scroll->setWidgetResizable(true);
    m_scroll->setBackgroundRole(QPalette::Dark);
    setCentralWidget(m_scroll);
    m_status = new QLabel;
    statusBar()->addWidget(m_status);
    resize(900, 1000);
    refresh();
}

void PreviewWindow::showAndWait(Printable &report)
{
    QPointer<PreviewWindow> window = new PreviewWindow(report);
    PreviewSink sink(window);
    try {
        report.run(sink);
    } catch (...) {
        delete window;
        throw;
    }
    if (!window)
        return;
    window->show();
    QEventLoop loop;
    connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void PreviewWindow::addPage(Page &&page)
{
    m_pages.append(std::move(page));
    if (m_pages.size() == 1) {
        show();
        refresh();
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (m_pages.size() == 1 || now - m_lastEventsMs >= kEventsEveryMs) {
        m_lastEventsMs = now;
        showProgress();
        QCoreApplication::processEvents();
    }
}

void PreviewWindow::finishRun(const JobInfo &job)
{
    m_job = job;
    m_running = false;
    for (QAction *action : m_wholeJobActions)
        action->setEnabled(true);
    refresh();
}

void PreviewWindow::showPage(int index)
{
    m_current = std::clamp(index, 0, std::max(0, pageCount() - 1));
    refresh();
}

void PreviewWindow::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, 0.25, 4.0);
    refresh();
}

void PreviewWindow::refresh()
{
    if (m_pages.isEmpty()) {
        m_view->setText(m_running ? QString() : u"Nenhuma página"_s);
        m_status->setText(QString());
        return;
    }
    m_view->setPixmap(QPixmap::fromImage(renderPageImage(m_pages.at(m_current), kScreenDpi * m_zoom)));
    showProgress();
}

void PreviewWindow::showProgress()
{
    m_status->setText(u"Página %1 de %2%3   %4%"_s.arg(m_current + 1)
                          .arg(pageCount())
                          .arg(m_running ? u"..."_s : QString())
                          .arg(qRound(m_zoom * 100)));
}

void PreviewWindow::printAgain()
{
    platform::Application::guarded([this] { m_report.print(); });
}

void PreviewWindow::saveAsPdf()
{
    const QString path = QFileDialog::getSaveFileName(this, u"Salvar como PDF"_s, m_job.title + u".pdf"_s,
                                                      u"Documento PDF (*.pdf)"_s);
    if (path.isEmpty())
        return;
    platform::Application::guarded([&] { writePdf(path, m_job, m_pages); });
}

} // namespace dockit::report
