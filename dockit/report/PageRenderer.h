#pragma once

#include "dockit/report/PageModel.h"

class QPainter;

namespace dockit::report {

// Draws one page of the page model with a painter on any device (printer, PDF, image).
// The one paint routine behind the preview, the printer and the PDF files.
void paintPage(QPainter &painter, const Page &page);

// Where a picture's pixels go on the page, in millimetres: the whole box of a stretched
// picture; otherwise the picture at its natural size, from the box's top-left corner, and
// what passes the box is clipped.
QRectF pictureRectMm(const DrawnItem &item);

// Forgets the lines of text shaped so far, once the runs that drew them are over, so that
// what a run keeps does not depend on the runs before it.
void forgetShapedTexts();

// A page as a picture at the given resolution, for the preview window and for checks.
QImage renderPageImage(const Page &page, double dpi);

} // namespace dockit::report
