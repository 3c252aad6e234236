/*
 * Counts how often cleanup actions run to pin down ownership: a Disposable runs its action once,
 * on Dispose or destruction, whichever comes first. A CompositeDisposable holds several handles
 * and disposes them together, and stays disposed from then on.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/Disposable.h"

namespace engine {
namespace {

TEST(DisposableTest, RunsItsActionOnceOnDispose) {
  int runs = 0;
  Disposable handle([&] { ++runs; });
  EXPECT_FALSE(handle.IsEmpty());
  handle.Dispose();
  handle.Dispose();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(handle.IsEmpty());
}

TEST(DisposableTest, DisposesWhenDestroyed) {
  int runs = 0;
  {
    Disposable handle([&] { ++runs; });
  }
  EXPECT_EQ(runs, 1);
}

TEST(DisposableTest, EmptyHandleIsHarmless) {
  Disposable handle;
  EXPECT_TRUE(handle.IsEmpty());
  handle.Dispose();
}

TEST(DisposableTest, MoveTransfersTheActionWithoutRunningIt) {
  int runs = 0;
  Disposable first([&] { ++runs; });
  Disposable second = std::move(first);
  EXPECT_EQ(runs, 0);
  // Moving left this handle empty, so disposing it does nothing; the action now belongs to second.
  first.Dispose();
  EXPECT_EQ(runs, 0);
  second.Dispose();
  EXPECT_EQ(runs, 1);
}

TEST(DisposableTest, MoveAssignmentDisposesWhatWasHeld) {
  int firstRuns = 0;
  int secondRuns = 0;
  Disposable handle([&] { ++firstRuns; });
  handle = Disposable([&] { ++secondRuns; });
  // The old action runs during the assignment, so it is not lost. The temporary on the right was
  // emptied by the move, and its destruction runs nothing.
  EXPECT_EQ(firstRuns, 1);
  EXPECT_EQ(secondRuns, 0);
}

TEST(CompositeDisposableTest, DisposesEveryHandleInOrder) {
  std::vector<int> order;
  CompositeDisposable composite;
  composite.Add(Disposable([&] { order.push_back(1); }));
  composite.Add(Disposable([&] { order.push_back(2); }));
  EXPECT_EQ(composite.Count(), 2u);
  composite.Dispose();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(composite.IsDisposed());
}

TEST(CompositeDisposableTest, AddAfterDisposeDisposesAtOnce) {
  int runs = 0;
  CompositeDisposable composite;
  composite.Dispose();
  // A disposed composite keeps nothing: the action runs inside Add and the count stays 0, so a
  // late handle cannot leak.
  composite.Add(Disposable([&] { ++runs; }));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(composite.Count(), 0u);
}

TEST(CompositeDisposableTest, DestructorDisposes) {
  int runs = 0;
  {
    CompositeDisposable composite;
    composite.Add(Disposable([&] { ++runs; }));
  }
  EXPECT_EQ(runs, 1);
}

TEST(CompositeDisposableTest, HandleAddedByADisposalIsDisposedToo) {
  int runs = 0;
  CompositeDisposable composite;
  // The inner handle arrives while the composite is being disposed. It must have run by the time
  // Dispose returns.
  composite.Add(Disposable([&] { composite.Add(Disposable([&] { ++runs; })); }));
  composite.Dispose();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace engine
