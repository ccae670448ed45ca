#include "dockit/ControlRecord.h"

namespace dockit {

using namespace records;

Text ControlRecord::outputMode(const OutputModeRule &rule, const Text &before) const
{
    switch (rule.take) {
    case OutputModeRule::Take::WhateverItHolds:
        return bound(at(rule.column), 1);
    case OutputModeRule::Take::OnlyPreview:
        return is(rule.column, kPreview) ? bound(at(rule.column), 1) : before;
    }
    return before;
}

} // namespace dockit
