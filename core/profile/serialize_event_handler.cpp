/*
 * Ties loading and saving of the profile to the component's life: creation loads, pause and quit
 * both go through SaveData.
 */
#include "core/profile/serialize_event_handler.h"

#include "core/profile/option_setting.h"
#include "core/profile/profile_storage.h"
#include "engine/device/haptics.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace ws {

void SerializeEventHandler::Awake() {
    world().DontDestroyOnLoad(gameObject());
    // Passing false keeps a profile loaded earlier, together with its unsaved changes.
    UserData::Load(false);
    userData = UserData::current.get();
}

void SerializeEventHandler::SaveData() {
    saveData = true;
    UserData::Save();
    OptionSetting::Save();
    // UserData::Save flushes before the switches are set, so they need this flush.
    ProfileStorage::Get().Save();
}

void SerializeEventHandler::OnApplicationPause(bool paused) {
    if (!paused) return;
    SaveData();
    // Only a motor someone already started; asking for Haptics here would make one.
    if (Haptics* haptics = world().TryGet<Haptics>()) haptics->Cancel();
}

void SerializeEventHandler::OnApplicationQuit() {
    SaveData();
}

}  // namespace ws
