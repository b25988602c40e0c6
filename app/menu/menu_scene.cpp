/*
 * Fills the menu's values from a JSON file. LoadMenuScene gives the shared scene loader a path, a
 * name for messages and the Read function. Read opens the file's sections, then copies each member
 * into one MenuSceneValues, with limits on the plain numbers. Members are read in a fixed order,
 * because the first failure stops the reads after it.
 */
#include "app/menu/menu_scene.h"

#include <limits>

#include "core/data/scene_file.h"

namespace ws {

namespace {

void Read(EntryFields& f, MenuSceneValues& v) {
    EntryFields camera = f.Object("camera");
    EntryFields rig = f.Object("rig");
    EntryFields wall = f.Object("wall");
    EntryFields bench = f.Object("bench");
    EntryFields log = f.Object("log");
    EntryFields screen = f.Object("screen");
    EntryFields top = f.Object("topRow");
    // Each read gives up once an earlier one failed, so the first fault is the one reported.
    camera.Vector("position", v.cameraPosition);
    camera.Vector("euler", v.cameraEuler);
    camera.Color("background", v.cameraBackground);
    camera.Float("fieldOfView", v.cameraFieldOfView, 5, 120);
    // Stands at the file's top level, not in a section. The scene builder lifts the whole set by
    // this and takes it off the rig's height first: 0.6 - 1.3 puts the rig at -0.7 in the set, so
    // it ends at 0.6 in the world.
    f.Float("setRaise", v.setRaise, -20, 20);
    rig.Float("height", v.rigHeight, -20, 20);
    rig.Float("scale", v.rigScale, 0.01f, 100);
    rig.Vector("mountPosition", v.mountPosition);
    rig.Vector("mountEuler", v.mountEuler);
    wall.Float("distance", v.wallDistance, 1, 500);
    // Pairs gather in a local list because v.wallColors already holds the built-in ones; appending
    // there would mix both sets.
    std::vector<ColorPair> colors;
    for (EntryFields& pair : wall.Objects("colors")) {
        ColorPair c;
        pair.Color("light", c.lightColor);
        pair.Color("dark", c.darkColor);
        colors.push_back(c);
    }
    // A list without pairs leaves the colours already in v, so the wall keeps some to pick from.
    if (!colors.empty()) v.wallColors = std::move(colors);
    ReadLight(f, "light", v.light);
    bench.Vector("position", v.benchPosition);
    ReadSize(bench, "size", v.benchSize);
    EntryFields wood = bench.Object("wood");
    wood.Color("light", v.benchWood.light);
    wood.Color("dark", v.benchWood.dark);
    wood.Float("ringsPerUnit", v.benchWood.ringsPerUnit, 0.1f, 1000);
    // The seed is unsigned but is read as an int, and goes back only after a successful read. The
    // lower limit of 0 keeps a negative number from wrapping into a huge seed in the cast.
    int seed = static_cast<int>(v.benchWood.seed);
    if (wood.Int("seed", seed, 0, std::numeric_limits<int>::max()))
        v.benchWood.seed = static_cast<unsigned>(seed);
    log.Vector("position", v.logPosition);
    log.Float("radius", v.logRadius, 0.01f, 10);
    log.Float("length", v.logLength, 0.01f, 50);
    log.Color("tint", v.logTint);
    log.Float("turnSeconds", v.logTurnSeconds, 0.1f, 600);
    f.Vector("collectionStand", v.collectionStand);
    screen.Vector("startButton", v.startButton);
    screen.Vector("laserCard", v.laserCard);
    screen.Vector("carvingCard", v.carvingCard);
    screen.Vector("paintingCard", v.paintingCard);
    ReadSize(screen, "cardSize", v.cardSize);
    screen.Vector("dailyBonusButton", v.dailyBonusButton);
    screen.Vector("chestButton", v.chestButton);
    ReadSize(screen, "giftButtonSize", v.giftButtonSize);
    top.Float("fromTop", v.topRowFromTop, 0, 1920);
    // One size serves the whole row, so it also sets the gaps: built-in centres stand 157 apart,
    // and 130 wide buttons leave 27 between them.
    ReadSize(top, "buttonSize", v.cornerButtonSize);
    top.Vector("settingsButton", v.settingsButton);
    top.Vector("vibrationButton", v.vibrationButton);
    top.Vector("collectionButton", v.collectionButton);
    top.Vector("shopButton", v.shopButton);
    top.Vector("cashCounter", v.cashCounter);
}

}  // namespace

MenuSceneValues LoadMenuScene(const std::string& path) {
    return LoadSceneValues<MenuSceneValues>(path, {"menu", "the menu"}, Read);
}

}  // namespace ws
