#pragma once
// One block of a building or of a placement's decorations. Its look is one of its host's
// BlockStyles: SetBlockStyle shows the style's texture on StyledRenderers (or, with none listed,
// on the block's own renderer). A block offers a choice of looks with two or more style sets and
// is placed by a plain tap with none. Camera, when set, is a viewpoint the crane flies to while
// the block is placed; it is switched off when the block wakes up.

#include <functional>
#include <optional>
#include <vector>

#include "games/city/building/BlockStyle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Renderer;
}

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Citylife {

class BlockAppearingBehaviour;
class CitylifeController;

class BuildingBlockBehaviour final : public Platform::MonoBehaviour {
 public:
  // Sets the look; the controller gives the running game (its content holds the textures).
  void SetBlockStyle(const BlockStyle& style, const CitylifeController* controller);
  // The appearing behaviour's SetUnconstructed when there is one, else hidden.
  void SetUnconstructed();
  // True when an appearing behaviour runs (and calls onEnd at its end); false does nothing.
  bool Appear(std::function<void()> onEnd);
  Platform::Ref<BlockAppearingBehaviour> AppearingBehaviour() const;

  const std::optional<BlockStyle>& CurrentStyle() const noexcept { return _currentStyle; }
  void ClearCurrentStyle() { _currentStyle.reset(); }
  // A block without looks that was placed carries the empty look, so that it is recorded (with
  // the style "") like a block with one and shown again when the building is loaded.
  void MarkPlacedWithoutLook() { _currentStyle = BlockStyle{}; }

  Platform::Ref<Platform::GameObject> Camera;
  std::vector<StyleSet> Styles;
  std::vector<Platform::Ref<Platform::Renderer>> StyledRenderers;
  Platform::Ref<Quarn::Sound::Sound> StartPutBlockSound;
  Platform::Ref<Quarn::Sound::Sound> EndPutBlockSound;

 protected:
  void Awake() override;

 private:
  std::optional<BlockStyle> _currentStyle;
};

}  // namespace Velmoor::App::Citylife
