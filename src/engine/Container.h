#pragma once
// Our dependency-injection container: every service is one instance bound by its concrete class.
//
// Two kinds of binding:
//   BindInstance<T>(object)  an existing scene object. If T has a Construct member, InjectAll
//                            calls it (in binding order) with each parameter resolved.
//   BindSingle<T>()          an instance the container makes itself on first request. C++ has no
//                            reflection, so such a class declares its constructor's dependencies:
//                              using Dependencies = engine::Deps<LeagueControlService,
//                              UiController>; ModelLoader(LeagueControlService&, UiController&);
//                            (none declared: default-constructed). A Construct member, if any, is
//                            called right after the constructor.
// Construct parameters are references or pointers to bound classes; their types are read from
// the member function pointer &T::Construct, and they are resolved left to right.
//
// Cycles between scene objects resolve, because scene objects exist before injection; a cycle
// among container-made constructors cannot, and is reported naming the chain. Asking for an
// unbound class, or binding a class twice, is a broken invariant: std::logic_error.

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// The constructor dependencies of a container-made class, in parameter order.
template <class... Services>
struct Deps {};

template <class T>
concept HasConstruct = requires {
  &T::Construct;
};

class Container {
 public:
  Container() = default;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  // Destroys the container-made services, the last made first.
  ~Container();

  template <class T>
  void BindInstance(T& object) {
    AddBinding(typeid(T)).instance = &object;
    if constexpr (HasConstruct<T>) QueueForInjection(object);
  }

  template <class T>
  void BindSingle() {
    Binding& binding = AddBinding(typeid(T));
    binding.make = &MakeSingle<T>;
    if constexpr (HasConstruct<T>) {
      binding.inject = [](Container& container, void* object) {
        container.Inject(*static_cast<T*>(object));
      };
    }
  }

  // The bound instance, made now if it is container-made and not made yet.
  template <class T>
  T& Resolve() {
    Binding& binding = Require(typeid(T));
    if (binding.instance == nullptr) Make(binding);
    return *static_cast<T*>(binding.instance);
  }

  // The instance if it is bound and exists; never makes one.
  template <class T>
  T* TryGet() const {
    const auto found = bindings_.find(typeid(T));
    return found == bindings_.end() ? nullptr : static_cast<T*>(found->second.instance);
  }

  template <class T>
  bool IsBound() const {
    return bindings_.contains(typeid(T));
  }

  // Calls object.Construct(...) with every parameter resolved.
  template <HasConstruct T>
  void Inject(T& object) {
    CallConstruct(object, &T::Construct);
    injected_.insert(&object);
  }
  // Whether Inject has run on `object`.
  bool WasInjected(const void* object) const { return injected_.contains(object); }

  // For an object that is not bound but needs its Construct called by InjectAll.
  template <HasConstruct T>
  void QueueForInjection(T& object) {
    pendingInjections_.push_back([this, &object] { Inject(object); });
  }

  // Injects every bound scene object that has a Construct, and every queued object, in the order
  // they were bound or queued; each once.
  void InjectAll();

  // A readable name for messages ("DragRaceController" rather than a mangled one).
  static std::string TypeName(const std::type_info& type);

 private:
  struct Binding {
    std::string name;
    void* instance = nullptr;
    void* (*make)(Container&) = nullptr;          // container-made only
    void (*inject)(Container&, void*) = nullptr;  // container-made with a Construct
    bool isMaking = false;
  };

  Binding& AddBinding(const std::type_info& type);
  Binding& Require(const std::type_info& type);
  void Make(Binding& binding);

  template <class T>
  struct DependenciesOf {
    using Type = Deps<>;
  };
  template <class T>
  requires requires { typename T::Dependencies; }
  struct DependenciesOf<T> {
    using Type = typename T::Dependencies;
  };

  template <class T>
  static void* MakeSingle(Container& container) {
    std::unique_ptr<T> object = container.Construct<T>(typename DependenciesOf<T>::Type{});
    T* made = object.release();
    container.owned_.emplace_back(made, [](void* p) { delete static_cast<T*>(p); });
    return made;
  }

  template <class T, class... Services>
  std::unique_ptr<T> Construct(Deps<Services...>) {
    static_assert(std::is_constructible_v<T, Services&...>,
                  "a container-made class needs a constructor taking references to the classes "
                  "its Dependencies list, in that order");
    std::tuple<Services&...> arguments{Resolve<Services>()...};  // braces: left to right
    return std::apply([](Services&... services) { return std::make_unique<T>(services...); },
                      arguments);
  }

  template <class Parameter>
  decltype(auto) ResolveParameter() {
    if constexpr (std::is_pointer_v<Parameter>) {
      return &Resolve<std::remove_cv_t<std::remove_pointer_t<Parameter>>>();
    } else {
      static_assert(std::is_lvalue_reference_v<Parameter>,
                    "Construct parameters are references or pointers to bound classes");
      return Resolve<std::remove_cvref_t<Parameter>>();
    }
  }

  template <class T, class Owner, class Result, class... Parameters>
  void CallConstruct(T& object, Result (Owner::*construct)(Parameters...)) {
    std::tuple<Parameters...> arguments{ResolveParameter<Parameters>()...};
    std::apply([&](auto&... resolved) { (object.*construct)(resolved...); }, arguments);
  }
  template <class T, class Owner, class Result, class... Parameters>
  void CallConstruct(T& object, Result (Owner::*construct)(Parameters...) noexcept) {
    std::tuple<Parameters...> arguments{ResolveParameter<Parameters>()...};
    std::apply([&](auto&... resolved) { (object.*construct)(resolved...); }, arguments);
  }

  std::unordered_map<std::type_index, Binding> bindings_;
  std::vector<std::function<void()>> pendingInjections_;
  std::unordered_set<const void*> injected_;
  std::vector<std::unique_ptr<void, void (*)(void*)>> owned_;  // in the order made
  std::vector<const Binding*> making_;                         // the constructor chain now
};

}  // namespace engine
