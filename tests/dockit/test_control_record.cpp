/*
 * Unit tests for ControlRecord, which reads one-character settings at 1-based columns of a control
 * line. lineWith fills a line of the given length with spaces and writes each (column, character)
 * pair at index column-1, so column 100 is index 99. The tests pin the program selector to column
 * 100 exactly. They check how each reader's OutputModeRule turns its column into a mode or falls
 * back to the default passed in, and that only '0' closes a gate.
 */
#include "dockit/ControlRecord.h"

#include <gtest/gtest.h>

using namespace dockit;

namespace {

QByteArray lineWith(std::initializer_list<std::pair<int, char>> columns, int length = 100)
{
    QByteArray line(length, ' ');
    for (const auto &[column, value] : columns)
        line[column - 1] = value;
    return line;
}

TEST(ControlRecord, SelectorIsColumnHundredExactly)
{
    EXPECT_EQ(ControlRecord(lineWith({{100, '1'}})).programSelector(), "1");
    EXPECT_FALSE(ControlRecord(lineWith({{99, '1'}})).is(kProgramSelector, selector::paidAtOnce));
    // A 60-character line has no column 100, so the selector comes back empty instead of failing.
    EXPECT_EQ(ControlRecord(lineWith({}, 60)).programSelector(), "");
}

TEST(ControlRecord, OutputModeByEachReadersRule)
{
    struct Case
    {
        QByteArray line;
        OutputModeRule rule;
        QByteArray expected;
    };
    const Case cases[] = {
        {lineWith({{51, 'W'}}), lumpsumLayout::outputMode, "W"},
        {lineWith({{51, 'w'}}), lumpsumLayout::outputMode, "w"},       // taken whatever it holds
        {lineWith({}, 50), lumpsumLayout::outputMode, ""},             // a short line empties it
        {lineWith({{53, 'X'}}, 60), anistiaLayout::outputMode, "X"},
        {lineWith({{66, 'W'}}), specialplanLayout::outputMode, "W"},
        {lineWith({{66, 'X'}}), specialplanLayout::outputMode, "P"},   // only W changes it
        {lineWith({{51, 'w'}}), parcelamLayout::outputMode, "P"},
        {lineWith({}, 20), parcelamLayout::outputMode, "P"},
    };
    // Every case uses "P" as the default, so a result of "P" means the rule fell back. A failing
    // row is labelled by its trimmed line.
    for (const Case &c : cases)
        EXPECT_EQ(ControlRecord(c.line).outputMode(c.rule, "P"), c.expected) << c.line.trimmed().constData();
}

TEST(ControlRecord, GatesCloseOnZeroOnly)
{
    const ControlRecord record(lineWith({{27, '0'}, {28, '1'}}, 30));
    EXPECT_TRUE(record.gateClosed(27));
    EXPECT_FALSE(record.gateClosed(28));
    EXPECT_FALSE(record.gateClosed(29));
    EXPECT_FALSE(record.gateClosed(40)) << "beyond the end of the line no gate closes";
}

} // namespace
