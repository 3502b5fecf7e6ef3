#pragma once
// Dropping a few entries from a long list kept in creation order, without reading every entry's
// object: the entries to drop are found by a binary search on their creation numbers, and the
// rest of the list is closed up in one pass. The end of the frame does this for every list the
// scene keeps, where a check of each entry's object (thousands of them, each a cache miss) was
// the cost.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

// `list` and `drop` are both sorted by `orderOf` (ascending, no two entries alike); entries of
// `drop` missing from `list` are passed over. Survivors keep their order.
template <class T, class OrderOf>
void DropInCreationOrder(std::vector<T*>& list, const std::vector<T*>& drop, OrderOf orderOf) {
    if (list.empty() || drop.empty()) return;
    size_t read = 0;   // first entry not yet looked at or kept
    size_t write = 0;  // where the next survivor goes
    bool dropped = false;
    for (T* d : drop) {
        const uint64_t order = orderOf(d);
        auto at = std::lower_bound(list.begin() + static_cast<std::ptrdiff_t>(read), list.end(),
                                   order, [&](const T* e, uint64_t o) { return orderOf(e) < o; });
        if (at == list.end()) break;
        if (*at != d) continue;
        const size_t pos = static_cast<size_t>(at - list.begin());
        if (!dropped) {
            write = pos;
            dropped = true;
        } else {
            std::copy(list.begin() + static_cast<std::ptrdiff_t>(read),
                      list.begin() + static_cast<std::ptrdiff_t>(pos),
                      list.begin() + static_cast<std::ptrdiff_t>(write));
            write += pos - read;
        }
        read = pos + 1;
    }
    if (!dropped) return;
    std::copy(list.begin() + static_cast<std::ptrdiff_t>(read), list.end(),
              list.begin() + static_cast<std::ptrdiff_t>(write));
    list.resize(write + (list.size() - read));
}

}  // namespace velmora
