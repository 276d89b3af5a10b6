#include "Source/Core/GameVersion.h"
