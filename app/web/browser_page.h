#pragma once
// The game's side of the web page (web/shell.html, web/pre.js): what the page hands the game and
// what the game tells the page. Only the browser build has it.
#if defined(__EMSCRIPTEN__)

namespace ws::BrowserPage {

// The game is set up and its frames are about to run: the page may hand it the notch's insets.
void Started();
// The run is over (quit, or the frame budget ended) with this exit code; its report is written.
void RunEnded(int code);

}  // namespace ws::BrowserPage

extern "C" {
// The notch and the home bar, in device pixels, as the page reads them from the CSS safe-area
// insets; the page calls this at start and whenever the page's size changes.
void woodshop_set_safe_area(float top, float bottom);
}

#endif
