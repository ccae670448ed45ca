#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <ostream>
#include <utility>

namespace dockit::testing {

// A document form with every field of its host file at the host's full width: the file, and
// how the form is created and printed. A new document form joins the table at the bottom.
struct DocumentCase
{
    const char *name;
    QString file;
    std::function<QList<QByteArray>()> lines; // the host file, every field at its full width
    std::function<void()> print;              // creates the form and prints its report
    // Texts that must print whole: item name and the field as the host wrote it.
    QList<std::pair<QString, QByteArray>> fields;
    // Lines the design sets so close (12 points, 4.2 mm apart) that an accented capital of the
    // later one meets a descender of the earlier one: earlier and later element, by name.
    QList<std::pair<QString, QString>> touchingLines = {};
    friend void PrintTo(const DocumentCase &c, std::ostream *os) { *os << c.name; }
};

// Every document form of every program, each at its full width.
QList<DocumentCase> fullWidthDocuments();

} // namespace dockit::testing
