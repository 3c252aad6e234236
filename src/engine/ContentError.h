#pragma once
// The one error authored content raises: "<file path>: <field path>: <what is wrong>", for
// example `content/cars/street.json: allGears[2].maxTransferSpeed: expected an integer, got
// "fast"`. Problems of a whole file (missing, unreadable) leave the field path out.

#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string field, const std::string& problem)
      : std::runtime_error(file + ": " + (field.empty() ? "" : field + ": ") + problem),
        file_(std::move(file)),
        field_(std::move(field)) {}

  const std::string& File() const { return file_; }
  const std::string& Field() const { return field_; }

 private:
  std::string file_;
  std::string field_;
};

}  // namespace engine
