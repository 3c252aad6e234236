/*
 * Drives coroutines through their waits. Launch gives a routine its RoutineState and runs it at
 * once to its first wait; the wait's await_suspend then records in that state what has to happen
 * before it goes on. ResumeDue and ResumeAfterFixedStep scan the list for waits that are over,
 * while a wait for another routine is released by that routine's Finish. Stopping also ends in
 * Finish, which destroys the coroutine, stops its nested child and resumes the waiters.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Check.h"
#include "engine/Component.h"
#include "engine/Time.h"

namespace engine {

namespace {
// Launch sets the promise's state pointer before the first resume, so it is valid in every wait.
RoutineState& StateOf(Routine::Handle awaiting) { return *awaiting.promise().state; }
}  // namespace

// --- the waits -------------------------------------------------------------------------------

void NextFrame::await_suspend(Routine::Handle awaiting) const {
  auto& s = StateOf(awaiting);
  s.scheduler->BeginWait(s, WaitKind::NextFrame);
}
void WaitForSeconds::await_suspend(Routine::Handle awaiting) const {
  auto& s = StateOf(awaiting);
  s.scheduler->BeginWait(s, WaitKind::Seconds, seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle awaiting) const {
  auto& s = StateOf(awaiting);
  s.scheduler->BeginWait(s, WaitKind::RealSeconds, seconds);
}
void WaitUntil::await_suspend(Routine::Handle awaiting) {
  auto& s = StateOf(awaiting);
  // The predicate moves into the state because IsDue calls it there on later passes; Resume drops
  // it again.
  s.condition = std::move(condition);
  s.scheduler->BeginWait(s, WaitKind::Until);
}
void WaitWhile::await_suspend(Routine::Handle awaiting) {
  auto& s = StateOf(awaiting);
  s.condition = std::move(condition);
  s.scheduler->BeginWait(s, WaitKind::While);
}
void WaitForFixedUpdate::await_suspend(Routine::Handle awaiting) const {
  auto& s = StateOf(awaiting);
  s.scheduler->BeginWait(s, WaitKind::FixedStep);
}

// Launching the child runs it up to its first wait. Returning false from await_suspend lets the
// parent continue immediately, which is needed when the child has already ended: no later Finish
// would wake the parent.
bool Routine::NestedAwaiter::await_suspend(Handle awaiting) {
  auto& parent = StateOf(awaiting);
  auto child = parent.scheduler->StartNested(std::move(routine), parent);
  if (!child || child->finished) return false;  // ended at once: carry on without a frame's delay
  parent.scheduler->AwaitEnd(parent, child);
  return true;
}

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->finished && !s->stopRequested;
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
  auto s = target.lock();
  return !s || s->finished;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle awaiting) {
  auto& waiter = StateOf(awaiting);
  // await_ready runs just before this and lets only an unfinished target through, so lock() yields
  // a state here.
  waiter.scheduler->AwaitEnd(waiter, target.lock());
}

// --- the scheduler ---------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
  // Only destroys the coroutine frames; nobody waiting is resumed during teardown.
  for (auto& s : routines_) {
    if (s->coroutine) s->coroutine.destroy();
  }
}

std::shared_ptr<RoutineState> RoutineScheduler::Launch(Routine routine, Component& owner) {
  auto state = std::make_shared<RoutineState>();
  state->scheduler = this;
  state->coroutine = routine.Release();
  state->owner = &owner;
  state->ownerAlive = owner.LifeToken();
  state->self = state;
  // Must precede Resume, since the first co_await in the body reads this pointer.
  state->coroutine.promise().state = state.get();
  // Listed before it runs, so routines started from its body come after it in start order.
  routines_.push_back(state);
  Resume(*state);
  return state;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component& owner) {
  return RoutineHandle(Launch(std::move(routine), owner));
}

std::shared_ptr<RoutineState> RoutineScheduler::StartNested(Routine routine, RoutineState& parent) {
  // The child takes the parent's owner, so StopWhere matches both of them.
  auto child = Launch(std::move(routine), *parent.owner);
  if (!child->finished) parent.nestedChild = child;
  return child;
}

void RoutineScheduler::AwaitEnd(RoutineState& waiter, const std::shared_ptr<RoutineState>& target) {
  waiter.wait = WaitKind::Routine;
  // The target holds its waiters weakly, so waiting for a routine does not keep the waiter's state
  // alive.
  target->waiters.push_back(waiter.self);
}

// Notes the current frame, pass and step, so that a wait cannot be satisfied by the one in which
// it began. Seconds waits also fix their end: 0.5 s begun at time 2.0 gives a resumeAt of just
// under 2.5.
void RoutineScheduler::BeginWait(RoutineState& state, WaitKind kind, double seconds) {
  state.wait = kind;
  state.sinceFrame = clock_.frameCount;
  state.sincePass = pass_;
  state.sinceStep = fixedSteps_;
  if (kind == WaitKind::Seconds) state.resumeAt = MomentAfter(clock_.time, seconds);
  if (kind == WaitKind::RealSeconds) state.resumeAt = MomentAfter(clock_.unscaledTime, seconds);
}

// Tells whether ResumeDue may resume the routine. Timed waits also need a later frame, so a wait
// of 0 seconds begun in frame 10 ends in frame 11 at the earliest. FixedStep and Routine are false
// here because ResumeAfterFixedStep and Finish resume those.
bool RoutineScheduler::IsDue(const RoutineState& s) const {
  switch (s.wait) {
    case WaitKind::NextFrame:
      return clock_.frameCount > s.sinceFrame;
    case WaitKind::Seconds:
      return clock_.frameCount > s.sinceFrame && HasReached(clock_.time, s.resumeAt);
    case WaitKind::RealSeconds:
      return clock_.frameCount > s.sinceFrame && HasReached(clock_.unscaledTime, s.resumeAt);
    case WaitKind::Until:
      return pass_ > s.sincePass && s.condition();
    case WaitKind::While:
      return pass_ > s.sincePass && !s.condition();
    case WaitKind::None:
    case WaitKind::FixedStep:
    case WaitKind::Routine:
      return false;
  }
  return false;
}

void RoutineScheduler::Resume(RoutineState& state) {
  // Wait and condition are cleared before resuming, because the coroutine may record its next wait
  // during the call and clearing afterwards would erase it.
  state.wait = WaitKind::None;
  state.condition = nullptr;
  // While this is set, RequestStop only leaves a mark; destroying a coroutine that is executing
  // would be undefined behaviour. The mark is acted on below, once control has returned.
  state.running = true;
  state.coroutine.resume();
  state.running = false;
  if (state.coroutine.done() || state.stopRequested) Finish(state);
}

// Ends a routine once, whether it ran out, threw or was stopped. The finished flag goes up first,
// so calls that come back here during the cleanup return at once.
void RoutineScheduler::Finish(RoutineState& state) {
  if (state.finished) return;
  state.finished = true;
  // Copied out first, because the promise that holds the exception is destroyed with the
  // coroutine.
  const std::exception_ptr error = state.coroutine.promise().exception;
  state.coroutine.destroy();
  state.coroutine = {};
  if (auto child = std::exchange(state.nestedChild, nullptr)) RequestStop(*child);
  // Tidied first, so that broken content or a broken invariant leaves no half-run routine behind
  // on its way up.
  if (error) {
    RunSurvivingFailures([&] { std::rethrow_exception(error); },
                         [&] {
                           return "Routine of " + (state.ownerAlive.expired()
                                                       ? std::string("a destroyed object")
                                                       : state.owner->DebugName());
                         });
  }
  // Whoever waited for this routine carries on at once, as the engine does for nested routines.
  for (auto& weak : std::exchange(state.waiters, {})) {
    // An earlier waiter may have stopped or ended this one while it ran, so each is checked again
    // just before it is resumed.
    auto waiter = weak.lock();
    if (waiter && !waiter->finished && !waiter->stopRequested &&
        waiter->wait == WaitKind::Routine) {
      Resume(*waiter);
    }
  }
}

void RoutineScheduler::RequestStop(RoutineState& state) {
  if (state.finished) return;
  state.stopRequested = true;
  // A routine that stops itself ends at its next wait; any other ends now.
  if (!state.running) Finish(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (auto s = handle.state_.lock()) RequestStop(*s);
}

// Walks by index and holds a shared_ptr copy, because stopping a routine can resume its waiters,
// and those may start routines and make the vector reallocate. The life token is tested first so
// that a destroyed owner is never dereferenced.
void RoutineScheduler::StopWhere(const std::function<bool(const Component&)>& ownedBy) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto s = routines_[i];
    if (s->finished) continue;
    if (s->ownerAlive.expired() || ownedBy(*s->owner)) RequestStop(*s);
  }
}

void RoutineScheduler::ResumeDue() {
  ++pass_;
  // Index loop: routines started during the pass are appended and looked at in the same pass.
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto s = routines_[i];
    if (s->finished || s->running) continue;
    if (IsDue(*s)) Resume(*s);
  }
  // Finished entries are removed only after the loop, which keeps its indexes valid.
  std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

void RoutineScheduler::ResumeAfterFixedStep() {
  // Counted before the loop: a wait begun at count 7 is due when the count becomes 8, and if that
  // routine waits again it records 8 and is left for the next step.
  ++fixedSteps_;
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto s = routines_[i];
    if (!s->finished && !s->running && s->wait == WaitKind::FixedStep &&
        s->sinceStep < fixedSteps_) {
      Resume(*s);
    }
  }
}

size_t RoutineScheduler::RunningCount() const {
  // Finished routines stay in the list until the end of the next ResumeDue, so its size would be
  // too high.
  return std::count_if(routines_.begin(), routines_.end(),
                       [](const auto& s) { return !s->finished; });
}

}  // namespace engine
