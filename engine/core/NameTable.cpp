#include "engine/core/NameTable.h"

#include <functional>
#include <set>
#include <string>

namespace velmora {

std::string_view InternName(std::string_view name) {
    // A node-based set: a name, once in, never moves. Left to the end of the program.
    static auto* names = new std::set<std::string, std::less<>>();
    auto it = names->find(name);
    if (it == names->end()) it = names->emplace(name).first;
    return *it;
}

}  // namespace velmora
