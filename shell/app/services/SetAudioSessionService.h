#pragma once
// Keeps the device's audio output in playback mode: once at start and again each time the app
// regains focus.

#include <optional>
#include <string>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"

namespace Velmoor::App {

class EngineEventProxy;

class SetAudioSessionService final : public Quarn::Service::ServiceBase {
 public:
  SetAudioSessionService() = default;
  void Initialize() override;
  void Dispose() override;
  std::optional<std::string> LogName() const override { return "SetAudioSessionService"; }

 private:
  std::shared_ptr<EngineEventProxy> _engineEvent;
  Base::Subscription focus_;
};

}  // namespace Velmoor::App
