#pragma once

#include "dockit/records/Records.h"

#include <QStringView>

#include <span>

namespace dockit {

// The control file the host writes before it starts a program: one line, the control
// record, telling which case the host meant, how documents come out and which buttons count.
inline constexpr QStringView kControlFile = u"C:\\VESTRAN\\PARAM01.txt";

// A fixed-column field of the control record (1-based start column, width).
struct ControlColumn
{
    int start;
    int width = 1;
};

// The program selector, column 100 for every reader: the case the host meant.
inline constexpr ControlColumn kProgramSelector{100};

namespace selector {
inline constexpr QStringView paidAtOnce = u"1";
inline constexpr QStringView commonPlan = u"2";
inline constexpr QStringView amnesty = u"3";
inline constexpr QStringView specialPlan = u"4";
inline constexpr QStringView stateServicesFee = u"5";
inline constexpr QStringView depositRelease = u"6";
} // namespace selector

// The output mode: "P" prints at once, "W" previews; any other mode gives no output.
inline constexpr QStringView kPrint = u"P";
inline constexpr QStringView kPreview = u"W";

// How a reader takes its output mode from the control record.
struct OutputModeRule
{
    enum class Take { WhateverItHolds, OnlyPreview };
    ControlColumn column;
    Take take;
};

// The layouts of the four readers. Nothing in the record names its layout: a record written
// for one program is read with the reader's layout, and only the program selector catches it.
namespace lumpsumLayout {
inline constexpr ControlColumn lawNumber{1, 10};
inline constexpr OutputModeRule outputMode{{51}, OutputModeRule::Take::WhateverItHolds};
} // namespace lumpsumLayout

namespace anistiaLayout {
inline constexpr ControlColumn lawNumber{1, 10};
inline constexpr ControlColumn shortLawNumber{1, 5};
inline constexpr ControlColumn certificateNumber{11, 14};
inline constexpr ControlColumn lawCode{25, 2};
inline constexpr ControlColumn sixteenColumns{34, 16};
inline constexpr ControlColumn certificateType{35};
inline constexpr OutputModeRule outputMode{{53}, OutputModeRule::Take::WhateverItHolds};
} // namespace anistiaLayout

namespace specialplanLayout {
inline constexpr ControlColumn lawLetter{1};
inline constexpr ControlColumn lawText{2, 38};
inline constexpr ControlColumn processNumber{40, 17};
inline constexpr OutputModeRule outputMode{{66}, OutputModeRule::Take::OnlyPreview};
} // namespace specialplanLayout

namespace parcelamLayout {
inline constexpr ControlColumn planKind{1, 8};
inline constexpr ControlColumn resolutionCode{9};
inline constexpr ControlColumn certificateNumber{10, 14};
inline constexpr OutputModeRule outputMode{{51}, OutputModeRule::Take::OnlyPreview};
} // namespace parcelamLayout

// One control line read with a reader's layout.
class ControlRecord
{
public:
    explicit ControlRecord(records::Text line) : m_line(std::move(line)) {}

    const records::Text &line() const { return m_line; }
    records::Text at(ControlColumn column) const { return records::field(m_line, column.start, column.width); }
    bool is(ControlColumn column, QStringView literal) const { return records::equals(at(column), literal); }
    bool isBlank(ControlColumn column) const { return dockit::records::isBlank(at(column), column.width); }

    records::Text programSelector() const { return records::bound(at(kProgramSelector), 1); }

    // A button gate: "0" in its column closes the button.
    bool gateClosed(int column) const { return is(ControlColumn{column}, u"0"); }

    // The output mode after this line, by the reader's rule, from the mode it had before.
    records::Text outputMode(const OutputModeRule &rule, const records::Text &before) const;

private:
    records::Text m_line;
};

// A case the host meant for another program: the program selector that names it and the
// message that says so. Each program has its own wording.
struct Refusal
{
    QStringView selector;
    QStringView message;
};

// Where the record's selector names one of these cases, shows its message and requests the
// end of the program; the running handler goes on, as the end request says.
void refuseOtherProgram(const ControlRecord &record, std::span<const Refusal> refusals);

} // namespace dockit
