/*
 * Checks how analytics reports travel from the manager to a backend, and what the shipped backend
 * leaves on disk. The first fixture puts a recording backend behind the manager and compares
 * names, parameter order and value types. The second uses a temporary folder and reads the JSON
 * lines back, including rotation, a blocked path and a full disk. A backend has to be set before
 * Initialize(), and its readiness answer arrives on a later frame, so the tests run frames before
 * they expect a report to pass.
 */
#include "services/analytics_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/data_folder.h"
#include "services/local_analytics.h"
#include "services/main_loop.h"
#include "tests/engine/storage/file_size_limit.h"
#include "tests/services/service_fixture.h"

namespace ws {
namespace {

// Keeps what reaches the service; the readiness check answers on the next frame with `status`.
class RecordingAnalytics : public AnalyticsBackend {
public:
    RecordingAnalytics(Component& owner, std::string status) : owner_(owner), status_(std::move(status)) {}

    struct Logged {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };
    std::vector<Logged> events;
    std::vector<std::string> userIds, userProperties;

    void CheckDependencies(std::function<void(const std::string&)> done) override {
        // Answering later rather than inside the call lets a test see the manager between
        // Initialize() and ready.
        RunOnMainLoop(owner_, [this, done] { done(status_); });
    }
    void SetUserId(const std::string& id) override { userIds.push_back(id); }
    void SetUserProperty(const std::string& key, const std::string& value) override {
        userProperties.push_back(key + "=" + value);
    }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Logged& e : events) out.push_back(e.name);
        return out;
    }

private:
    Component& owner_;
    std::string status_;
};

// `service` is null until Start() and afterwards points into the backend the manager owns.
struct AnalyticsTest : ServiceFixture {
    AnalyticsManager& analytics = AnalyticsManager::Instance(world);
    RecordingAnalytics* service = nullptr;
    int readyCalls = 0;

    void Start(const std::string& status = AnalyticsBackend::kAvailable) {
        auto recording = std::make_unique<RecordingAnalytics>(analytics, status);
        service = recording.get();
        analytics.SetBackend(std::move(recording));
        // Subscribed before Initialize(), so that a ready event can't be missed.
        analytics.OnAnalyticsReady.Add([this] { ++readyCalls; });
        analytics.Initialize();
    }
};

TEST_F(AnalyticsTest, ReadyOnceOnALaterFrameAndNothingBeforeIsKept) {
    Start();
    analytics.Initialize();  // a second call changes nothing
    EXPECT_FALSE(analytics.IsReady());
    // Before the service is ready a report is refused with false and dropped, not kept for later.
    EXPECT_FALSE(analytics.LogEvent("early"));
    analytics.SetUserId("early-id");
    analytics.LogEventLevel("woodcarve", 1, true);
    RunFor(0.5);
    EXPECT_TRUE(analytics.IsReady());
    EXPECT_EQ(readyCalls, 1);
    EXPECT_TRUE(service->events.empty()) << "nothing is queued and replayed";
    EXPECT_TRUE(service->userIds.empty());
    EXPECT_TRUE(analytics.LogEvent("keep_item"));
    analytics.SetUserProperty("first_open_date", "20250101");
    EXPECT_EQ(service->names(), std::vector<std::string>{"keep_item"});
    EXPECT_EQ(service->userProperties, std::vector<std::string>{"first_open_date=20250101"});
}

TEST_F(AnalyticsTest, AFailedDependencyCheckLogsAndStaysSilentForTheRun) {
    // The log counter isn't reset for each test, so only the difference from here is compared.
    int errors = Log::Count(LogLevel::Error);
    Start("MissingDependency");
    RunFor(0.5);
    EXPECT_FALSE(analytics.IsReady());
    EXPECT_EQ(readyCalls, 0);
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
    EXPECT_NE(Log::Last().find("MissingDependency"), std::string::npos);
    EXPECT_FALSE(analytics.LogEvent("enter_collection"));
    EXPECT_TRUE(service->events.empty());
}

// Levels are padded to three digits, 7 to 007 and 50 to 050. Level 50 is the last one reported; 51
// sends nothing, neither the named event nor the general one.
TEST_F(AnalyticsTest, LevelEventsPadTheLevelAndStopAfterFifty) {
    Start();
    RunFor(0.1);
    ASSERT_TRUE(analytics.IsReady());
    struct Case {
        const char* mode;
        int level;
        bool start;
        std::vector<std::string> names;
    };
    for (const Case& c : {
             Case{"woodcarve", 7, true, {"woodcarve_begin_lv_007", "level_begin"}},
             Case{"woodturing", 9, false, {"woodturing_end_lv_009", "level_end"}},
             Case{"woodlaser", 10, true, {"woodlaser_begin_lv_010", "level_begin"}},
             Case{"woodlaser", 50, false, {"woodlaser_end_lv_050", "level_end"}},
             Case{"woodcarve", 51, true, {}},
         }) {
        SCOPED_TRACE(c.level);
        service->events.clear();
        analytics.LogEventLevel(c.mode, c.level, c.start);
        // Has to stop the test on a mismatch, since events[1] is read below.
        ASSERT_EQ(service->names(), c.names);
        if (c.names.empty()) continue;
        const auto& params = service->events[1].parameters;
        ASSERT_EQ(params.size(), 2u);
        EXPECT_EQ(params[0].name, "mode");
        EXPECT_EQ(params[0].value, AnalyticsValue(std::string(c.mode)));
        EXPECT_EQ(params[1].name, "level");
        // Values of different types never compare equal, so a level sent as text or as a double
        // would fail here.
        EXPECT_EQ(params[1].value, AnalyticsValue(int64_t{c.level})) << "an integer, not text";
    }
    service->events.clear();
    // The form without a mode sends a single event with the level before the verb, and obeys the
    // same limit of 50.
    analytics.LogEventLevel(5, true);
    analytics.LogEventLevel(51, false);
    EXPECT_EQ(service->names(), std::vector<std::string>{"lv_005_begin"});
}

TEST_F(AnalyticsTest, AdEventsKeepTheirParameterOrderAndTypes) {
    Start();
    RunFor(0.1);
    analytics.LogEventAdsRevenue("mulbar", "unit-7", "chain", "REWARDED", 0.0125, "usd");
    // A plain 0 is passed on purpose: it must still arrive as a double, which the `value:d` below
    // checks.
    analytics.LogEventAdsImpression("none", "none", 0, "usd");
    EXPECT_EQ(Log::Last(), "none|none|0");
    ASSERT_EQ(service->names(), (std::vector<std::string>{"ad_paid", "ad_impr"}));
    // Turns each parameter into its name plus a type mark, d for a double and s for anything else,
    // so order and type are checked in one comparison.
    auto described = [](const std::vector<AnalyticsParameter>& params) {
        std::vector<std::string> out;
        for (const auto& p : params)
            out.push_back(p.name + (std::holds_alternative<double>(p.value) ? ":d" : ":s"));
        return out;
    };
    EXPECT_EQ(described(service->events[0].parameters),
              (std::vector<std::string>{"position:s", "ad_unit:s", "ad_format:s", "ad_network:s",
                                        "currency:s", "value:d"}));
    // The call takes the network before the format, but the event lists the format first; these
    // two lines would catch a swap of the values.
    EXPECT_EQ(service->events[0].parameters[2].value, AnalyticsValue(std::string("REWARDED")));
    EXPECT_EQ(service->events[0].parameters[3].value, AnalyticsValue(std::string("chain")));
    EXPECT_EQ(described(service->events[1].parameters),
              (std::vector<std::string>{"position:s", "ad_format:s", "currency:s", "value:d"}));
}

// The shipped service: one JSON line per report in the data folder.
struct LocalAnalyticsTest : ServiceFixture {
    // Must stay above `data`: members are initialized in this order, and `data` needs the path.
    TempFolder folder;
    DataFolder data{folder.path};
    AnalyticsManager& analytics = AnalyticsManager::Instance(world);

    std::vector<nlohmann::json> FileLines() {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder / LocalAnalytics::kFileName);
        // Parsing line by line makes a torn or joined line throw, which fails the test.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(LocalAnalyticsTest, AppendsEveryReportAsATypedJsonLine) {
    analytics.SetBackend(std::make_unique<LocalAnalytics>(analytics, &data));
    analytics.Initialize();
    RunFor(0.1);
    ASSERT_TRUE(analytics.IsReady());
    analytics.SetUserId("device-1");
    analytics.LogEventLevel("woodcarve", 7, true);
    analytics.LogEventAdsImpression("none", "none", 0, "usd");

    std::vector<nlohmann::json> lines = FileLines();
    // One line for the user id, two for the level and one for the impression.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["user_id"], "device-1");
    EXPECT_EQ(lines[1]["event"], "woodcarve_begin_lv_007");
    EXPECT_FALSE(lines[1].contains("params"));
    EXPECT_EQ(lines[2]["event"], "level_begin");
    EXPECT_TRUE(lines[2]["params"]["level"].is_number_integer());
    EXPECT_EQ(lines[3]["params"]["value"].type(), nlohmann::json::value_t::number_float)
        << "0 stays a double";
    // Read as raw text because nlohmann::json sorts the keys of an object, so parsed lines can't
    // show the order written.
    std::ifstream raw(folder / LocalAnalytics::kFileName);
    std::string first, second, third;
    std::getline(raw, first), std::getline(raw, second), std::getline(raw, third);
    // Cut off before the time, the only part that differs from run to run.
    EXPECT_EQ(third.substr(0, third.find(",\"time\"")),
              R"({"event":"level_begin","params":{"mode":"woodcarve","level":7})")
        << "parameters in their order";
    for (const auto& line : lines) {
        ASSERT_TRUE(line.contains("time"));
        std::string time = line["time"];
        // Ten characters of date, the T, twelve of time with milliseconds and the Z make 24.
        EXPECT_EQ(time.size(), 24u) << time;  // 2025-01-01T12:00:00.250Z
        EXPECT_EQ(time.back(), 'Z');
    }
}

TEST_F(LocalAnalyticsTest, TheFileRotatesAtItsBoundWithoutLosingAnEvent) {
    auto backend = std::make_unique<LocalAnalytics>(analytics, &data);
    backend->maxFileBytes = 400;  // a handful of lines
    analytics.SetBackend(std::move(backend));
    analytics.Initialize();
    RunFor(0.1);
    // Numbers 10 to 49 all have two digits, so the event names are equally long.
    for (int i = 0; i < 40; ++i) analytics.LogEvent("keep_item_" + std::to_string(10 + i));

    std::string old = folder / (std::string(LocalAnalytics::kFileName) + ".1");
    std::vector<nlohmann::json> now = FileLines();
    ASSERT_FALSE(now.empty());
    EXPECT_EQ(now.back()["event"], "keep_item_49");
    std::ifstream in(old);
    std::string oldLast;
    for (std::string line; std::getline(in, line);) oldLast = line;
    ASSERT_FALSE(oldLast.empty());
    // If the new file holds 5 lines they are 45 to 49, so the old one must end with 49 - 5 = 44. A
    // gap or an overlap at the rotation breaks this.
    EXPECT_EQ(nlohmann::json::parse(oldLast)["event"], "keep_item_" + std::to_string(49 - now.size()))
        << "the old file ends where the new one starts";
    EXPECT_LE(std::filesystem::file_size(folder / LocalAnalytics::kFileName), 400u);
    EXPECT_LE(std::filesystem::file_size(old), 400u);
}

TEST_F(LocalAnalyticsTest, AFileThatCantBeWrittenLogsOnceAndTheGameGoesOn) {
    // A directory with the file's name can't be opened for writing.
    ASSERT_TRUE(std::filesystem::create_directory(folder / LocalAnalytics::kFileName));  // in the way
    analytics.SetBackend(std::make_unique<LocalAnalytics>(analytics, &data));
    analytics.Initialize();
    RunFor(0.1);
    int errors = Log::Count(LogLevel::Error);
    // Still true: the result says the manager passed the event on, not that it reached the disk.
    EXPECT_TRUE(analytics.LogEvent("keep_item"));
    EXPECT_TRUE(analytics.LogEvent("keep_item"));
    // Two failed writes but one error, so a lasting fault doesn't flood the log.
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
    EXPECT_NE(Log::Last().find(LocalAnalytics::kFileName), std::string::npos);
}

// A full disk that takes half an event: the half is taken back, and the file goes on from its last
// whole line, also past a line torn before (each line must stay JSON of its own).
TEST_F(LocalAnalyticsTest, TheFileAlwaysEndsOnAWholeLine) {
    const std::string path = folder / LocalAnalytics::kFileName;
    // The backend is called directly here, without the manager, so no readiness check is needed.
    LocalAnalytics first(analytics, &data);
    first.LogEvent("keep_item", {});
    const uintmax_t whole = std::filesystem::file_size(path);
    {
        // Leaves room for only 20 bytes of the next line, so the write breaks off in the middle.
        // The limit ends with this block.
        FileSizeLimit full(whole + 20);
        first.LogEvent("ad_paid", {{"value", 0.25}});
    }
    EXPECT_EQ(std::filesystem::file_size(path), whole) << "half an event is taken back";

    // The temporary stream closes at the end of the statement, so the torn text, with no line end,
    // is on disk before the next backend writes.
    std::ofstream(path, std::ios::app) << R"({"event":"ad_paid","params{"us)";
    // A fresh backend stands for the next run: it knows nothing of the torn line and has to find
    // it in the file.
    LocalAnalytics next(analytics, &data);
    next.LogEvent("level_begin", {});
    std::vector<std::string> events;
    for (const nlohmann::json& line : FileLines()) events.push_back(line["event"]);
    // The torn event is gone and the new one stands on a line of its own, not glued to the
    // remains.
    EXPECT_EQ(events, (std::vector<std::string>{"keep_item", "level_begin"}));
}

}  // namespace
}  // namespace ws
