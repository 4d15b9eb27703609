// Joining the lists of a room's declaration: flag families and shared restore lines written once and
// put together where the declaration needs them, in order.
#pragma once

#include <initializer_list>
#include <vector>

namespace room {

template <class T>
std::vector<T> join(std::initializer_list<std::vector<T>> parts) {
    std::vector<T> all;
    for (const std::vector<T>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace room
