/*
 * Gathers the changes of each control, merging repeated settings of one control into one entry,
 * and tells whether an operation changes anything.
 */
#include "screen_change.h"

#include <algorithm>

namespace drill {

ControlChange& ScreenChange::Of(ControlId control) {
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&](const ControlChange& c) { return c.control == control; });
    if (found != controls.end()) {
        return *found;
    }
    // A control seen for the first time goes last, so the changes stay in the order of first use.
    return controls.emplace_back(ControlChange{.control = control});
}

bool ScreenChange::Empty() const {
    return controls.empty() && !question && !end && !status && !announcement && !alert && !focus;
}

} // namespace drill
