#pragma once
// Every enumeration of the game, for code that needs several sets.

#include "enums/collections.h"
#include "enums/courses.h"
#include "enums/menus.h"
#include "enums/particles.h"
#include "enums/platform.h"
#include "enums/play.h"
