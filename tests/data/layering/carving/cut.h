// Reaches into another mode.
#include "woodturning/lathe.h"
