#pragma once
// Makes a share of the sprites under it fade out and back in, in waves: the first wave after a
// delay drawn at start, then one wave per delay again (a new delay is drawn after each wave).

#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class SpriteRenderer;
}

namespace Velmoor::App::Zorbit {

class SpriteRendererBlinkerComponent : public Platform::MonoBehaviour {
 public:
  SpriteRendererBlinkerComponent() = default;

  float ItemsPercent = 0.1f;
  float DelayMin = 1.0f;
  float DelayMax = 2.0f;

  // One wave: ItemsPercent of the renderers (truncated) drawn at random; a renderer drawn twice
  // in a wave blinks once.
  void Blink();
  const std::vector<Platform::Ref<Platform::SpriteRenderer>>& Objects() const noexcept {
    return _objects;
  }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  float _time = 0.0f;
  float _timeForBlink = 0.0f;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _objects;
};

}  // namespace Velmoor::App::Zorbit
