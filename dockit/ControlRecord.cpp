/*
 * Computes a reader's output mode from one control line and refuses cases meant for another
 * program, showing each matching refusal's message and requesting the end.
 */
#include "dockit/ControlRecord.h"

#include "dockit/platform/Application.h"

namespace dockit {

using namespace records;

Text ControlRecord::outputMode(const OutputModeRule &rule, const Text &before) const
{
    switch (rule.take) {
    case OutputModeRule::Take::WhateverItHolds:
        return bound(at(rule.column), 1);
    case OutputModeRule::Take::OnlyPreview:
        // OnlyPreview keeps the earlier mode unless the column holds W: a P there leaves before
        // unchanged.
        return is(rule.column, kPreview) ? bound(at(rule.column), 1) : before;
    }
    return before;
}

void refuseOtherProgram(const ControlRecord &record, std::span<const Refusal> refusals)
{
    for (const Refusal &refusal : refusals) {
        if (record.is(kProgramSelector, refusal.selector)) {
            platform::Application::showMessage(refusal.message.toString());
            platform::Application::requestEnd();
        }
    }
}

} // namespace dockit
