/*
 * Presses back against handlers that record their names, so the order of asking is checked along
 * with the result. A handler returns whether it handled the press, and it stays registered while
 * the handle from Add lives. The last test goes through World, where a queued press waits for
 * Frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BackAction.h"
#include "engine/World.h"

namespace {

using engine::BackAction;

TEST(BackAction, AsksHigherPrioritiesFirstThenTheLatestAddedUntilOneHandlesIt) {
  BackAction back;
  std::vector<std::string> asked;
  bool panelOpen = true;
  bool popupOpen = true;
  auto closes = [&](const char* name, bool& open) {
    // std::exchange returns the old state while clearing it, so a handler answers true on the
    // first press that finds it open and false afterwards.
    return [&asked, name, &open] {
      asked.push_back(name);
      return std::exchange(open, false);
    };
  };
  bool settingsOpen = false;
  const auto panel = back.Add(closes("panel", panelOpen));
  const auto popup = back.Add(closes("popup", popupOpen), BackAction::kPopupPriority);
  const auto settings = back.Add(closes("settings", settingsOpen));

  EXPECT_TRUE(back.Press());
  EXPECT_EQ(asked, (std::vector<std::string>{"popup"}));
  asked.clear();
  EXPECT_TRUE(back.Press());
  // Popup and settings are closed and decline, so the press falls through to panel, the earlier
  // added of the two at default priority.
  EXPECT_EQ(asked, (std::vector<std::string>{"popup", "settings", "panel"}));
  asked.clear();
  EXPECT_FALSE(back.Press()) << "nothing open: the press is not handled";
  EXPECT_EQ(asked.size(), 3u);
}

TEST(BackAction, AHandlerLeavesWithItsHandleAndMayRemoveOthersWhileAsked) {
  BackAction back;
  int laterCalls = 0;
  engine::Disposable later = back.Add([&] {
    ++laterCalls;
    return true;
  });
  {
    const auto scoped = back.Add([] { return true; });
    EXPECT_EQ(back.handlerCount(), 2u);
  }
  EXPECT_EQ(back.handlerCount(), 1u);

  // Being added last at equal priority, this handler is asked before later and can remove it while
  // the press is still under way.
  engine::Disposable first = back.Add([&] {
    later.Dispose();
    return false;
  });
  EXPECT_FALSE(back.Press()) << "the handler removed during the press is not asked";
  EXPECT_EQ(laterCalls, 0);
  EXPECT_EQ(back.handlerCount(), 1u);
}

TEST(BackAction, AHandleOutlivingItsBackActionDisposesHarmlessly) {
  engine::Disposable handle;
  {
    BackAction back;
    handle = back.Add([] { return true; });
  }
  handle.Dispose();
  EXPECT_TRUE(handle.IsEmpty());
}

TEST(BackAction, TheWorldAsksInItsInputPhaseAndAsksToQuitWhenNothingHandlesIt) {
  engine::World world;
  bool open = true;
  int asked = 0;
  const auto handler = world.backAction().Add([&] {
    ++asked;
    return std::exchange(open, false);
  });
  world.Frame(1.0 / 30);
  EXPECT_EQ(asked, 0) << "no press, nobody asked";

  world.QueueBackPress();
  world.Frame(1.0 / 30);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(world.quitRequested());
  world.Frame(1.0 / 30);
  EXPECT_EQ(asked, 1) << "one press is handled once";

  world.QueueBackPress();
  world.Frame(1.0 / 30);
  EXPECT_EQ(asked, 2);
  // The first press closed the handler, so it declines this one and the press turns into a quit
  // request.
  EXPECT_TRUE(world.quitRequested());
}

}  // namespace
