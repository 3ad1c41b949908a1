#pragma once

#include "screen_change.h"

#include <optional>
#include <string>
#include <vector>

// Reads a screen change as a test asks of it: what one control is given,
// wherever in the change that stands (among its controls, or in a new
// question's layout, which is applied after them).
namespace screen_reading {

// The changes of one control, in the order they are applied.
inline std::vector<const drill::ControlChange*> ChangesOf(const drill::ScreenChange& change,
                                                          drill::ControlId id) {
    std::vector<const drill::ControlChange*> found;
    const auto search = [&](const std::vector<drill::ControlChange>& controls) {
        for (const drill::ControlChange& control : controls) {
            if (control.control == id) {
                found.push_back(&control);
            }
        }
    };
    search(change.controls);
    if (change.question) {
        search(change.question->layout);
    }
    return found;
}

// What the change leaves of one property of a control: the last value set,
// or nothing where the change leaves the property as it was.
template <typename Value>
std::optional<Value> Latest(const drill::ScreenChange& change, drill::ControlId id,
                            std::optional<Value> drill::ControlChange::*property) {
    std::optional<Value> latest;
    for (const drill::ControlChange* control : ChangesOf(change, id)) {
        if (control->*property) {
            latest = control->*property;
        }
    }
    return latest;
}

inline std::optional<std::string> TextOf(const drill::ScreenChange& change, drill::ControlId id) {
    return Latest(change, id, &drill::ControlChange::text);
}

inline std::optional<bool> ShownOf(const drill::ScreenChange& change, drill::ControlId id) {
    return Latest(change, id, &drill::ControlChange::shown);
}

inline std::optional<std::string> SpokenNameOf(const drill::ScreenChange& change,
                                               drill::ControlId id) {
    return Latest(change, id, &drill::ControlChange::spokenName);
}

inline std::optional<drill::control_table::Point> PlaceOf(const drill::ScreenChange& change,
                                                          drill::ControlId id) {
    return Latest(change, id, &drill::ControlChange::place);
}

} // namespace screen_reading
