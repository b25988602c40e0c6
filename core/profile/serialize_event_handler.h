#pragma once
// Lives in the main scene and survives scene loads: loads the profile when it is created and
// writes the profile and the switches whenever the game goes to the background or quits, the last
// moments a phone reliably gives us.
#include "core/profile/user_data.h"
#include "engine/component.h"

namespace ws {

class SerializeEventHandler : public Component {
public:
    // The profile loaded at creation (whoever loaded it first).
    UserData* userData = nullptr;
    // Set by the first SaveData.
    bool saveData = false;

    // Writes the profile and the switches and flushes the store.
    void SaveData();

protected:
    void Awake() override;
    // A pause also stops any buzz still running, so the phone doesn't vibrate in the player's pocket.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace ws
