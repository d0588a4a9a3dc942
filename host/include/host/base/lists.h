#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

/// The host's list.
template <typename T>
using UList = std::vector<T>;

/// Adds an element to a list that is sorted by `less`, behind the elements that sort with it.
template <typename T, typename Less>
T& InsertSorted(UList<T>& list, T element, Less less)
{
    const auto place = std::upper_bound(list.begin(), list.end(), element, less);
    return *list.insert(place, std::move(element));
}

/// Whether the range holds the value.
template <typename Range, typename T>
constexpr bool IsIn(const T& value, const Range& range)
{
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}
