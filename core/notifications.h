#pragma once
// One-line notifications ("NOT ENOUGH COINS", "SAVED TO EXPORTS") shown over whatever is on screen.
#include <string>

namespace ws {

struct Notifications {
    // Shows `message` on the notification view when one exists; otherwise nothing.
    static void ShowNoti(const std::string& message);
};

}  // namespace ws
