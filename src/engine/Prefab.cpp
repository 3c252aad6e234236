/*
 * Turns content nodes into GameObjects in one recursive pass, then links them in a second. Build
 * sets up an object and its components and goes down through BuildChild, which calls Build again
 * for inline children and nested files alike. Component readers queue their references in the
 * PrefabContext, and Finish must follow the outermost Build, when the objects they name exist. One
 * context serves the whole tree, so paths inside a nested prefab also start from the outermost
 * root.
 */
#include "engine/Prefab.h"

#include "engine/Container.h"
#include "engine/World.h"

namespace engine {

// --- references ------------------------------------------------------------------------------

void PrefabContext::ResolveObject(const ContentNode& node, const std::string& field,
                                  std::function<void(GameObject&)> assign) {
  // Node and field are stored beside the path so that a failure in Finish can still say where the
  // reference was written.
  pending_.push_back({node, field, node.String(field), std::move(assign)});
}

GameObject* PrefabContext::FindByPath(const std::string& path) const {
  // With a root named "Car", "Car" is the root itself, "Car/Body/Door" looks up "Body/Door" below
  // it, and "Door" goes to FindChild unchanged. The slash in the next test keeps "Carport/Door"
  // from being cut as if it began with the root's name.
  if (path == root_.name()) return &root_;
  if (path.starts_with(root_.name() + "/"))
    return root_.FindChild(path.substr(root_.name().size() + 1));
  return root_.FindChild(path);
}

void PrefabContext::Finish() {
  // Assignments may queue further resolutions (a component list resolved element by element).
  for (size_t i = 0; i < pending_.size(); ++i) {
    // A copy, because assign may append to pending_ and reallocate it, which would leave a
    // reference dangling while its function runs.
    Pending p = pending_[i];
    GameObject* target = FindByPath(p.path);
    if (!target) p.node.Fail(p.field + ": no object \"" + p.path + "\" in this tree");
    p.assign(*target);
  }
  pending_.clear();
}

// --- registry --------------------------------------------------------------------------------

std::string ComponentRegistry::ClassName(const std::type_info& type) {
  const std::string name = Container::TypeName(type);
  // The last "::" counts, so "engine::ui::Bar" gives "Bar".
  const size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

ComponentRegistry& ComponentRegistry::Global() {
  // Built on the first call, so registration from another static initialiser works in any order.
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::Register(const std::string& typeName, Reader reader) {
  // Registering a name again replaces its earlier reader.
  readers_[typeName] = std::move(reader);
}

const ComponentRegistry::Reader* ComponentRegistry::Find(const std::string& typeName) const {
  auto it = readers_.find(typeName);
  // Adding other types later does not invalidate this pointer, since a rehash leaves unordered_map
  // elements in place.
  return it == readers_.end() ? nullptr : &it->second;
}

// --- loading ---------------------------------------------------------------------------------

void PrefabLoader::AddComponent(GameObject& object, const ContentNode& node,
                                PrefabContext& context) const {
  const std::string type = node.String("type");
  const ComponentRegistry::Reader* reader = registry_.Find(type);
  if (!reader) node.Fail("type: unknown component type \"" + type + "\"");
  (*reader)(object, node, context);
}

void PrefabLoader::Build(GameObject& object, const ContentNode& node,
                         PrefabContext& context) const {
  if (node.Has("layer")) {
    const int layer = Layers::NameToLayer(node.String("layer"));
    if (layer < 0) node.Fail("layer: unknown layer \"" + node.String("layer") + "\"");
    object.SetLayer(layer);
  }
  Transform& t = object.transform();
  // An absent field leaves the current value alone.
  if (node.Has("position")) t.SetLocalPosition(node.Vec3("position"));
  if (node.Has("rotation")) t.SetLocalEulerAngles(node.Vec3("rotation"));
  if (node.Has("scale")) t.SetLocalScale(node.Vec3("scale"));
  if (node.Has("components")) {
    for (const ContentNode& component : node.Array("components"))
      AddComponent(object, component, context);
  }
  if (node.Has("children")) {
    for (const ContentNode& child : node.Array("children")) BuildChild(object, child, context);
  }
  // Components added to objects that came from nested prefabs, by path below this object.
  if (node.Has("extend")) {
    // Read after the children, because the targets are found among them. Paths here are relative
    // to this object and leave out its own name, while references inside the added components
    // still resolve from the tree's root.
    const ContentNode extend = node.Object("extend");
    for (const std::string& path : extend.Keys()) {
      GameObject* target = object.FindChild(path);
      if (!target) extend.Fail("\"" + path + "\": no such object below \"" + object.name() + "\"");
      for (const ContentNode& component : extend.Array(path))
        AddComponent(*target, component, context);
    }
  }
  // Active last, so that an inactive object's components are created before it switches off.
  if (!node.Bool("active", true)) object.SetActive(false);
}

void PrefabLoader::BuildChild(GameObject& parent, const ContentNode& node,
                              PrefabContext& context) const {
  if (node.Has("prefab")) {
    const ContentNode nested = content_.Load(node.Field("prefab"));
    // The including node's name wins, and the nested file's own name is the fallback.
    GameObject& child = parent.CreateChild(node.String("name", nested.String("name")));
    Build(child, nested, context);
    // The including file's transform and active flag override the nested file's.
    Transform& t = child.transform();
    if (node.Has("position")) t.SetLocalPosition(node.Vec3("position"));
    if (node.Has("rotation")) t.SetLocalEulerAngles(node.Vec3("rotation"));
    if (node.Has("scale")) t.SetLocalScale(node.Vec3("scale"));
    // Runs after Build, so "active": true here switches on a child whose own file says false.
    if (node.Has("active")) child.SetActive(node.Bool("active"));
    return;
  }
  GameObject& child = parent.CreateChild(node.String("name"));
  Build(child, node, context);
}

std::unique_ptr<GameObject> PrefabLoader::LoadTemplate(const std::string& path) const {
  return BuildTemplate(content_.Load(path));
}

std::unique_ptr<GameObject> PrefabLoader::LoadTemplate(const ContentNode& reference) const {
  return BuildTemplate(content_.Load(reference));
}

std::unique_ptr<GameObject> PrefabLoader::BuildTemplate(const ContentNode& node) const {
  // Held by unique_ptr from the start, so an exception in Build or Finish destroys the partly
  // built tree.
  auto root = GameObject::CreateTemplate(node.String("name"));
  PrefabContext context(content_, *root);
  Build(*root, node, context);
  context.Finish();
  return root;
}

GameObject& PrefabLoader::LoadInto(World& world, const std::string& path,
                                   GameObject* parent) const {
  const ContentNode node = content_.Load(path);
  // The root is created in the world under its parent first, so component readers already run on
  // an object in its final place.
  GameObject& root = world.CreateGameObject(node.String("name"), parent);
  PrefabContext context(content_, root);
  Build(root, node, context);
  context.Finish();
  return root;
}

}  // namespace engine
