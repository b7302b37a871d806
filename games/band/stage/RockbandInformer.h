#pragma once
// The band game's root scene object: the camera that shows the stage, and the location a new
// game names first. Cloned from the configuration at game start; the game controller drives it
// and every stage, musician and curtains clone lives under it.

#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::App::Rockband {

class RockbandController;

class RockbandInformer final : public MonoControllerInformerBase<RockbandController> {
 public:
  RockbandInformer() = default;

  const Platform::Ref<Platform::Camera>& Camera() const noexcept { return _camera; }
  const std::string& StartingScene() const noexcept { return _startingScene; }

  // The document's fields.
  Platform::Ref<Platform::Camera> _camera;
  std::string _startingScene = "Garage";
};

}  // namespace Velmoor::App::Rockband
