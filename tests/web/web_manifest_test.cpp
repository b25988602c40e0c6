// The web page's manifest and offline worker agree with each other and with the icon tool: a phone
// that installs the page finds every icon it is promised, and finds it again with no network.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

namespace ws {
namespace {

std::string ReadWebFile(const std::string& name) {
    std::ifstream in(std::string(WOODSHOP_WEB_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether the worker's list of files to keep names `file` (as a quoted string).
bool WorkerCaches(const std::string& worker, const std::string& file) {
    return worker.find("'" + file + "'") != std::string::npos;
}

TEST(WebManifest, InstallsAsAStandalonePortraitGameWithIconsTheWorkerKeeps) {
    const nlohmann::json manifest = nlohmann::json::parse(ReadWebFile("manifest.webmanifest"), nullptr, false);
    ASSERT_TRUE(manifest.is_object()) << "manifest.webmanifest is not a JSON object";
    const std::string worker = ReadWebFile("service-worker.js");
    ASSERT_FALSE(worker.empty());

    EXPECT_EQ(manifest.value("name", ""), "Woodshop");
    EXPECT_EQ(manifest.value("display", ""), "standalone");
    EXPECT_EQ(manifest.value("orientation", ""), "portrait");
    const std::string start = manifest.value("start_url", "");
    EXPECT_TRUE(WorkerCaches(worker, start)) << start;
    EXPECT_TRUE(WorkerCaches(worker, "manifest.webmanifest"));
    for (const char* colour : {"background_color", "theme_color"})
        EXPECT_TRUE(std::regex_match(manifest.value(colour, ""), std::regex("#[0-9a-f]{6}"))) << colour;

    // The two icons woodshop_icon writes, each usable under a launcher's mask.
    ASSERT_TRUE(manifest.contains("icons") && manifest["icons"].is_array());
    ASSERT_EQ(manifest["icons"].size(), 2u);
    const int sizes[] = {192, 512};
    for (size_t i = 0; i < 2; ++i) {
        const nlohmann::json& icon = manifest["icons"][i];
        const std::string side = std::to_string(sizes[i]), src = "icon-" + side + ".png";
        EXPECT_EQ(icon.value("src", ""), src);
        EXPECT_EQ(icon.value("sizes", ""), side + "x" + side);
        EXPECT_EQ(icon.value("type", ""), "image/png");
        EXPECT_NE(icon.value("purpose", "").find("maskable"), std::string::npos) << src;
        EXPECT_TRUE(WorkerCaches(worker, src)) << src;
    }
}

}  // namespace
}  // namespace ws
