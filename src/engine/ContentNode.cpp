/*
 * Reads typed values out of a parsed JSON tree and turns each mismatch into a ContentError with
 * file and field path. Named accessors go through Required, which finds the member and builds a
 * child node with a longer path; the child's As... method then checks type and range. Nodes share
 * ownership of the document and hold a raw pointer into its tree, so the tree must stay unchanged
 * while they live. Defaults apply only to absent fields: a JSON null counts as present and fails
 * the type check.
 */
#include "engine/ContentNode.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/ContentError.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// How a found value reads in a message: short values as written, containers by kind.
std::string Describe(const Json& value) {
  if (value.is_object()) return "an object";
  if (value.is_array()) return "an array";
  // The dump keeps a string's quotes, so a message can tell the text "3" from the number 3.
  std::string text = value.dump();
  constexpr std::size_t kLongest = 40;
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

template <class Number>
std::string NumberText(Number number) {
  // Going through JSON prints 0.5 as 0.5, where std::to_string would give 0.500000.
  Json text = number;
  return text.dump();
}

// Returns -1 for anything but a hex digit; AsColor relies on the negative value to spot bad text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The document must not be null. value_ is taken from document_, not from the moved-from
// parameter, which works because document_ is declared, and so initialised, first.
ContentNode::ContentNode(std::shared_ptr<const ContentDocument> document)
    : document_(std::move(document)), value_(&document_->root) {}

// The value must lie inside this document's tree, since only the document keeps it alive.
ContentNode::ContentNode(std::shared_ptr<const ContentDocument> document, const Json* value,
                         std::string path)
    : document_(std::move(document)), value_(value), path_(std::move(path)) {}

void ContentNode::Fail(std::string_view problem) const {
  throw ContentError(document_->file, path_, std::string(problem));
}

void ContentNode::FailExpected(std::string_view expected) const {
  Fail("expected " + std::string(expected) + ", got " + Describe(*value_));
}

const Json* ContentNode::Find(std::string_view name) const {
  if (!value_->is_object()) FailExpected("an object");
  const auto found = value_->find(name);
  return found == value_->end() ? nullptr : &*found;
}

// From "leagues[1]" the field "name" gives "leagues[1].name"; from the root, whose path is empty,
// it gives "name" without a leading dot.
std::string ContentNode::ChildPath(std::string_view name) const {
  std::string path = path_;
  if (!path.empty()) path += '.';
  path += name;
  return path;
}

ContentNode ContentNode::Required(std::string_view name) const {
  const Json* value = Find(name);
  // Thrown directly rather than through Fail, which would report this node's path instead of the
  // missing child's.
  if (value == nullptr) throw ContentError(File(), ChildPath(name), "missing");
  return ContentNode(document_, value, ChildPath(name));
}

bool ContentNode::Has(std::string_view name) const { return Find(name) != nullptr; }

ContentNode ContentNode::Field(std::string_view name) const { return Required(name); }

std::vector<std::string> ContentNode::Keys() const {
  if (!value_->is_object()) FailExpected("an object");
  std::vector<std::string> keys;
  for (const auto& item : value_->items()) keys.push_back(item.key());
  return keys;
}

int ContentNode::AsInt() const {
  // The parser stores 3.0 as a floating-point value, so it is refused even though it is whole.
  if (!value_->is_number_integer()) FailExpected("an integer");
  // nlohmann parses non-negative integers as unsigned and negative ones as signed. Each is
  // compared in its own 64-bit type before narrowing, so 3000000000 is reported instead of
  // wrapping in a 32-bit int.
  if (value_->is_number_unsigned()) {
    const auto value = value_->get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
      Fail("integer " + NumberText(value) + " is too large");
    }
    return static_cast<int>(value);
  }
  const auto value = value_->get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    Fail("integer " + NumberText(value) + " is out of range");
  }
  return static_cast<int>(value);
}

float ContentNode::AsFloat() const {
  if (!value_->is_number()) FailExpected("a number");
  const double value = value_->get<double>();
  // Checked as a double before the cast, because converting an out-of-range value such as 1e39 to
  // float is undefined.
  if (std::abs(value) > std::numeric_limits<float>::max()) {
    Fail("number " + Describe(*value_) + " is out of range");
  }
  return static_cast<float>(value);
}

std::string ContentNode::AsString() const {
  if (!value_->is_string()) FailExpected("a string");
  return value_->get<std::string>();
}

bool ContentNode::AsBool() const {
  if (!value_->is_boolean()) FailExpected("true or false");
  return value_->get<bool>();
}

glm::vec3 ContentNode::AsVec3() const {
  if (!value_->is_array() || value_->size() != 3) FailExpected("[x, y, z]");
  return {At(0).AsFloat(), At(1).AsFloat(), At(2).AsFloat()};
}

glm::vec4 ContentNode::AsColor() const {
  if (value_->is_string()) {
    const std::string text = value_->get<std::string>();
    if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
      glm::vec4 color(1.f);
      bool valid = true;
      // Each pass reads two digits. Seven characters give parts 0 to 2 and leave alpha at 1; nine
      // also set part 3. In "#ff8000", part 1 is "80", so 8 * 16 + 0 = 128 and green is 128 / 255,
      // about 0.502.
      for (std::size_t part = 0; part * 2 + 1 < text.size(); ++part) {
        const int high = HexDigit(text[part * 2 + 1]);
        const int low = HexDigit(text[part * 2 + 2]);
        // A bad digit only clears the flag; the colour computed from it is dropped and the error
        // below is raised.
        valid = valid && high >= 0 && low >= 0;
        color[static_cast<int>(part)] = static_cast<float>(high * 16 + low) / 255.f;
      }
      if (valid) return color;
    }
    FailExpected("a colour \"#rrggbb\" or \"#rrggbbaa\"");
  }
  if (!value_->is_array() || value_->size() < 3 || value_->size() > 4) {
    FailExpected("a colour [r, g, b] or [r, g, b, a]");
  }
  glm::vec4 color(1.f);
  for (std::size_t part = 0; part < value_->size(); ++part) {
    const ContentNode element = At(part);
    const float value = element.AsFloat();
    // Failing on the element puts its index in the path, as in "tint[1]". Parts on a 0 to 255
    // scale are refused, not rescaled.
    if (value < 0.f || value > 1.f)
      element.Fail("must be between 0 and 1, got " + Describe(*element.value_));
    color[static_cast<int>(part)] = value;
  }
  return color;
}

std::vector<float> ContentNode::AsFloats() const {
  RequireArray();
  std::vector<float> values;
  values.reserve(value_->size());
  for (std::size_t i = 0; i < value_->size(); ++i) values.push_back(At(i).AsFloat());
  return values;
}

// Returns this node so that Size can check and read in one expression.
const ContentNode& ContentNode::RequireArray() const {
  if (!value_->is_array()) FailExpected("an array");
  return *this;
}

std::size_t ContentNode::Size() const { return RequireArray().value_->size(); }

ContentNode ContentNode::At(std::size_t index) const {
  // Built before the bounds check so the error can name the absent element: index 3 of a
  // three-element array reports "[3]".
  std::string path = path_ + "[" + std::to_string(index) + "]";
  if (index >= Size()) {
    throw ContentError(File(), path,
                       "missing (the array has " + std::to_string(Size()) + " elements)");
  }
  return ContentNode(document_, &(*value_)[index], std::move(path));
}

std::vector<ContentNode> ContentNode::Elements() const {
  std::vector<ContentNode> elements;
  // Size also does the array check, so the loop can use value_ directly; an empty array gives an
  // empty vector.
  elements.reserve(Size());
  for (std::size_t i = 0; i < value_->size(); ++i) elements.push_back(At(i));
  return elements;
}

int ContentNode::Int(std::string_view name) const { return Required(name).AsInt(); }

// Has throws when this node is not an object, so the default never hides a wrongly typed parent.
int ContentNode::Int(std::string_view name, int defaultValue) const {
  return Has(name) ? Int(name) : defaultValue;
}

int ContentNode::IntIn(std::string_view name, int min, int max) const {
  // The child node is kept so that a range error carries the field's path, not the parent's.
  const ContentNode field = Required(name);
  const int value = field.AsInt();
  if (value < min || value > max) {
    field.Fail("must be between " + std::to_string(min) + " and " + std::to_string(max) + ", got " +
               std::to_string(value));
  }
  return value;
}

float ContentNode::Float(std::string_view name) const { return Required(name).AsFloat(); }

float ContentNode::Float(std::string_view name, float defaultValue) const {
  return Has(name) ? Float(name) : defaultValue;
}

float ContentNode::FloatIn(std::string_view name, float min, float max) const {
  const ContentNode field = Required(name);
  const float value = field.AsFloat();
  // Compares the value after rounding to float, while the message shows the number as the file
  // holds it. JSON has no NaN, so these two tests cover every value.
  if (value < min || value > max) {
    field.Fail("must be between " + NumberText(min) + " and " + NumberText(max) + ", got " +
               Describe(*field.value_));
  }
  return value;
}

std::string ContentNode::String(std::string_view name) const { return Required(name).AsString(); }

std::string ContentNode::String(std::string_view name, std::string_view defaultValue) const {
  return Has(name) ? String(name) : std::string(defaultValue);
}

bool ContentNode::Bool(std::string_view name) const { return Required(name).AsBool(); }

bool ContentNode::Bool(std::string_view name, bool defaultValue) const {
  return Has(name) ? Bool(name) : defaultValue;
}

glm::vec3 ContentNode::Vec3(std::string_view name) const { return Required(name).AsVec3(); }

glm::vec4 ContentNode::Color(std::string_view name) const { return Required(name).AsColor(); }

std::vector<float> ContentNode::Floats(std::string_view name) const {
  return Required(name).AsFloats();
}

ContentNode ContentNode::Object(std::string_view name) const {
  ContentNode field = Required(name);
  // Checked here so the error appears when the field is fetched, not at the first read inside it.
  if (!field.IsObject()) field.FailExpected("an object");
  return field;
}

std::vector<ContentNode> ContentNode::Array(std::string_view name) const {
  return Required(name).Elements();
}

}  // namespace engine
