// A component's authored fields, declared once. A component that content describes declares
//   static void DescribeFields(engine::Fields<CarStatsUI>& fields);
// and defines it beside its other members:
//   void CarStatsUI::DescribeFields(engine::Fields<CarStatsUI>& fields) {
//     fields.Link("speedText", &CarStatsUI::speedText);       // a reference into the tree
//     fields.Value("blendSeconds", &CarStatsUI::blendSeconds);  // a number, flag, text, vector
//   }
// That one declaration drives its content reader (ComponentRegistry::Register<T>()), the remapping
// of its links to the copy when a template is copied (Behaviour<T>::OnCloned) and, for a service
// that shows live numbers to automation, its snapshot (Snapshot, with shared/SnapshotSource.h's
// DeclaredSnapshot): a new linked field is one line here and its entry in the content.
//
// The readers are written against the content types only where a component's source uses them
// (generic lambdas), so this header needs no more than declarations and components can include
// it from Component.h.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class CloneMap;
class ContentNode;
class GameObject;
class PrefabContext;
class Transform;

template <class T>
class Fields {
 public:
  using Reader = std::function<void(T&, const ContentNode&, PrefabContext&)>;
  using Remapper = std::function<void(T&, const CloneMap&)>;
  using SnapshotWriter = std::function<void(const T&, nlohmann::json&)>;

  // A number, flag, text or vector; content may leave it out, which keeps the value in code.
  template <class V>
  void Value(const char* name, V T::*member) {
    readers_.push_back([name, member](T& c, const auto& node, auto&) {
      if (node.Has(name)) c.*member = node.template As<V>(name);
    });
  }
  // The same for a value content must give.
  template <class V>
  void Required(const char* name, V T::*member) {
    readers_.push_back(
        [name, member](T& c, const auto& node, auto&) { c.*member = node.template As<V>(name); });
  }
  // A number that must lie in [min, max] (both included) when content gives it.
  template <class V>
  void Value(const char* name, V T::*member, V min, V max) {
    readers_.push_back([name, member, min, max](T& c, const auto& node, auto&) {
      if (node.Has(name)) c.*member = node.AsIn(name, min, max);
    });
  }

  // A reference to an object of the tree, its transform or one of its components, named by its
  // path; resolved once the whole tree exists and pointed at the copy when a template is copied.
  template <class R>
  void Link(const char* name, R* T::*member) {
    readers_.push_back([name, member](T& c, const auto& node, auto& context) {
      context.Link(node, name, c.*member);
    });
    AddRemap(member);
  }
  // The same for a reference content may leave out (null then).
  template <class R>
  void OptionalLink(const char* name, R* T::*member) {
    readers_.push_back([name, member](T& c, const auto& node, auto& context) {
      if (node.Has(name)) context.Link(node, name, c.*member);
    });
    AddRemap(member);
  }
  // A list of components, any length.
  template <class R>
  void Links(const char* name, std::vector<R*> T::*member) {
    readers_.push_back([name, member](T& c, const auto& node, auto& context) {
      context.template ResolveComponents<R>(
          node, name, [&c, member](std::vector<R*> found) { c.*member = std::move(found); });
    });
    remaps_.push_back([member](T& c, const auto& map) {
      for (R*& r : c.*member) r = map.Map(r);
    });
  }
  // Exactly N components, one for each slot.
  template <class R, std::size_t N>
  void Links(const char* name, std::array<R*, N> T::*member) {
    readers_.push_back([name, member](T& c, const auto& node, auto& context) {
      if (node.Array(name).size() != N) {
        node.Field(name).Fail("expected " + std::to_string(N) + " entries");
      }
      context.template ResolveComponents<R>(node, name, [&c, member](std::vector<R*> found) {
        for (std::size_t i = 0; i < N; ++i) (c.*member)[i] = found[i];
      });
    });
    remaps_.push_back([member](T& c, const auto& map) {
      for (R*& r : c.*member) r = map.Map(r);
    });
  }

  // A live value automation snapshots show under `path` ("circle.speed"): a member, a const
  // member function or any callable taking the component.
  template <class Value>
  void Snapshot(const char* path, Value value) {
    // Built without `"/" + std::string`, which GCC 12 at -O3 flags falsely (-Wrestrict).
    std::string pointer(path);
    for (char& c : pointer) c = c == '.' ? '/' : c;
    pointer.insert(pointer.begin(), '/');
    snapshots_.push_back([pointer = std::move(pointer), value](const T& c, auto& game) {
      game[typename std::remove_reference_t<decltype(game)>::json_pointer(pointer)] =
          std::invoke(value, c);
    });
  }

  // What the forms above cannot say (a nested record, a file of its own, a rule across fields),
  // read by hand; broken content fails through the node, naming the file and the field.
  void Read(Reader reader) { readers_.push_back(std::move(reader)); }

  void ReadInto(T& component, const ContentNode& node, PrefabContext& context) const {
    for (const Reader& read : readers_) read(component, node, context);
  }
  void RemapLinks(T& component, const CloneMap& map) const {
    for (const Remapper& remap : remaps_) remap(component, map);
  }
  void WriteSnapshot(const T& component, nlohmann::json& game) const {
    for (const SnapshotWriter& write : snapshots_) write(component, game);
  }

 private:
  template <class R>
  void AddRemap(R* T::*member) {
    remaps_.push_back([member](T& c, const auto& map) {
      if constexpr (std::is_same_v<R, Transform>) {
        // A transform belongs to its object: the copy's transform is the copied object's.
        if (c.*member) c.*member = &map.Map(&(c.*member)->gameObject())->transform();
      } else {
        c.*member = map.Map(c.*member);
      }
    });
  }

  std::vector<Reader> readers_;
  std::vector<Remapper> remaps_;
  std::vector<SnapshotWriter> snapshots_;
};

template <class T>
concept HasFields = requires(Fields<T>& fields) {
  T::DescribeFields(fields);
};

// The declaration of T, built once.
template <HasFields T>
const Fields<T>& FieldsOf() {
  static const Fields<T> fields = [] {
    Fields<T> described;
    T::DescribeFields(described);
    return described;
  }();
  return fields;
}

}  // namespace engine
