#include "engine/app/app.h"

#include "engine/render/graphics.h"

#include <SDL.h>
#include "engine/render/gl.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/app/process_clock.h"
#include "engine/log.h"
#include "engine/platform/process_memory.h"
#include "engine/render/image.h"
#include "engine/storage/file_io.h"

namespace ws {

namespace {
double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {
    render = [this](World& w, Vector2Int size) { frameRenderer_.Draw(w, size); };
}

App::~App() {
    SDL_SetEventFilter(nullptr, nullptr);
    // Everything holding GL objects goes while the context is still current.
    frameFence_.Reset();
    column_.Reset();
    world_.reset();
    window_.reset();
    SDL_Quit();
}

bool App::Init() {
    // A phone's touches must not arrive a second time as SDL's made-up mouse events, nor the
    // desktop mouse as made-up touches: the mouse is finger 0 by our own mapping.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (options_.window.headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("Couldn't start SDL: ") + SDL_GetError());
        return false;
    }
    window_ = GLWindow::Create(options_.window);
    if (!window_) return false;
#if defined(__SANITIZE_ADDRESS__)
    // A leak check at exit needs the GL driver still mapped: the driver keeps a few allocations
    // until it is unloaded, and once unloaded they can no longer be told apart from ours.
    SDL_GL_LoadLibrary(nullptr);
#endif

    const Clock* clock = nullptr;
    if (options_.fixedDt > 0) {
        manualClock_ = std::make_unique<ManualClock>();
        clock = manualClock_.get();
    } else {
        systemClock_ = std::make_unique<SystemClock>();
        clock = systemClock_.get();
    }
    world_ = std::make_unique<World>(clock);
    world_->time().targetFrameRate = options_.targetFrameRate;
    world_->input().screenSize = ScreenColumn::For(window_->drawableSize()).size();

    if (!options_.inputScript.empty()) script_.Load(options_.inputScript);
    if (!options_.recordFile.empty()) recording_ = recorder_.Open(options_.recordFile);
    // Whatever reaches the input is recorded, the autoplay bot's taps included, each on the frame
    // whose input phase will see it.
    if (recording_)
        world_->input().onQueued = [this](const PointerEvent& e) {
            recorder_.Record(world_->time().frameCount + 1, e, world_->input().screenSize);
        };
    // Background and termination come through the filter: on a phone the OS may not give the
    // loop another turn before it suspends or kills us, so the save must happen right there.
    SDL_SetEventFilter(&App::EventFilter, this);
    return true;
}

int App::EventFilter(void* self, SDL_Event* e) {
    App& app = *static_cast<App*>(self);
    switch (e->type) {
        case SDL_APP_WILLENTERBACKGROUND:
            app.SetPaused(true);
            return 0;
        case SDL_APP_DIDENTERBACKGROUND:
            return 0;
        case SDL_APP_WILLENTERFOREGROUND:
            return 0;
        case SDL_APP_DIDENTERFOREGROUND:
            app.SetPaused(false);
            return 0;
        case SDL_APP_TERMINATING:
            app.NotifyQuitOnce();
            return 0;
        case SDL_WINDOWEVENT:
            // A browser runs no frame while its page is hidden, so the save can't wait for the
            // loop either (the loop sees the event later and changes nothing more).
            if (e->window.event == SDL_WINDOWEVENT_HIDDEN) app.SetPaused(true);
            return 1;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return e->button.which == SDL_TOUCH_MOUSEID ? 0 : 1;
        case SDL_MOUSEMOTION:
            return e->motion.which == SDL_TOUCH_MOUSEID ? 0 : 1;
        default:
            return 1;
    }
}

void App::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    world_->NotifyPause(paused);
}

void App::NotifyQuitOnce() {
    if (quitNotified_) return;
    quitNotified_ = true;
    world_->NotifyQuit();
}

void App::QueuePointer(const PointerEvent& e) {
    world_->input().Queue(e);
}

int App::FingerIndex(long long sdlFinger, bool allocate) {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == sdlFinger) return static_cast<int>(i);
    if (!allocate) return -1;
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == -1) {
            fingers_[i] = sdlFinger;
            return static_cast<int>(i);
        }
    fingers_.push_back(sdlFinger);
    return static_cast<int>(fingers_.size() - 1);
}

void App::HandleEvent(const SDL_Event& e) {
    const Vector2 drawable(window_->drawableSize());
    const Rect game = ScreenColumn::For(window_->drawableSize());
    // SDL measures the mouse in window points from the top-left; we want drawable pixels from the
    // bottom-left.
    auto fromWindow = [&](int x, int y) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_->sdlWindow(), &ww, &wh);
        float sx = drawable.x / static_cast<float>(std::max(ww, 1));
        float sy = drawable.y / static_cast<float>(std::max(wh, 1));
        return Vector2(static_cast<float>(x) * sx, drawable.y - static_cast<float>(y) * sy);
    };
    // A touch that starts beside the game's column touches nothing.
    auto inGame = [&](Vector2 p) { return game.Contains(p); };
    auto toGame = [&](Vector2 p) { return p - game.min(); };
    switch (e.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            // A phone's browser hides the page, or takes its focus, when the player leaves it and
            // may never run it again: the game pauses (and saves) then, as on minimise.
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetPaused(false);
                    break;
                default:
                    break;
            }
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) world_->input().screenSize = game.size();
            break;
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            Vector2 p = fromWindow(e.button.x, e.button.y);
            if (!inGame(p)) break;
            mouseDown_ = true;
            QueuePointer({PointerAction::Down, 0, toGame(p)});
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            QueuePointer({PointerAction::Up, 0, toGame(fromWindow(e.button.x, e.button.y))});
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_)
                QueuePointer({PointerAction::Move, 0, toGame(fromWindow(e.motion.x, e.motion.y))});
            else
                world_->input().SetMousePosition(toGame(fromWindow(e.motion.x, e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch coordinates are normalised with y down.
            Vector2 p(e.tfinger.x * drawable.x, (1.0f - e.tfinger.y) * drawable.y);
            if (e.type == SDL_FINGERDOWN && !inGame(p)) break;
            int index = FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (index < 0) break;
            p = toGame(p);
            PointerAction a = e.type == SDL_FINGERDOWN ? PointerAction::Down
                              : e.type == SDL_FINGERUP ? PointerAction::Up
                                                       : PointerAction::Move;
            QueuePointer({a, index, p});
            if (a == PointerAction::Up) fingers_[static_cast<size_t>(index)] = -1;
            break;
        }
        default:
            break;
    }
}

void App::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    const bool cursor = world_->input().cursorVisible;
    if (cursor != cursorShown_) {
        SDL_ShowCursor(cursor ? SDL_ENABLE : SDL_DISABLE);
        cursorShown_ = cursor;
    }
}

void App::TakeScreenshots(int frame, bool last) {
    for (const ScreenshotRequest& s : options_.screenshots) {
        if (s.frame != frame && !(s.frame < 0 && last)) continue;
        // The whole window, the sides beside the game's column included.
        Image img = Graphics::ReadScreenshot(window_->drawableSize());
        if (img.SavePng(s.path))
            Log::Info("Screenshot of frame " + std::to_string(frame) + " written to " + s.path);
    }
    for (const std::string& path : pendingShots_)
        if (Graphics::ReadScreenshot(window_->drawableSize()).SavePng(path))
            Log::Info("Screenshot of frame " + std::to_string(frame) + " written to " + path);
    pendingShots_.clear();
}

void App::WriteStats() const {
    if (options_.statsFile.empty()) return;
    WriteFileAtomic(options_.statsFile, stats_.ToJson().dump(2) + "\n");
}

int App::Run() {
    if (!world_) return 1;
    while (Frame()) {
    }
    return Finish();
}

// The frame:
//   events (SDL, then the input script) -> World::Tick (input, Start, fixed steps with physics,
//   Update, sequences, tweens, LateUpdate, UI layout, destruction, scene loads) -> render
//   (cameras, then UI, into the game's screen) -> the screen into the window -> screenshots ->
//   present -> wait for the last frame and fence this one -> frame limiter.
bool App::Frame() {
    if (!world_ || quitRequested_) return false;
    if (runStartMs_ < 0) runStartMs_ = NowMs();
    const double start = NowMs(), startCpu = ThreadCpuMilliseconds();
    int frame = world_->time().frameCount + 1;
    PumpEvents();
    if (quitRequested_) return false;
    script_.Feed(frame, world_->input());
    if (manualClock_) manualClock_->Advance(options_.fixedDt);
    world_->Tick();
    const double updated = NowMs(), updatedCpu = ThreadCpuMilliseconds();

    Vector2Int screen = column_.Begin(window_->drawableSize());
    world_->input().screenSize = Vector2(screen);
    Graphics::SetRenderTarget(nullptr);
    if (render) render(*world_, screen);
    column_.Composite();
    bool last = options_.frames > 0 && frame >= options_.frames;
    TakeScreenshots(frame, last);
    window_->Present();
    // At most one frame in flight: wait for the previous frame to be drawn, then fence this
    // one. An offscreen surface's swap flushes nothing, and a software driver then keeps
    // every frame's commands, growing without bound; the fence hands them over and lets
    // the driver free them. It also makes the render time below the real cost of drawing.
    frameFence_.WaitAndFence();
    const double done = NowMs(), doneCpu = ThreadCpuMilliseconds();
    stats_.Add({done - start, updated - start, done - updated, updatedCpu - startCpu, doneCpu - updatedCpu});
    if (stats_.frames() == 1) firstFrameRssMb_ = ResidentMemoryMb();
    if (stats_.frames() == 1) {
        stats_.firstFrameMs = MillisecondsSinceProcessStart();
        stats_.firstFrameCpuMs = doneCpu;  // the main thread's clock starts with the process
        Log::Info("First frame presented after " + std::to_string(std::lround(stats_.firstFrameMs)) + " ms");
    }
    if (last) return false;

#if !defined(__EMSCRIPTEN__)  // the browser calls us once per display frame itself
    // Deterministic runs go as fast as they can; real ones hold 60 frames per second.
    const int rate = world_->time().targetFrameRate;
    const double frameBudgetMs = rate > 0 ? 1000.0 / rate : 0.0;
    if (!manualClock_ && frameBudgetMs > 0) {
        double left = frameBudgetMs - (NowMs() - start);
        if (left > 1.5) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left - 1.0));
        while (NowMs() - start < frameBudgetMs) std::this_thread::yield();
    }
#endif
    return true;
}

int App::Finish() {
    if (!world_) return 1;
    NotifyQuitOnce();
    double seconds = runStartMs_ < 0 ? 0 : (NowMs() - runStartMs_) / 1000.0;
    stats_.extra["fps"] = seconds > 0 ? std::round(stats_.frames() / seconds * 10) / 10 : 0.0;
    auto round1 = [](double mb) { return std::round(mb * 10) / 10; };
    // The peak comes from a lazier counter than the other two: no reading may pass it.
    const double lastRssMb = ResidentMemoryMb();
    const double peakRssMb = std::max({firstFrameRssMb_, lastRssMb, PeakResidentMemoryMb()});
    stats_.extra["rss_mb"] = {
        {"first", round1(firstFrameRssMb_)}, {"last", round1(lastRssMb)}, {"peak", round1(peakRssMb)}};
    WriteStats();
    return 0;
}

}  // namespace ws
