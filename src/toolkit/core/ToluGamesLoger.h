// The toolkit's logger. Its debug and error lines are the toolkit's chatter: the shipped game
// discards them, and a test may listen to them. Two further channels do reach the engine's log:
// the few lines the game writes to the platform log on purpose, and faults of data the game was
// given (a bad key resource, a bad remote configuration, broken settings), which name the file
// and what is wrong. No caller passes a key value to any channel.
#pragma once

#include <functional>
#include <string>

namespace tl {

class ToluGamesLoger {
 public:
  enum class Channel { Debug, Error, Platform, DataError };
  using Listener = std::function<void(Channel, const std::string&)>;

  static void DebugLog(const std::string& message);
  static void DebugError(const std::string& message);
  // Written to the engine's log as it stands.
  static void PlatformLog(const std::string& message);
  // Written to the engine's log as an error.
  static void DataError(const std::string& message);

  // What a message says in place of a key value: whether it is set and its length, never the
  // value itself.
  static std::string Hidden(const std::string& secret);

  // Sees every message of every channel; an empty listener stops listening.
  static void SetListener(Listener listener);

 private:
  static void Notify(Channel channel, const std::string& message);
};

}  // namespace tl
