// Reaches up a layer.
#include "engine/log.h"
#include "screens/panel.h"
