/*
 * Builds one event as a line of JSON, makes room for it by rotating the file, then appends it.
 * File system errors on the way are passed over, and only the final write decides whether a
 * failure is reported.
 */
#include "toolkit/local/EventLogWriter.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "toolkit/core/ToluGamesLoger.h"
#include "toolkit/core/WallClock.h"

namespace tl {

void EventLogWriter::Append(const std::string& service, const std::string& event,
                            const nlohmann::ordered_json& fields) {
  nlohmann::ordered_json line;
  line["time"] = WallClock::Now();
  line["service"] = service;
  line["event"] = event;
  for (const auto& [name, value] : fields.items()) {
    line[name] = value;
  }
  // Invalid UTF-8 in a field is replaced here, where the default handler would throw.
  const std::string text =
      line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

  std::error_code ignored;
  if (_file.has_parent_path()) {
    std::filesystem::create_directories(_file.parent_path(), ignored);
  }
  const std::uintmax_t size = std::filesystem::file_size(_file, ignored);
  // Before the first write there is no file, so file_size sets the error and rotation is skipped.
  // 262,100 bytes plus a line of 60 exceed 262,144 and rotate.
  if (!ignored && size + text.size() > kRotateBytes) {
    std::filesystem::rename(_file, _file.string() + ".1", ignored);
  }
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(
      std::fopen(_file.string().c_str(), "ab"), &std::fclose);
  const bool written = stream &&
                       std::fwrite(text.data(), 1, text.size(), stream.get()) == text.size() &&
                       std::fflush(stream.get()) == 0;
  if (!written && !_failureReported) {
    _failureReported = true;
    ToluGamesLoger::DataError(_file.string() + ": the analytics event log cannot be written");
  }
}

}  // namespace tl
