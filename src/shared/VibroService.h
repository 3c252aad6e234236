// The vibration setting: saved under "VibroState" (1 on, the default; anything else off), read
// once when the service is created and written at every change. This build has no haptics, so
// the setting is stored and shown only.
#pragma once

#include "engine/Component.h"
#include "shared/SnapshotSource.h"

namespace tl {

class VibroService : public engine::Behaviour<VibroService>, public SnapshotSource {
 public:
  static constexpr const char* kVibroStateKey = "VibroState";

  int vibroState() const;
  void SetVibroState(int state);

  void LoadLastState();
  bool IsVibroOn() const { return _isVibroOn; }
  void SetVibroOn(bool isOn) { _isVibroOn = isOn; }
  void VibroOn();
  void VibroOff();

  // settings.vibration.
  void WriteSnapshot(nlohmann::json& game) const override;

 protected:
  void Awake() override { LoadLastState(); }

 private:
  bool _isVibroOn = true;
};

}  // namespace tl
