#pragma once
// One renderer object of the avatar and its dirt overlay: the "_DetailColor" of its materials
// fades between opaque white (dirty) and clear (clean). Disposing stops the fade and destroys the
// renderer's object. Made with std::make_shared (its fade holds it weakly). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "base/Disposable.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
class Material;
class Renderer;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class AvatarPartController final : public Base::IDisposable,
                                   public std::enable_shared_from_this<AvatarPartController> {
 public:
  static constexpr const char* DetailColorProperty = "_DetailColor";
  // The shader of the avatar's materials: the sprite shader's properties and "_DetailColor".
  static constexpr const char* ShaderName = "Wordvale/Avatar";

  // The first renderer on `object` or below it.
  explicit AvatarPartController(Platform::Ref<Platform::GameObject> object);
  ~AvatarPartController() override;

  const std::string& Name() const noexcept { return name_; }
  const Platform::Ref<Platform::Renderer>& Renderer() const noexcept { return renderer_; }
  bool DetailsEnabled() const noexcept { return detailsEnabled_; }
  const Platform::Color& CurrentColor() const noexcept { return currentColor_; }
  const Platform::Tween& FadeSequence() const noexcept { return fade_; }

  // Fades toward white with alpha 1 (enabled) or 0 from the colour reached so far; 0.001 s or
  // less applies it at once.
  void SetDetails(bool enabled, float duration);
  // Keeps the colour and sets "_DetailColor" on every material that has the property.
  void UpdateColor(const Platform::Color& color);

  void Dispose() override;

 private:
  std::string name_;
  Platform::Ref<Platform::Renderer> renderer_;
  std::vector<Platform::Ref<Platform::Material>> materials_;
  Platform::Ref<Platform::GameObject> object_;
  Platform::Sequence fade_;
  bool detailsEnabled_ = true;
  Platform::Color targetColor_{1, 1, 1, 1};
  Platform::Color currentColor_{1, 1, 1, 1};
  bool disposed_ = false;
};

}  // namespace Velmoor::App::Wordvale
