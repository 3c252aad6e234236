/*
 * Sends each message to at most two places: the engine's log, for platform lines and data errors,
 * and the one listener, through Notify. The listener is process-wide state, and setting a new one
 * replaces the old.
 */
#include "toolkit/core/ToluGamesLoger.h"

#include "engine/Debug.h"

namespace tl {
namespace {

ToluGamesLoger::Listener& CurrentListener() {
  static ToluGamesLoger::Listener listener;
  return listener;
}

}  // namespace

void ToluGamesLoger::DebugLog(const std::string& message) { Notify(Channel::Debug, message); }

void ToluGamesLoger::DebugError(const std::string& message) { Notify(Channel::Error, message); }

void ToluGamesLoger::PlatformLog(const std::string& message) {
  engine::Debug::Log(message);
  Notify(Channel::Platform, message);
}

void ToluGamesLoger::DataError(const std::string& message) {
  engine::Debug::LogError(message);
  Notify(Channel::DataError, message);
}

std::string ToluGamesLoger::Hidden(const std::string& secret) {
  // "abcd" gives "<hidden, 4 characters>"; the count is in bytes.
  return secret.empty() ? "<empty>" : "<hidden, " + std::to_string(secret.size()) + " characters>";
}

void ToluGamesLoger::SetListener(Listener listener) { CurrentListener() = std::move(listener); }

void ToluGamesLoger::Notify(Channel channel, const std::string& message) {
  // Calling an empty std::function throws, so without a listener the message stops here.
  if (CurrentListener()) {
    CurrentListener()(channel, message);
  }
}

}  // namespace tl
