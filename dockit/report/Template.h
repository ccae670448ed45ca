#pragma once

#include "dockit/report/PageModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace dockit::report {

enum class BandKind { Title, PageHeader, Detail, SubDetail, Summary, PageFooter };

struct ElementTemplate
{
    enum class Kind { Box, Text, Image, SysData, Memo };
    enum class SysData { PageNumber, Date };

    Kind kind = Kind::Text;
    QString name;
    QRectF rectMm; // from the band's top-left corner
    int line = 0;  // where the template writes it, for messages

    double outlinePx = 1.0;
    bool filled = true;
    QColor fill = Qt::white;

    QByteArray caption; // code page 1252, like every text the engine prints
    // The caption a program that prints this text without accents uses instead; empty when
    // the text has no such wording.
    QByteArray unaccentedCaption;
    FontSpec font;
    Align align = Align::Left;
    bool autoSize = true;
    bool opaque = true;
    bool wrap = false;
    // A row of a listing: too long for its line even condensed, it continues on further
    // lines and its band grows to hold them.
    bool grow = false;
    bool enabled = true;

    QString imageSource;
    QImage image;
    bool stretch = false;

    SysData sysData = SysData::PageNumber;

    QList<QByteArray> lines; // a memo's fixed lines, one under the other
};

struct BandTemplate
{
    QString name;
    BandKind kind = BandKind::Detail;
    double heightMm = 0.0;
    double widthMm = 0.0; // 0: as wide as the page between its margins
    bool enabled = true;
    QList<ElementTemplate> elements;
};

// The pattern of one report: page setup, bands and elements. Loaded once; runs never change it.
struct ReportTemplate
{
    QString name;
    QString title;  // the document's name, as the printer queue and the preview show it
    QString source; // the file it was read from
    PageSetup page;
    // The texts' font where an element names none.
    FontSpec font;
    // With no row at all, the page bands (title, header, summary, footer) still print once.
    bool printIfEmpty = false;
    QList<BandTemplate> bands;
};

// Reads a template (a Qt resource path or a file). A template may derive from a base template
// (`base`), which it names by path and changes element by element. Throws TemplateError naming
// the template, the line and the element for anything it does not understand.
std::shared_ptr<const ReportTemplate> loadTemplate(const QString &path);
std::shared_ptr<const ReportTemplate> parseTemplate(const QByteArray &xml, const QString &source);

} // namespace dockit::report
