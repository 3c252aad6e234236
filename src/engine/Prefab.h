// Builds scene objects and templates from authored JSON, the way an editor's saved scene or
// prefab becomes objects. A prefab file describes one object tree:
//   { "name": "Car", "active": true, "layer": "UI",
//     "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [sx, sy, sz],
//     "components": [ { "type": "CarInfo", ...fields... }, ... ],
//     "children": [ { ...same shape... }, { "prefab": "cars/wheel.json", "name": "WheelFL" } ] }
// A child may be a whole other prefab file ("prefab"), with its own fields overriding the root's,
// and "extend": { "path/below": [ {component}, ... ] } adds components to objects that came from
// such nested files.
// Each component type registers a reader that creates the component and reads its fields; a
// field that names another object or component ("barFill": "Canvas/Drift/BarFill") is resolved
// once the whole tree exists, so references may point forwards.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Content.h"
#include "engine/GameObject.h"

namespace engine {

class World;

// What a component reader may ask for while its object tree is being built.
class PrefabContext {
 public:
  PrefabContext(ContentLoader& content, GameObject& root) : content_(content), root_(root) {}

  ContentLoader& content() const { return content_; }
  GameObject& root() const { return root_; }

  // Resolves the object named by `path` ("A/B/C" from the root of the tree being built, or a
  // single name searched anywhere in it) after the tree is complete.
  void ResolveObject(const ContentNode& node, const std::string& field,
                     std::function<void(GameObject&)> assign);
  template <class T>
  void ResolveComponent(const ContentNode& node, const std::string& field,
                        std::function<void(T&)> assign) {
    ResolveObject(node, field, [node, field, assign = std::move(assign)](GameObject& object) {
      T* component = object.GetComponent<T>();
      if (!component) node.Fail(field + ": object \"" + object.name() + "\" has no such component");
      assign(*component);
    });
  }
  // Points `slot` at what the field names once the tree is built: the object itself, its
  // transform, or its component of type T.
  template <class T>
  void Link(const ContentNode& node, const std::string& field, T*& slot) {
    if constexpr (std::is_same_v<T, GameObject>) {
      ResolveObject(node, field, [&slot](GameObject& object) { slot = &object; });
    } else if constexpr (std::is_same_v<T, Transform>) {
      ResolveObject(node, field, [&slot](GameObject& object) { slot = &object.transform(); });
    } else {
      ResolveComponent<T>(node, field, [&slot](T& component) { slot = &component; });
    }
  }
  // The same for a list field of paths.
  template <class T>
  void ResolveComponents(const ContentNode& node, const std::string& field,
                         std::function<void(std::vector<T*>)> assign);

  // Runs the deferred resolutions; errors carry the file and field.
  void Finish();

 private:
  GameObject* FindByPath(const std::string& path) const;

  ContentLoader& content_;
  GameObject& root_;
  struct Pending {
    ContentNode node;
    std::string field;
    std::string path;
    std::function<void(GameObject&)> assign;
  };
  std::vector<Pending> pending_;
};

class ComponentRegistry {
 public:
  using Reader = std::function<void(GameObject&, const ContentNode&, PrefabContext&)>;

  // The registry the game fills at start-up with every component type content may name.
  static ComponentRegistry& Global();

  void Register(const std::string& typeName, Reader reader);
  // Shorthand for a component whose reader only needs the new component and its node.
  template <class T>
  void Register(const std::string& typeName,
                std::function<void(T&, const ContentNode&, PrefabContext&)> read) {
    Register(typeName, [read = std::move(read)](GameObject& object, const ContentNode& node,
                                                PrefabContext& context) {
      read(object.AddComponent<T>(), node, context);
    });
  }
  // A component content names by its class name, read by its declared fields
  // (engine/Fields.h), or one whose state is all in code.
  template <class T>
  void Register() {
    Register<T>(ClassName(typeid(T)),
                [](T& component, const ContentNode& node, PrefabContext& context) {
                  if constexpr (HasFields<T>) FieldsOf<T>().ReadInto(component, node, context);
                });
  }
  template <class... T>
  void RegisterEach() {
    (Register<T>(), ...);
  }
  // A class's name without its namespaces: "DragRaceController".
  static std::string ClassName(const std::type_info& type);
  // A component whose state is all in code: content names it and gives it no fields.
  template <class T>
  void RegisterWithoutFields(const std::string& typeName) {
    Register<T>(typeName, [](T&, const ContentNode&, PrefabContext&) {});
  }
  const Reader* Find(const std::string& typeName) const;

 private:
  std::unordered_map<std::string, Reader> readers_;
};

class PrefabLoader {
 public:
  PrefabLoader(ContentLoader& content, const ComponentRegistry& registry)
      : content_(content), registry_(registry) {}

  // A template (outside any world), to be copied with World::Instantiate.
  std::unique_ptr<GameObject> LoadTemplate(const std::string& path) const;
  // The template a text field names; a bad path names that field's file and field too.
  std::unique_ptr<GameObject> LoadTemplate(const ContentNode& reference) const;
  // Builds the tree straight into the world under `parent`. The caller decides, through
  // World::BeginLoading/EndLoading, whether Awake waits for injection.
  GameObject& LoadInto(World& world, const std::string& path, GameObject* parent = nullptr) const;

 private:
  std::unique_ptr<GameObject> BuildTemplate(const ContentNode& node) const;
  void Build(GameObject& object, const ContentNode& node, PrefabContext& context) const;
  void AddComponent(GameObject& object, const ContentNode& node, PrefabContext& context) const;
  void BuildChild(GameObject& parent, const ContentNode& node, PrefabContext& context) const;

  ContentLoader& content_;
  const ComponentRegistry& registry_;
};

template <class T>
void PrefabContext::ResolveComponents(const ContentNode& node, const std::string& field,
                                      std::function<void(std::vector<T*>)> assign) {
  auto items = node.Array(field);
  auto collected = std::make_shared<std::vector<T*>>(items.size(), nullptr);
  auto remaining = std::make_shared<size_t>(items.size());
  if (items.empty()) {
    assign({});
    return;
  }
  for (size_t i = 0; i < items.size(); ++i) {
    Pending pending{node, field + "[" + std::to_string(i) + "]", items[i].AsString(), nullptr};
    pending.assign = [node, field, i, collected, remaining, assign](GameObject& object) {
      T* component = object.GetComponent<T>();
      if (!component) node.Fail(field + ": object \"" + object.name() + "\" has no such component");
      (*collected)[i] = component;
      if (--*remaining == 0) assign(*collected);
    };
    pending_.push_back(std::move(pending));
  }
}

}  // namespace engine
