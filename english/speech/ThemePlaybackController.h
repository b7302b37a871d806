#pragma once
// Silences the app while the child is recorded, so that the music does not reach the microphone:
// the master volume drops to 0 when a recording starts and fades back to 1 when it ends, over
// (1 - level) x 0.3 s (no time at all from level 1). A service of the English game's layer; it
// listens only to the recognition manager of its layer. Disposal leaves the level reached.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Wordvale {

class ThemePlaybackController final : public Quarn::Service::ServiceBase,
                                      public std::enable_shared_from_this<ThemePlaybackController> {
 public:
  static constexpr float FadeSeconds = 0.3f;

  // `applyMasterVolume` sets the app's master volume from a level 0...1 (none: the sound
  // player's ApplyMasterVolume, -80 dB at 0 to 0 dB at 1).
  explicit ThemePlaybackController(Base::Action<float> applyMasterVolume = {});

  void Initialize() override;
  std::optional<std::string> LogName() const override { return "ThemePlaybackController"; }

  float Level() const noexcept { return level_; }

 protected:
  void OnDispose() override;

 private:
  void HandleRecordingStarted();
  void HandleRecordingFinished();
  void Apply(float level);

  Base::Action<float> applyMasterVolume_;
  float level_ = 1;
  Platform::Tween tween_;
  std::vector<Base::Subscription> subscriptions_;
};

}  // namespace Velmoor::App::Wordvale
