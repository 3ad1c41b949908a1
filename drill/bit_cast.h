#pragma once

#include <cstring>
#include <type_traits>

namespace drill {

// The bits of a value read as another type of the same size, as
// std::bit_cast gives them; not every standard library the drill is built
// with has std::bit_cast.
template <typename To, typename From> To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From), "a bit cast keeps the size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>,
                  "a bit cast copies plain bits");
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

} // namespace drill
