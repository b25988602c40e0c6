// The laser may use the board.
#include "carving/board.h"
#include "engine/log.h"
