#pragma once

#include "dockit/report/PageModel.h"

#include <QByteArray>
#include <QByteArrayView>

namespace dockit::report {

// A page as plain text (UTF-8), for a person reading a diff and for tests comparing pages:
// a first line "page N size=WxH", then one line per drawn item in drawing order, indented by
// two blanks. Every position and size is in millimetres to a tenth, so a move of half a
// millimetre shows; nothing depends on the clock, the machine or the run.
//
//   box NAME at=L,T size=WxH outline=PX fill=white|none|#rrggbb
//   text NAME at=L,T size=WxH font="Family SIZE [bold] [italic] [underline]" align=left|right|center
//        [scale=0.950] [background=white] ink=L,T,WxH text="..."      (a text without ink: ink=none)
//   text NAME ... lines=N            followed by N lines '    | "..."' (a wrapping text)
//   image NAME at=L,T size=WxH picture="SOURCE" natural=WxHpx [stretch] drawn=L,T,WxH sha1=XXXXXXXX
//
// Texts are quoted with \" and \\ escaped; a byte that is no printable character (a TAB, a
// control character, a byte code page 1252 leaves undefined) is written \xNN.
QByteArray dumpPage(const Page &page);

// The text as a dump writes it, quoted and escaped, and back (false for a malformed one).
QByteArray quoteDumpText(QByteArrayView cp1252);
bool unquoteDumpText(QByteArrayView quoted, QByteArray &cp1252);

// A page read back from its dump, as far as a dump tells it: enough to draw it again. A
// picture whose source is a resource path is loaded from it; any other picture (one made at
// run time) is left empty for the caller to make. Throws std::runtime_error naming the line
// for anything it does not understand.
Page readPageDump(QByteArrayView dump);

} // namespace dockit::report
