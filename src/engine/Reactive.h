#pragma once
// Our reactive-streams layer: values that notify on change, subjects, combine-latest and the
// every-frame stream. Single-threaded; every notification runs synchronously inside the call that
// caused it. Handlers may subscribe or dispose during any notification (see HandlerList).
//
// Index:
//   Unit                        the value of signal-only streams
//   Observable<T>               a type-erased, cheaply copied stream to subscribe to
//   ReadOnlyReactiveProperty<T> a view of a reactive value: Value() and Subscribe only
//   ReactiveProperty<T>         a value that gives new subscribers the current value at once and
//                               later notifies only when an assignment changes it
//   Subject<T>                  a stream its owner pushes values into (no replay)
//   CombineLatest               combines the latest values of two streams
//   FrameStream, EveryUpdate    the stream the frame loop ticks once per frame

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Disposable.h"
#include "engine/EventHandlerList.h"

namespace engine {

struct Unit {
  bool operator==(const Unit&) const = default;
};

namespace detail {

template <class T>
class ObservableSource {
 public:
  virtual ~ObservableSource() = default;
  virtual Disposable Subscribe(std::function<void(const T&)> observer) = 0;
};

// The handler list of a stream that simply forwards what it is told.
template <class T>
class SubjectState final : public HandlerList<const T&>, public ObservableSource<T> {
 public:
  Disposable Subscribe(std::function<void(const T&)> observer) override {
    return this->Add(std::move(observer));
  }
};

template <class T>
class PropertyState final : public HandlerList<const T&>, public ObservableSource<T> {
 public:
  explicit PropertyState(T initial) : value(std::move(initial)) {}

  Disposable Subscribe(std::function<void(const T&)> observer) override {
    // The current value first, then the subscription, as the reactive library does. A copy, so
    // the handler's argument stays put if the handler assigns the property.
    const T current = value;
    observer(current);
    return this->Add(std::move(observer));
  }

  T value;
};

}  // namespace detail

template <class T>
class Observable {
 public:
  using ValueType = T;
  using Observer = std::function<void(const T&)>;

  explicit Observable(std::shared_ptr<detail::ObservableSource<T>> source)
      : source_(std::move(source)) {}

  [[nodiscard]] Disposable Subscribe(Observer observer) const {
    return source_->Subscribe(std::move(observer));
  }
  const Observable& AsObservable() const { return *this; }

 private:
  std::shared_ptr<detail::ObservableSource<T>> source_;
};

// Copies are views of the same value; a ReactiveProperty converts to one by slicing, so a
// service can hand out `const ReadOnlyReactiveProperty<T>&` to its own field.
template <class T>
class ReadOnlyReactiveProperty {
 public:
  using ValueType = T;

  const T& Value() const { return state_->value; }
  // Calls the observer with the current value at once, then on every change.
  [[nodiscard]] Disposable Subscribe(std::function<void(const T&)> observer) const {
    return state_->Subscribe(std::move(observer));
  }
  Observable<T> AsObservable() const { return Observable<T>(state_); }
  operator Observable<T>() const { return AsObservable(); }
  std::size_t SubscriberCount() const { return state_->Count(); }

 protected:
  explicit ReadOnlyReactiveProperty(std::shared_ptr<detail::PropertyState<T>> state)
      : state_(std::move(state)) {}

  std::shared_ptr<detail::PropertyState<T>> state_;
};

template <std::equality_comparable T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
 public:
  ReactiveProperty() requires std::default_initializable<T> : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T initial)
      : ReadOnlyReactiveProperty<T>(
            std::make_shared<detail::PropertyState<T>>(std::move(initial))) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;
  ReactiveProperty(ReactiveProperty&&) noexcept = default;
  ReactiveProperty& operator=(ReactiveProperty&&) noexcept = default;

  // Notifies the subscribers only when the value changes. They receive a copy, so a subscriber
  // that assigns again during the notification does not change what the others are told.
  void SetValue(T value) {
    auto& state = *this->state_;
    if (state.value == value) return;
    state.value = std::move(value);
    if (state.Count() == 0) return;
    const T notified = state.value;
    state.Notify(notified);
  }
  ReactiveProperty& operator=(T value) {
    SetValue(std::move(value));
    return *this;
  }
  const ReadOnlyReactiveProperty<T>& ReadOnly() const { return *this; }
};

template <class T>
class Subject {
 public:
  using ValueType = T;

  Subject() : state_(std::make_shared<detail::SubjectState<T>>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  Subject(Subject&&) noexcept = default;
  Subject& operator=(Subject&&) noexcept = default;

  void OnNext(const T& value) { state_->Notify(value); }
  void OnNext() requires std::same_as<T, Unit> { OnNext(Unit{}); }

  [[nodiscard]] Disposable Subscribe(std::function<void(const T&)> observer) const {
    return state_->Add(std::move(observer));
  }
  Observable<T> AsObservable() const { return Observable<T>(state_); }
  operator Observable<T>() const { return AsObservable(); }
  std::size_t SubscriberCount() const { return state_->Count(); }

 private:
  std::shared_ptr<detail::SubjectState<T>> state_;
};

namespace detail {

template <class A, class B, class R, class Combine>
class CombineLatestSource final : public ObservableSource<R> {
 public:
  CombineLatestSource(Observable<A> a, Observable<B> b, Combine combine)
      : a_(std::move(a)), b_(std::move(b)), combine_(std::move(combine)) {}

  Disposable Subscribe(std::function<void(const R&)> observer) override {
    auto link = std::make_shared<Link>(combine_, std::move(observer));
    link->fromA = a_.Subscribe([link](const A& a) {
      link->a = a;
      link->Emit();
    });
    link->fromB = b_.Subscribe([link](const B& b) {
      link->b = b;
      link->Emit();
    });
    return Disposable([link] {
      link->fromA.Dispose();
      link->fromB.Dispose();
    });
  }

 private:
  // One subscription's latest values. The inner handlers own it; disposing drops them.
  struct Link {
    Link(Combine c, std::function<void(const R&)> o)
        : combine(std::move(c)), observer(std::move(o)) {}
    void Emit() {
      if (a && b) observer(combine(*a, *b));
    }
    Combine combine;
    std::function<void(const R&)> observer;
    std::optional<A> a;
    std::optional<B> b;
    Disposable fromA;
    Disposable fromB;
  };

  Observable<A> a_;
  Observable<B> b_;
  Combine combine_;
};

}  // namespace detail

// Emits combine(a, b) once both sources have a value, then on every notification of either,
// without removing repeats. Takes anything with AsObservable(): observables, properties, subjects.
template <class SourceA, class SourceB, class Combine>
auto CombineLatest(const SourceA& sourceA, const SourceB& sourceB, Combine combine) {
  using A = typename SourceA::ValueType;
  using B = typename SourceB::ValueType;
  using R = std::decay_t<std::invoke_result_t<Combine&, const A&, const B&>>;
  return Observable<R>(std::make_shared<detail::CombineLatestSource<A, B, R, Combine>>(
      sourceA.AsObservable(), sourceB.AsObservable(), std::move(combine)));
}

// The every-frame stream. The frame loop calls Tick once per frame, in its input phase, with
// the frame's number (Time::frameCount()). A subscriber first hears the tick of the frame after
// the one it subscribed in, whichever phase it subscribed in, the tick itself included.
class FrameStream {
 public:
  static void Tick(long long frame);
  static Observable<long long> AsObservable();
  static std::size_t SubscriberCount();
};

// Observes the frame number once per frame.
Observable<long long> EveryUpdate();

}  // namespace engine
