#pragma once
// Generated looks are drawn a pixel at a time with several noise lookups each, and a texture the
// screen shows is drawn while the frame waits: big pictures are split into bands of rows drawn
// side by side. Every row depends only on its own coordinates, so the picture is the same however
// it is split.
#include <functional>

namespace ws {

// Calls `drawRow(y)` once for every y in [0, rows), on up to four threads when the picture is big
// enough (`pixelsPerRow` * rows) to repay starting them (in one band in a browser built without
// threads); returns when all are done.
void ForEachRowInParallel(int rows, int pixelsPerRow, const std::function<void(int)>& drawRow);

}  // namespace ws
