// Where the toolkit finds its content and keeps its data, and how its local services behave:
// given once, before the toolkit starts, by the game's start-up or by a test.
#pragma once

#include <filesystem>

#include "toolkit/local/LocalAdService.h"

namespace tl {

struct ToolkitEnvironment {
  std::filesystem::path contentRoot = "content";
  std::filesystem::path dataDir = ".";
  // The remote configuration file; empty means "remote_config.json" in the data folder.
  std::filesystem::path remoteConfigFile;
  // The analytics services' event log, inside the data folder.
  std::filesystem::path eventLogName = "analytics_events.jsonl";
  bool isIOS = false;  // asks for tracking authorisation before analytics start
  LocalAdService::Options ads;
};

}  // namespace tl
