#include "platform/sdl/Handles.h"
