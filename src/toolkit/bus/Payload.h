// The dynamically typed value that travels with a bus event: nothing, a whole number, a text, or
// a record handed over by an outside service (ad information, error information, a reward) as
// named fields. Listeners that need a number read the payload's text form.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace tl {

class Payload {
 public:
  using Record = std::map<std::string, std::string>;

  Payload() = default;
  Payload(int number) : _value(number) {}
  Payload(std::string text) : _value(std::move(text)) {}
  Payload(const char* text) : _value(std::string(text)) {}
  Payload(Record record) : _value(std::move(record)) {}

  // Decimal for a number, the text itself, "{field=value, ...}" for a record, "" for nothing.
  std::string ToString() const;

  // A record's field, or "" when the payload is no record or lacks the field.
  std::string Field(const std::string& name) const;

 private:
  std::variant<std::monostate, int, std::string, Record> _value;
};

}  // namespace tl
