#pragma once

#include <cstddef>
#include <type_traits>

// A table keyed by an enum that ends in Count: each row names its value in
// the member Key, and the rows stand in the order of the values, so that
// the row of a value is rows[value]. Checked with static_assert where the
// table is defined: a value without its row, or a row out of place, stops
// the build there.
namespace enumrows {
template <auto Key, typename Row, std::size_t N>
constexpr bool oneRowEachInOrder(const Row (&rows)[N])
{
    using Enum = std::remove_cv_t<std::remove_reference_t<decltype(rows[0].*Key)>>;
    if (N != std::size_t(Enum::Count))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].*Key != Enum(i))
            return false;
    }
    return true;
}
}
