/*
 * Reads a payload by testing which kind of value it holds, with empty text as the answer when no
 * kind fits.
 */
#include "toolkit/bus/Payload.h"

namespace tl {

std::string Payload::ToString() const {
  if (const int* number = std::get_if<int>(&_value)) {
    return std::to_string(*number);
  }
  if (const std::string* text = std::get_if<std::string>(&_value)) {
    return *text;
  }
  if (const Record* record = std::get_if<Record>(&_value)) {
    std::string out = "{";
    for (const auto& [name, value] : *record) {
      // Longer than the opening brace means a field is already written: a=1 and b=2 give "{a=1,
      // b=2}", in name order.
      if (out.size() > 1) {
        out += ", ";
      }
      out += name + "=" + value;
    }
    return out + "}";
  }
  return "";
}

std::string Payload::Field(const std::string& name) const {
  if (const Record* record = std::get_if<Record>(&_value)) {
    const auto found = record->find(name);
    if (found != record->end()) {
      return found->second;
    }
  }
  return "";
}

}  // namespace tl
