// The home screen may include the economy below it.
#pragma once

#include "economy/Wallet.h"
