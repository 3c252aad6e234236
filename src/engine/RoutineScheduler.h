// Runs the world's routines: starts them, resumes those whose wait is over in the order they
// were started, and stops them when asked or when their owner goes inactive or is destroyed.
// An exception escaping a routine is reported with its owner and ends that routine only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

struct Clock;

struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  std::weak_ptr<RoutineState> self;
  Routine::Handle coroutine;
  Component* owner = nullptr;
  std::weak_ptr<const int> ownerAlive;
  WaitKind wait = WaitKind::None;
  double resumeAt = 0;
  long long sinceFrame = 0;
  long long sincePass = 0;
  long long sinceStep = 0;
  std::function<bool()> condition;
  std::vector<std::weak_ptr<RoutineState>> waiters;  // routines waiting for this one to end
  std::shared_ptr<RoutineState> nestedChild;         // stops together with this routine
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();

  RoutineHandle Start(Routine routine, Component& owner);
  void Stop(const RoutineHandle& handle);
  // Stops every routine whose owner matches.
  void StopWhere(const std::function<bool(const Component&)>& ownedBy);

  // Phase of the frame: resume the routines whose wait is over.
  void ResumeDue();
  // After each physics step: resume the routines waiting for it.
  void ResumeAfterFixedStep();

  size_t RunningCount() const;

  // Used by the waits to record themselves in the awaiting routine.
  void BeginWait(RoutineState& state, WaitKind kind, double seconds = 0);
  std::shared_ptr<RoutineState> StartNested(Routine routine, RoutineState& parent);
  void AwaitEnd(RoutineState& waiter, const std::shared_ptr<RoutineState>& target);

 private:
  std::shared_ptr<RoutineState> Launch(Routine routine, Component& owner);
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  void RequestStop(RoutineState& state);
  bool IsDue(const RoutineState& state) const;

  const Clock& clock_;
  std::vector<std::shared_ptr<RoutineState>> routines_;  // in start order
  long long pass_ = 0;
  long long fixedSteps_ = 0;
};

}  // namespace engine
