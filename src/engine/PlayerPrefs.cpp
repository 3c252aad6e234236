/*
 * Keeps one process-wide pointer to the current store and passes every read and write through
 * Store(), which throws before anything is touched when the pointer is null. Use and Current
 * bypass that check, so they also work with no store set.
 */
#include "engine/PlayerPrefs.h"

#include <stdexcept>

#include "engine/Preferences.h"

namespace engine {
namespace {

// Borrowed, so call Use with another store or nullptr before destroying the one set here.
Preferences* current = nullptr;

Preferences& Store() {
  if (current == nullptr) {
    throw std::logic_error(
        "PlayerPrefs used with no preferences store in use (call PlayerPrefs::Use)");
  }
  return *current;
}

}  // namespace

void PlayerPrefs::Use(Preferences* store) { current = store; }

Preferences* PlayerPrefs::Current() { return current; }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return Store().GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }

// True also when nothing was pending. After false the changes stay queued, so a later Save tries
// them again.
bool PlayerPrefs::Save() { return Store().Commit(); }

}  // namespace engine
