#pragma once
// A view of one value of an authored JSON file, carrying the file and the field path that lead
// to it, so that every accessor can say exactly what is wrong and where.
//
// Accessors by field name require this node to be an object; each checks that the field exists
// (unless given a default) and has the right type, and throws ContentError otherwise. A field
// given a default may be absent, but a present field of the wrong type is still an error. The
// As... forms read the node's own value (for elements of arrays). Nodes are cheap to copy and
// keep their file's parsed document alive.

#include <cstddef>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// A parsed file: what nodes point into.
struct ContentDocument {
  std::string file;  // as shown in messages
  nlohmann::json root;
};

class ContentNode {
 public:
  // The root value of a parsed document.
  explicit ContentNode(std::shared_ptr<const ContentDocument> document);

  int Int(std::string_view name) const;
  int Int(std::string_view name, int defaultValue) const;
  int IntIn(std::string_view name, int min, int max) const;  // inclusive
  float Float(std::string_view name) const;                  // any number
  float Float(std::string_view name, float defaultValue) const;
  float FloatIn(std::string_view name, float min, float max) const;  // inclusive
  std::string String(std::string_view name) const;
  std::string String(std::string_view name, std::string_view defaultValue) const;
  bool Bool(std::string_view name) const;
  bool Bool(std::string_view name, bool defaultValue) const;
  // [x, y, z]
  glm::vec3 Vec3(std::string_view name) const;
  // [r, g, b] or [r, g, b, a] with each part in 0..1, or "#rrggbb" / "#rrggbbaa"; alpha
  // defaults to 1.
  glm::vec4 Color(std::string_view name) const;
  // An array of numbers.
  std::vector<float> Floats(std::string_view name) const;
  ContentNode Object(std::string_view name) const;
  std::vector<ContentNode> Array(std::string_view name) const;
  // The field read as V: int, float, bool, std::string, glm::vec3 or glm::vec4 (a colour); the
  // ranged form for numbers, both ends included. For declared fields (engine/Fields.h).
  template <class V>
  V As(std::string_view name) const;
  template <class V>
  V AsIn(std::string_view name, V min, V max) const;
  // The field whatever its type.
  ContentNode Field(std::string_view name) const;
  bool Has(std::string_view name) const;
  // The field names of this object, sorted.
  std::vector<std::string> Keys() const;

  int AsInt() const;
  float AsFloat() const;
  std::string AsString() const;
  bool AsBool() const;
  glm::vec3 AsVec3() const;
  glm::vec4 AsColor() const;
  std::vector<float> AsFloats() const;

  bool IsObject() const { return value_->is_object(); }
  bool IsArray() const { return value_->is_array(); }
  // The elements of this array.
  std::size_t Size() const;
  ContentNode At(std::size_t index) const;
  std::vector<ContentNode> Elements() const;

  // Throws ContentError about this node.
  [[noreturn]] void Fail(std::string_view problem) const;

  const std::string& File() const { return document_->file; }
  // Like `leagues[1].enemyCarModels[0]`; empty for the root.
  const std::string& Path() const { return path_; }
  // The value as compact JSON: equal texts are equal content, wherever they stand.
  std::string Text() const { return value_->dump(); }

 private:
  ContentNode(std::shared_ptr<const ContentDocument> document, const nlohmann::json* value,
              std::string path);

  // Requires this node to be an object and the field to exist.
  ContentNode Required(std::string_view name) const;
  // Nullptr when the field is absent; requires this node to be an object.
  const nlohmann::json* Find(std::string_view name) const;
  std::string ChildPath(std::string_view name) const;
  [[noreturn]] void FailExpected(std::string_view expected) const;
  const ContentNode& RequireArray() const;

  std::shared_ptr<const ContentDocument> document_;
  const nlohmann::json* value_;
  std::string path_;
};

template <class V>
V ContentNode::As(std::string_view name) const {
  if constexpr (std::is_same_v<V, int>) {
    return Int(name);
  } else if constexpr (std::is_same_v<V, float>) {
    return Float(name);
  } else if constexpr (std::is_same_v<V, bool>) {
    return Bool(name);
  } else if constexpr (std::is_same_v<V, std::string>) {
    return String(name);
  } else if constexpr (std::is_same_v<V, glm::vec3>) {
    return Vec3(name);
  } else {
    static_assert(std::is_same_v<V, glm::vec4>,
                  "a declared value is a number, flag, text or vector");
    return Color(name);
  }
}

template <class V>
V ContentNode::AsIn(std::string_view name, V min, V max) const {
  if constexpr (std::is_same_v<V, int>) {
    return IntIn(name, min, max);
  } else {
    static_assert(std::is_same_v<V, float>, "a ranged value is a number");
    return FloatIn(name, min, max);
  }
}

}  // namespace engine
