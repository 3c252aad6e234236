// One run of the whole game in this process, headless and seeded, on a save of its own: the
// scripted players of the playthrough tool press the game's UI elements by name, put a finger
// on the track and step frames of 1/30 s, as a person would on the phone.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "boot/Game.h"
#include "engine/World.h"

namespace playthrough {

struct SessionSetup {
  std::filesystem::path contentDir;
  std::uint64_t seed = 1;
  // Written into the fresh save before any service reads it.
  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
};

class HeadlessSession {
 public:
  // Runs until the game scene has replaced the preloader; throws std::runtime_error if it never
  // does.
  explicit HeadlessSession(const SessionSetup& setup);
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  void Frames(int count);
  // Frames played since the game scene was ready.
  long framesPlayed() const { return _frames; }
  double minutesPlayed() const;

  // Whether the named element is shown with nothing covering it.
  bool CanPress(const std::string& name);
  // Down on the element for one frame, then up for one frame; false when it cannot be pressed.
  bool Press(const std::string& name);
  // The finger on the track, off every button (pointer 0 on the game world).
  void TrackDown();
  void TrackUp();
  bool fingerDown() const { return _fingerDown; }

  template <class T>
  T& Get() {
    T* found = world().FindObjectOfType<T>(true);
    if (!found) throw std::runtime_error("the game scene has no such service");
    return *found;
  }

  engine::World& world() { return _game->world(); }

 private:
  std::filesystem::path _dataDir;
  std::unique_ptr<tl::Game> _game;
  long _frames = 0;
  bool _fingerDown = false;
};

}  // namespace playthrough
