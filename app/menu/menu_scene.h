#pragma once
// The main menu's scene values, from assets/scenes/menu.json: the workshop behind the menu (the
// game camera's first place, the swaying rig, the lit wall and its colours, the bench and the
// turning log), the kept pieces' turntable, and where the menu's buttons and the always-there
// corner buttons sit on the 1080 x 1920 reference screen. The file spells out every value; one
// that can't be used (missing, not JSON, a member left out or of the wrong kind) is refused whole
// with one error naming the file and the fault, and the built-in values below are used.
#include <string>
#include <vector>

#include "app/art/wood_texture.h"
#include "core/data/scene_records.h"
#include "engine/math/math.h"
#include "screens/background_color.h"

namespace ws {

struct MenuSceneValues {
    // --- the game camera, which serves the levels too
    Vector3 cameraPosition{0, 0.6f, -9.5f};
    Vector3 cameraEuler{-2, 0, 0};
    Color cameraBackground{0.95f, 0.86f, 0.72f, 1};
    float cameraFieldOfView = 50;

    // --- the set, raised so the turning log sits between the title and the workshop buttons
    float setRaise = 1.3f;
    // The rig sways slowly about the bench and pulls back on narrow phones so the bench fits. Its
    // scale turns the camera controller's distances (1.15 to 1.5) into this set's (about 7.5 to 9.8).
    float rigHeight = 0.6f;  // above the world's origin
    float rigScale = 6.55f;
    Vector3 mountPosition{0, 0, -1.45f};
    Vector3 mountEuler{-2, 0, 0};

    // --- the wall behind the bench, one pair of colours picked for every level started
    float wallDistance = 20;
    std::vector<ColorPair> wallColors{
        {{0.99f, 0.93f, 0.80f, 1}, {0.87f, 0.70f, 0.49f, 1}},  // caramel
        {{0.99f, 0.95f, 0.84f, 1}, {0.83f, 0.74f, 0.52f, 1}},  // honey
        {{0.95f, 0.95f, 0.86f, 1}, {0.70f, 0.72f, 0.56f, 1}},  // sage
        {{0.97f, 0.93f, 0.86f, 1}, {0.72f, 0.66f, 0.60f, 1}},  // ash
    };
    SceneLight light{{50, -30, 0}, 1.1f};

    // --- the bench and the player's log turning on it, in the set's frame
    Vector3 benchPosition{0, 0.2f, 0};
    Vector3 benchSize{4.2f, 0.3f, 1.8f};
    WoodLook benchWood{Color(0.55f, 0.36f, 0.2f, 1), Color(0.38f, 0.23f, 0.12f, 1), 18, 3};
    Vector3 logPosition{0, 0.95f, 0};
    float logRadius = 0.42f;
    float logLength = 2.8f;
    Color logTint{0.8f, 0.8f, 0.8f, 1};  // pale woods would burn white under the lamp
    float logTurnSeconds = 3;            // for a whole turn

    // --- the kept pieces' turntable: straight ahead of the menu camera, far enough that a whole
    // piece shows on the narrowest phone
    Vector3 collectionStand{0, 0.6f, 26};

    // --- the menu's screen: the lathe is the big start button, the other three workshops are
    // cards in a row, clear of the banner along the bottom
    Vector2 startButton{0, -230};
    Vector2 laserCard{-370, -600};
    Vector2 carvingCard{0, -600};
    Vector2 paintingCard{370, -600};
    // Narrow enough that the laser's try-it badge, which sticks out past its card's corner, keeps
    // off the card beside it.
    Vector2 cardSize{280, 360};
    // The two coin gifts at the screen's sides between the title and the turning log: the title and
    // the log keep to the screen's middle on every phone, and so do these.
    Vector2 dailyBonusButton{-475, 400};
    Vector2 chestButton{475, 400};
    Vector2 giftButtonSize{110, 110};

    // --- the top row, always there in and out of levels: four buttons and the 400 wide coin
    // counter across the 1080 wide screen, 26 units in from either edge and 27 apart, so no tap
    // meant for one lands on its neighbour
    float topRowFromTop = 100;
    Vector2 cornerButtonSize{130, 130};
    Vector2 settingsButton{-449, 0};
    Vector2 vibrationButton{-292, 0};
    Vector2 collectionButton{-135, 0};
    Vector2 shopButton{22, 0};
    Vector2 cashCounter{514, 0};  // its right edge
};

// The values in `path`, or the built-in ones (logged) when the file can't be used.
MenuSceneValues LoadMenuScene(const std::string& path);

}  // namespace ws
