#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QProcess;

namespace dockit::e2e {

struct Finished
{
    int exitCode = -1;
    QByteArray standardError;
};

// A host's drive C: and a print folder, and the suite's programs run against them unattended.
class Desk
{
public:
    Desk();

    QString vestran() const;
    QString printFolder() const;
    void write(const QString &name, const QByteArray &content) const;
    void writeLines(const QString &name, const QList<QByteArray> &lines) const;
    // Copies the host files of the program's bundled sample case (samples/PROGRAM).
    void copySample(const QString &program) const;

    // Runs bin/PROGRAM --press BUTTONS and waits for it to end. `environment` changes the
    // program's environment: "NAME=value" sets a variable, "NAME" removes it.
    Finished press(const QString &program, const QString &buttons, const QStringList &environment = {}) const;
    // Starts it the same way and returns at once; finish() waits for it. `inChild` runs in
    // the new process just before the program starts (to ignore a signal, to set a limit).
    std::unique_ptr<QProcess> start(const QString &program, const QString &buttons,
                                    const QStringList &environment = {},
                                    const std::function<void()> &inChild = {}) const;
    // The environment the programs run in, with those changes.
    QProcessEnvironment environment(const QStringList &changes = {}) const;
    static Finished finish(QProcess &process);
    // The PDF files in the print folder, by name.
    QStringList pdfs() const;
    QString pdfPath(const QString &name) const;

private:
    QTemporaryDir m_root;
};

// The built program of that name.
QString programPath(const QString &program);

// Output of an independent tool (pdfinfo, pdftotext, zbarimg...); fails the test when it cannot run.
QByteArray runTool(const QString &tool, const QStringList &arguments);
int pageCount(const QString &pdf);
QString pdfText(const QString &pdf, int page = 0);
QSizeF pageSizePoints(const QString &pdf);
// What zbar reads as Interleaved 2 of 5 in a band of one A4 page rendered at 200 dpi (from
// `topMm` down, `heightMm` high), one symbol per line. Copies are read one band at a time:
// zbar reports a symbol once per picture, however often it stands there.
QString scanBarcodes(const QString &pdf, int page, double topMm, double heightMm);

} // namespace dockit::e2e
