/*
 * Gives every launcher its start-up placement and sizing, and a scroll fallback for oversized
 * designs. It also holds the button sequences that create forms and print or preview them. Each
 * sequence ends in releaseRuns on its jobs through a scope guard, so a throw still releases them.
 * A preview sequence instead hands that end to a chain of preview-close callbacks: previewInTurn
 * opens the next job's preview, and m_closing, set by closeEvent, stops the chain.
 */
#include "dockit/LauncherWindow.h"

#include "dockit/platform/Application.h"
#include "dockit/platform/Captions.h"
#include "dockit/platform/VersionDate.h"
#include "dockit/records/Cp1252.h"
#include "dockit/records/Records.h"
#include "dockit/report/PreviewWindow.h"
#include "dockit/report/Report.h"
#include "dockit/report/RunMemory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariant>

#include <memory>

namespace dockit {

using namespace records;

using records::bound;

using records::field;

using records::toCp1252;

using records::fromCp1252;

using platform::Application;

void setCaption(QLabel *label, const QByteArray &cp1252)
{
    platform::setCaption(label, fromCp1252(cp1252));
}

QByteArray versionStamp(const QString &versionDate)
{
    const QByteArray text = toCp1252(versionDate);
    return bound(field(text, 7, 4) + field(text, 4, 2) + field(text, 1, 2), 8);
}

namespace {

// The forms live on until the program ends; what their runs read, and what the engine kept of
// those runs, is let go when the button's sequence ends.
void releaseRuns(const std::vector<report::Printable *> &jobs)
{
    for (report::Printable *job : jobs)
        job->releaseRunData();
    // The engine's kept memory goes after every job has let go of its own.
    report::releaseRunMemory();
}

// The same for the form of a one-form sequence, however the sequence ends.
auto releasedAtEnd(report::Report &report)
{
    // The guard holds the report by reference; forms live until the program ends, so it stays
    // valid.
    return qScopeGuard([&report] { releaseRuns({&report}); });
}

} // namespace

LauncherWindow::LauncherWindow(QWidget *parent) : QWidget(parent) {}

void LauncherWindow::setUpLauncher(QAbstractButton *exitButton)
{
    const QVariant position = property("position");
    if (position.isValid())
        move(position.toPoint());
    platform::sizeLabelsToText(this);
    m_exitButton = exitButton;
    connect(exitButton, &QAbstractButton::clicked, this, &QWidget::close);
}

void LauncherWindow::closeEvent(QCloseEvent *event)
{
    // Previews closing with the launcher open no further preview of their sequence.
    m_closing = true;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *preview = qobject_cast<report::PreviewWindow *>(window))
            preview->close();
    }
    event->accept();
    Application::requestEnd();
}

void LauncherWindow::fitInto(const QSize &room)
{
    const QRect design = childrenRect();
    // right() and bottom() are inclusive: a design ending at x 799 fits a room 800 wide.
    if (design.right() < room.width() && design.bottom() < room.height())
        return;
    // Reparenting rebuilds the focus chain in parent order, so the tab order is taken first and
    // laid back afterwards.
    QList<QWidget *> tabOrder;
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        tabOrder.append(w);

    auto *area = new QWidget;
    area->setFixedSize(design.right() + 1, design.bottom() + 1);
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // setParent hides a widget, so each child's own hidden state is kept and set back.
        const bool hidden = child->isHidden();
        child->setParent(area);
        child->setHidden(hidden);
    }
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(area);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window may be made as small as the clerk likes: the area scrolls. A layout that
    // set the window's least size would also ask window systems without size hints for one.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(scroll);
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
    // Only shrinks: a window already inside the room keeps its size.
    resize(size().boundedTo(room));
}

void LauncherWindow::showAtStart()
{
    if (const QScreen *screen = this->screen())
        fitInto(screen->availableGeometry().size());
    const QVariant systemMenu = property("systemMenu");
    // Only an explicit false drops the system menu; a missing property keeps the default frame.
    if (systemMenu.isValid() && !systemMenu.toBool())
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (property("maximised").toBool())
        showMaximized();
    else
        show();
}

void LauncherWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // update repaints so the focus frame appears without waiting for a key.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !testAttribute(Qt::WA_KeyboardFocusChange)) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        update();
    }
}

void LauncherWindow::connectClick(QAbstractButton *button, std::function<void()> handler)
{
    connect(button, &QAbstractButton::clicked, this,
            [handler = std::move(handler)] { Application::guarded(handler); });
}

void LauncherWindow::showVersionDate(QLabel *a)
{
    platform::setCaption(a, platform::versionDate());
    m_versionStamp = dockit::versionStamp(a->text());
}

void LauncherWindow::standardSequence(QAbstractButton *button, QByteArrayView outputMode, const FormFactory &create)
{
    produceInTurn(button, outputMode, [&create] { return Jobs{&create()}; });
}

void LauncherWindow::produceInTurn(QAbstractButton *button, QByteArrayView outputMode, const JobsFactory &create)
{
    setCursor(Qt::WaitCursor);
    button->setEnabled(false);
    const auto cursorBack = qScopeGuard([this] { unsetCursor(); });
    // However the sequence ends, through an error box too, it ends as it would have: the
    // button enabled again, so the clerk can try again once the host has written the file or
    // the printer is back.
    auto jobs = std::make_shared<Jobs>();
    // The jobs are shared and the button watched through QPointer because a preview sequence runs
    // this end later, from a close callback, after this call has returned and perhaps after the
    // button is gone.
    const std::function<void()> end = [pressed = QPointer<QAbstractButton>(button), jobs] {
        if (pressed)
            pressed->setEnabled(true);
        releaseRuns(*jobs);
    };
    // Armed before create, so a form that fails to be created still re-enables the button.
    auto endNow = qScopeGuard(end);
    *jobs = create();
    if (outputMode == "P") {
        for (report::Printable *job : *jobs)
            job->print();
    } else if (outputMode == "W") {
        // The preview chain now owns the end; any mode besides P and W runs it on return.
        endNow.dismiss();
        previewInTurn(*jobs, 0, end);
    }
}

void LauncherWindow::printUnlessPreview(QByteArrayView outputMode, const JobsFactory &create)
{
    auto jobs = std::make_shared<Jobs>();
    const std::function<void()> end = [jobs] { releaseRuns(*jobs); };
    auto endNow = qScopeGuard(end);
    *jobs = create();
    if (outputMode == "W") {
        endNow.dismiss();
        previewInTurn(*jobs, 0, end);
        return;
    }
    for (report::Printable *job : *jobs)
        job->print();
}

void LauncherWindow::previewInTurn(const Jobs &jobs, std::size_t next, const std::function<void()> &end)
{
    // Ends the sequence when no job is left or the launcher is closing, and also if preview
    // throws: the guard is dismissed only after the close callback is registered.
    auto endNow = qScopeGuard(end);
    if (next == jobs.size() || m_closing)
        return;
    QPointer<LauncherWindow> launcher(this);
    // The callback holds its own copy of the job list and the end, independent of this call's
    // frame; a launcher destroyed before the preview closes ends the sequence straight away.
    jobs[next]->preview([launcher, jobs, next, end] {
        if (launcher)
            Application::guarded([&] { launcher->previewInTurn(jobs, next + 1, end); });
        else
            end();
    });
    endNow.dismiss();
}

void LauncherWindow::printAndKeepDisabled(QAbstractButton *button, const FormFactory &create)
{
    report::Report &report = create();
    const auto release = releasedAtEnd(report);
    // Disabled only after the form exists, and never enabled again here.
    button->setEnabled(false);
    report.print();
}

void LauncherWindow::previewOnly(const FormFactory &create)
{
    report::Report &report = create();
    auto release = releasedAtEnd(report);
    // The close callback takes over the release, so the guard is dismissed only once preview has
    // accepted it.
    report.preview([&report] { releaseRuns({&report}); });
    release.dismiss();
}

void LauncherWindow::printAndEnd(const FormFactory &create)
{
    report::Report &report = create();
    const auto release = releasedAtEnd(report);
    report.print();
    Application::requestEnd();
}

} // namespace dockit
