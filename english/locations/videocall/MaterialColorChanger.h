#pragma once
// Keeps one colour property of a renderer's shared material at the authored colour, so that an
// animation (or a script) driving `_color` reaches the material. The renderer is the authored one
// or, when none is set, the one on the same object, found when the component is created. After
// each frame's updates the colour is written when it differs from the last one written (the
// engine's colour equality); the first update always writes it.

#include <optional>
#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Renderer;
}

namespace Velmoor::App::Wordvale::VideoCall {

class MaterialColorChanger final : public Platform::MonoBehaviour {
 public:
  MaterialColorChanger() = default;

  const Platform::Color& Color() const noexcept { return _color; }
  void SetColor(const Platform::Color& color) noexcept { _color = color; }
  const Platform::Ref<Platform::Renderer>& Renderer() const noexcept { return _renderer; }

  // Serialized.
  Platform::Ref<Platform::Renderer> _renderer;
  std::string _materialColorName = "_Tint";
  Platform::Color _color{1, 1, 1, 1};

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void UpdateColor();

  std::optional<Platform::Color> _lastUpdatedColor;
};

}  // namespace Velmoor::App::Wordvale::VideoCall
