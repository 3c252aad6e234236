// Appends the local services' events to the event log in the data folder, one JSON object per
// line: {"time": wall-clock seconds, "service": ..., "event": ..., then the event's own fields}.
// Each line is opened, written, flushed and closed on its own, so a killed process loses no
// finished line. A log that cannot be written is reported once and the game goes on. The log is
// bounded: a line that would take it past kRotateBytes first moves it to the same name with
// ".1" appended (replacing the one moved there before), so the two never hold more than twice
// that.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace tl {

class EventLogWriter {
 public:
  // About 650 sessions of events.
  static constexpr std::uintmax_t kRotateBytes = 256 * 1024;

  explicit EventLogWriter(std::filesystem::path file) : _file(std::move(file)) {}

  void Append(const std::string& service, const std::string& event,
              const nlohmann::ordered_json& fields);

 private:
  std::filesystem::path _file;
  bool _failureReported = false;
};

}  // namespace tl
