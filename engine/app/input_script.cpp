/*
 * Turns a text script into touches, plays them back as pointer events frame by frame, and records
 * pointer events in the same line format. Load reads the file, ParseInputScript checks it line by
 * line, and SetEvents sorts the result, an order Feed's search depends on. Positions stay
 * normalised until ToPointerEvent scales them at feed time; Record divides by the screen size to
 * undo that.
 */
#include "engine/app/input_script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/safe_json.h"

namespace ws {

const char* TouchPhaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Canceled:
            return "cancelled";
    }
    return "began";
}

// Compares the name with TouchPhaseName for each phase, so whatever the recorder writes can be
// read back and the spellings live in one place. Matching is case-sensitive.
std::optional<TouchPhase> ParseTouchPhase(const std::string& name) {
    for (TouchPhase p : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended,
                         TouchPhase::Canceled})
        if (name == TouchPhaseName(p)) return p;
    // TouchPhaseName spells it with two l's; the one-l form is accepted on input only.
    if (name == "canceled") return TouchPhase::Canceled;
    return std::nullopt;
}

std::vector<ScriptedTouch> ParseInputScript(const std::string& text, const std::string& nameForLog) {
    std::vector<ScriptedTouch> out;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto bad = [&](const std::string& why) {
        Log::Warning("Input script '" + nameForLog + "' line " + std::to_string(lineNo) + " skipped: " + why);
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Blank lines pass without a warning but have already been counted, so logged numbers
        // match the file. The \r covers Windows line ends.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (std::string why = JsonShapeError(line); !why.empty()) {
            bad(why);
            continue;
        }
        // With exceptions off, a syntax error comes back as a discarded value, so one broken line
        // doesn't end the parse.
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            bad("not a JSON object");
            continue;
        }
        // A missing key, a non-number and a non-finite value all give nullopt: "x": "0.5" holds a
        // string, so that line is skipped.
        auto num = [&](const char* key) -> std::optional<double> {
            auto it = j.find(key);
            if (it == j.end() || !it->is_number()) return std::nullopt;
            double v = it->get<double>();
            return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
        };
        auto frame = num("frame"), x = num("x"), y = num("y");
        auto finger = num("finger");
        auto phaseIt = j.find("phase");
        std::optional<TouchPhase> phase;
        if (phaseIt != j.end() && phaseIt->is_string()) phase = ParseTouchPhase(phaseIt->get<std::string>());
        if (!frame || *frame < 0 || !x || !y || !phase) {
            bad("needs frame (>= 0), phase, x and y");
            continue;
        }
        ScriptedTouch t;
        t.frame = static_cast<int>(*frame);
        t.phase = *phase;
        // Finger is optional, unlike the other fields: absent or negative gives 0.
        t.finger = finger ? std::max(0, static_cast<int>(*finger)) : 0;
        t.position = {std::clamp(static_cast<float>(*x), 0.0f, 1.0f),
                      std::clamp(static_cast<float>(*y), 0.0f, 1.0f)};
        out.push_back(t);
    }
    return out;
}

bool InputScriptPlayer::Load(const std::string& path) {
    auto text = ReadFileText(path);
    if (!text) {
        Log::Error("Input script '" + path + "' couldn't be read; running without it");
        return false;
    }
    SetEvents(ParseInputScript(*text, path));
    Log::Info("Input script '" + path + "': " + std::to_string(events_.size()) + " events");
    return true;
}

void InputScriptPlayer::SetEvents(std::vector<ScriptedTouch> events) {
    events_ = std::move(events);
    // Stable, so touches of one frame keep their file order: a began and an ended both on frame 5
    // still go down before up.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ScriptedTouch& a, const ScriptedTouch& b) { return a.frame < b.frame; });
}

std::optional<PointerEvent> ToPointerEvent(const ScriptedTouch& t, Vector2 screenSize) {
    PointerEvent e;
    e.finger = t.finger;
    e.position = t.position * screenSize;
    switch (t.phase) {
        case TouchPhase::Began:
            e.action = PointerAction::Down;
            break;
        case TouchPhase::Moved:
            e.action = PointerAction::Move;
            break;
        case TouchPhase::Stationary:
            return std::nullopt;
        case TouchPhase::Ended:
            e.action = PointerAction::Up;
            break;
        case TouchPhase::Canceled:
            e.action = PointerAction::Cancel;
            break;
    }
    return e;
}

void InputScriptPlayer::Feed(int frame, Input& input) const {
    // No cursor is kept; each call searches afresh. With frames 3, 5, 5, 9, Feed(5) starts at the
    // first 5, queues both and stops at 9. Touches of a frame number the caller skips are not
    // queued later, and repeating a number queues its touches again.
    auto lo = std::lower_bound(events_.begin(), events_.end(), frame,
                               [](const ScriptedTouch& t, int f) { return t.frame < f; });
    for (auto it = lo; it != events_.end() && it->frame == frame; ++it)
        if (auto e = ToPointerEvent(*it, input.screenSize)) input.Queue(*e);
}

InputRecorder::~InputRecorder() {
    if (file_) std::fclose(file_);
}

bool InputRecorder::Open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) Log::Error("Couldn't open '" + path + "' to record touches");
    return file_ != nullptr;
}

void InputRecorder::Record(int frame, const PointerEvent& e, Vector2 screenSize) {
    if (!file_) return;
    // The reverse of ToPointerEvent; an action other than Down, Move or Up is written as
    // cancelled.
    TouchPhase phase = e.action == PointerAction::Down   ? TouchPhase::Began
                       : e.action == PointerAction::Move ? TouchPhase::Moved
                       : e.action == PointerAction::Up   ? TouchPhase::Ended
                                                         : TouchPhase::Canceled;
    // Pixel 270 of 1080 gives 0.25. The lower bound of 1 keeps a zero-sized screen from dividing
    // by zero.
    Vector2 n = e.position / glm::max(screenSize, Vector2(1));
    nlohmann::json j = {{"frame", frame},
                        {"phase", TouchPhaseName(phase)},
                        {"finger", e.finger},
                        // Exact: a replayed drag moves the chisel by the finger's travel, and
                        // rounded steps add up to a different cut.
                        {"x", n.x},
                        {"y", n.y}};
    std::fprintf(file_, "%s\n", j.dump().c_str());
    // Flushed after each line, so the touches recorded so far survive a crash.
    std::fflush(file_);
}

}  // namespace ws
