#pragma once
// Authored content: the loader, the validating node view and the error they raise.

#include "engine/ContentError.h"
#include "engine/ContentLoader.h"
#include "engine/ContentNode.h"
