// Paths of the built-in resources the game loads by name.
#pragma once

namespace tl::AssetPath {

inline constexpr const char* CoinImage = "CoinImage";

}  // namespace tl::AssetPath
