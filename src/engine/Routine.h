// Resumable per-frame routines on C++20 coroutines. A routine is a function returning Routine
// that suspends with one of the waits below:
//   co_await NextFrame{};                    after all per-frame callbacks of the next frame
//   co_await WaitForSeconds{s};              first later frame whose game time >= start + s
//   co_await WaitForSecondsRealtime{s};      the same on unscaled time
//   co_await WaitUntil{condition};           first routine pass after this one where it holds
//   co_await WaitWhile{condition};           ... where it no longer holds
//   co_await WaitForFixedUpdate{};           after the next physics step
//   co_await OtherRoutine();                 runs it nested (it stops with this one) to its end
//   co_await handle;                         until an independently started routine ends
// Routines are started by a component (Component::StartCoroutine), which owns them.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Coroutine.h"

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr exception;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a routine runs it as a nested part of the awaiting one.
  struct NestedAwaiter {
    Routine& routine;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{*this}; }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

// A handle to a started routine; empty once the routine has ended or when nothing was started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }

  struct Awaiter {
    std::weak_ptr<RoutineState> target;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  std::weak_ptr<RoutineState> state_;
};

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, FixedStep, Routine };

// Base of the simple waits: each records what it waits for in the awaiting routine's state.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

struct NextFrame : WaitBase {
  void await_suspend(Routine::Handle awaiting) const;
};
struct WaitForSeconds : WaitBase {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(Routine::Handle awaiting) const;
};
struct WaitForSecondsRealtime : WaitBase {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(Routine::Handle awaiting) const;
};
// GCC 12 destroys a temporary written inside a co_await expression twice. A condition lambda
// that captures only pointers, references or plain numbers is harmless; one that captures an
// object with a destructor (a shared_ptr, a string) must be named before the co_await:
//   auto done = [operation] { return operation->isDone; };
//   co_await WaitUntil{done};
template <class F>
constexpr bool kSafeInCoAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

struct WaitUntil : WaitBase {
  std::function<bool()> condition;
  template <class F>
  explicit WaitUntil(F&& c) : condition(std::forward<F>(c)) {
    static_assert(kSafeInCoAwait<F>, "name a condition that captures objects before co_await");
  }
  void await_suspend(Routine::Handle awaiting);
};
struct WaitWhile : WaitBase {
  std::function<bool()> condition;
  template <class F>
  explicit WaitWhile(F&& c) : condition(std::forward<F>(c)) {
    static_assert(kSafeInCoAwait<F>, "name a condition that captures objects before co_await");
  }
  void await_suspend(Routine::Handle awaiting);
};
struct WaitForFixedUpdate : WaitBase {
  void await_suspend(Routine::Handle awaiting) const;
};

}  // namespace engine
