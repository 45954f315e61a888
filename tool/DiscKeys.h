// The keys under which asset indexes name a disc's sound: "minecraft/sounds/records/<t>" (current
// indexes), "sounds/records/<t>" and "records/<t>" (the legacy index lists each disc under both).
// All three end in "records/<t>", so a search finds that tail and asks what stands before it.
#pragma once
#include <cstddef>
#include <string_view>

// The part of the key before its "records/" at `recordsAt`, opening quote included ("\"",
// "\"sounds/" or "\"minecraft/sounds/"); empty when no disc key's form stands there. A key's
// opening quote is never the trail byte of a GBK character.
inline std::string_view DiscKeyHeadBefore(std::string_view text, size_t recordsAt) {
    for (std::string_view head : {"\"minecraft/sounds/", "\"sounds/", "\""})
        if (recordsAt >= head.size() && text.compare(recordsAt - head.size(), head.size(), head) == 0) return head;
    return {};
}
