#pragma once
// Touches as JSON lines, one pointer event a line:
//   {"frame": 12, "phase": "began", "finger": 0, "x": 0.5, "y": 0.25}
// x and y are normalised screen coordinates (0..1, origin lower-left), so a script made in one
// window size replays in another. Phases: began, moved, stationary, ended, cancelled.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"

namespace ws {

struct ScriptedTouch {
    int frame = 0;
    TouchPhase phase = TouchPhase::Began;
    int finger = 0;
    Vector2 position{0};  // normalised
};

const char* TouchPhaseName(TouchPhase p);
std::optional<TouchPhase> ParseTouchPhase(const std::string& name);

// Parses a script; a bad line is logged (file and line number) and skipped.
std::vector<ScriptedTouch> ParseInputScript(const std::string& text, const std::string& nameForLog);

class InputScriptPlayer {
public:
    // False (with a log line naming the file) when the file can't be read; the run goes on unscripted.
    bool Load(const std::string& path);
    void SetEvents(std::vector<ScriptedTouch> events);
    // Queues this frame's events into `input`, scaled to the drawable size.
    void Feed(int frame, Input& input) const;
    bool finishedAfter(int frame) const { return events_.empty() || events_.back().frame <= frame; }

private:
    std::vector<ScriptedTouch> events_;  // sorted by frame, stable
};

class InputRecorder {
public:
    ~InputRecorder();
    bool Open(const std::string& path);
    void Record(int frame, const PointerEvent& e, Vector2 screenSize);

private:
    FILE* file_ = nullptr;
};

// The pointer event that reproduces a scripted touch; stationary touches need none.
std::optional<PointerEvent> ToPointerEvent(const ScriptedTouch& t, Vector2 screenSize);

}  // namespace ws
