#pragma once
// A text the game shows, named by its row in the text table, with the English it was written in:
// what shows when the table is missing, broken or lacks the row.
#include <string>
#include <string_view>
#include <vector>

namespace ws {

struct TextKey {
    std::string_view key;
    std::string_view english;
};

// A text with what goes into it ("DAY {0}" with "3"), for a label that is told it later.
struct LocalText {
    TextKey key;
    std::vector<std::string> args;
};

}  // namespace ws
