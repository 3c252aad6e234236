// A wallet that reaches up into the home screen: the include test must refuse it.
#pragma once

#include "engine/Component.h"
#include "home/Screen.h"
