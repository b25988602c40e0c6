#pragma once
// The application: the window, the main loop and the headless harness around one World.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_renderer.h"
#include "engine/app/frame_stats.h"
#include "engine/app/input_script.h"
#include "engine/app/screen_column.h"
#include "engine/platform/gl_window.h"
#include "engine/render/frame_fence.h"
#include "engine/world.h"

union SDL_Event;

namespace ws {

struct ScreenshotRequest {
    std::string path;
    int frame = -1;  // -1: the last frame of the run
};

struct AppOptions {
    WindowOptions window;
    int frames = -1;     // quit after this many frames; -1 runs until closed
    double fixedDt = 0;  // > 0: time moves exactly this much per frame (deterministic runs)
    int targetFrameRate = 60;
    std::vector<ScreenshotRequest> screenshots;
    std::string inputScript;
    std::string recordFile;
    std::string statsFile;
};

class App {
public:
    explicit App(AppOptions options);
    ~App();

    // Window, GL context and audio driver; false (logged) if there is no window to be had.
    bool Init();
    // Runs frames until quit or the frame budget ends; returns the process exit code.
    int Run();
    // The two halves of Run, for a host that calls each frame itself (the browser's animation
    // frames): one whole frame, false once the run is over; then the finish, once, which tells
    // the game it quits and writes the run report, and returns the exit code.
    bool Frame();
    int Finish();
    void Quit() { quitRequested_ = true; }
    // Writes this frame, as presented, to `path` once it is drawn.
    void RequestScreenshot(std::string path) { pendingShots_.push_back(std::move(path)); }

    World& world() { return *world_; }
    GLWindow& window() { return *window_; }
    FrameStats& stats() { return stats_; }
    const AppOptions& options() const { return options_; }

    // Draws one frame into the game's screen; by default the cameras, then the UI. The size is
    // the game's screen: the whole drawable, or the portrait column of a wide window.
    std::function<void(World&, Vector2Int drawableSize)> render;

private:
    static int EventFilter(void* self, SDL_Event* e);
    void PumpEvents();
    void HandleEvent(const SDL_Event& e);
    void SetPaused(bool paused);
    void NotifyQuitOnce();
    void QueuePointer(const PointerEvent& e);
    void TakeScreenshots(int frame, bool last);
    void WriteStats() const;
    int FingerIndex(long long sdlFinger, bool allocate);

    AppOptions options_;
    bool cursorShown_ = true;
    std::unique_ptr<ManualClock> manualClock_;
    std::unique_ptr<SystemClock> systemClock_;
    std::unique_ptr<GLWindow> window_;
    std::unique_ptr<World> world_;
    FrameStats stats_;
    FrameRenderer frameRenderer_;
    ScreenColumn column_;
    FrameFence frameFence_;
    InputScriptPlayer script_;
    InputRecorder recorder_;
    double firstFrameRssMb_ = 0;
    double runStartMs_ = -1;
    std::vector<std::string> pendingShots_;
    bool recording_ = false;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool quitNotified_ = false;
    bool mouseDown_ = false;
    std::vector<long long> fingers_;  // SDL finger id per game finger index (-1 = free)
};

}  // namespace ws
