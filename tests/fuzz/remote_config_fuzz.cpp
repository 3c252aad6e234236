// Feeds malformed remote configuration files to the analytics service that reads them and to
// the ad limiter that takes its cooldowns and levels from them. A bad file or value is reported
// and ignored; nothing may crash, and the limiter must still answer.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Preferences.h"
#include "toolkit/ads/AdsLimiter.h"
#include "toolkit/analytics/GameAnalyticsRemoteConfig.h"
#include "toolkit/core/ToluToolKit.h"
#include "toolkit/local/LocalServices.h"

namespace {

namespace fs = std::filesystem;

// The toolkit configured once on the game's content, with its data in a folder of its own. Its
// reports are expected here; they are not printed, which would slow every run.
const fs::path& RemoteFile() {
  static const fs::path file = [] {
    engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
    const fs::path data = fs::temp_directory_path() / ("remote-fuzz-" + std::to_string(getpid()));
    fs::create_directories(data);
    static std::vector<std::string> reports;
    static const auto store = engine::Preferences::Open(":memory:", reports);
    engine::PlayerPrefs::Use(store.get());
    tl::ToolkitEnvironment environment;
    environment.contentRoot = fs::path(TORQUE_SOURCE_DIR) / "content";
    environment.dataDir = data;
    environment.remoteConfigFile = data / "remote_config.json";
    tl::ToluToolKit::Configure(environment);
    return environment.remoteConfigFile;
  }();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& file = RemoteFile();
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  tl::LocalServices::Instance().analytics().ReloadRemoteConfig();
  tl::GameAnalyticsRemoteConfig remote;
  tl::AdsLimiter limiter(remote);
  limiter.CanShowInter();
  return 0;
}
