#include "dockit/LauncherWindow.h"

#include "dockit/platform/Application.h"
#include "dockit/platform/Captions.h"
#include "dockit/platform/VersionDate.h"
#include "dockit/report/PreviewWindow.h"
#include "dockit/report/Report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QVariant>

namespace dockit {

using platform::Application;

LauncherWindow::LauncherWindow(QWidget *parent) : QWidget(parent) {}

void LauncherWindow::setUpLauncher(QAbstractButton *exitButton)
{
    const QVariant position = property("position");
    if (position.isValid())
        move(position.toPoint());
    platform::sizeLabelsToText(this);
    connect(exitButton, &QAbstractButton::clicked, this, &QWidget::close);
}

void LauncherWindow::closeEvent(QCloseEvent *event)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *preview = qobject_cast<report::PreviewWindow *>(window))
            preview->close();
    }
    event->accept();
    Application::requestEnd();
}

void LauncherWindow::showAtStart()
{
    const QVariant systemMenu = property("systemMenu");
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
    m_versionStamp = platform::versionStamp(a->text());
}

void LauncherWindow::standardSequence(QAbstractButton *button, QByteArrayView outputMode, const FormFactory &create)
{
    setCursor(Qt::WaitCursor);
    button->setEnabled(false);
    report::Report &report = create();
    if (outputMode == "P")
        report.print();
    else if (outputMode == "W")
        report.preview();
    unsetCursor();
    button->setEnabled(true);
}

void LauncherWindow::printAndKeepDisabled(QAbstractButton *button, const FormFactory &create)
{
    report::Report &report = create();
    button->setEnabled(false);
    report.print();
}

void LauncherWindow::previewOnly(const FormFactory &create)
{
    create().preview();
}

void LauncherWindow::printAndEnd(const FormFactory &create)
{
    create().print();
    Application::requestEnd();
}

} // namespace dockit
