#pragma once
// The static preferences API the game code calls, so that a saved value is one line where it is
// used (PlayerPrefs::GetInt("money", 0), SetFloat, HasKey, DeleteKey, Save). Every call forwards to
// the store made current by Use; the boot code and the tests set it. Calling any of them with no
// store in use is a broken invariant and throws std::logic_error.

#include <string>
#include <string_view>

namespace engine {

class Preferences;

class PlayerPrefs {
 public:
  PlayerPrefs() = delete;

  // Makes `store` current (nullptr: none). The caller keeps ownership.
  static void Use(Preferences* store);
  static Preferences* Current();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Commits at once rather than at the end of the frame; false when the store refused.
  static bool Save();
};

}  // namespace engine
