/*
 * Drives the detail colour on the materials of one renderer, at once or through a tween.
 * SetDetails picks the target, and both paths end in UpdateColor, which remembers the colour so
 * that the next fade can start from it. Dispose and the destructor both stop the fade, but just
 * Dispose destroys the object.
 */
#include "english/avatar/AvatarPartController.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale {

AvatarPartController::AvatarPartController(Platform::Ref<Platform::GameObject> object)
    : object_(std::move(object)) {
  if (!object_) return;
  name_ = object_->Name();
  renderer_ = object_->GetComponentInChildren<Platform::Renderer>();
  if (renderer_) materials_ = renderer_->Materials();
}

AvatarPartController::~AvatarPartController() { fade_.Kill(); }

void AvatarPartController::SetDetails(bool enabled, float duration) {
  detailsEnabled_ = enabled;
  // The running fade is stopped before a new one starts. Switched off halfway, at alpha 0.5, the
  // new fade runs from 0.5 to 0 without a jump.
  fade_.Kill();
  const Platform::Color start = currentColor_;
  targetColor_ = Platform::Color(1, 1, 1, enabled ? 1.0f : 0.0f);
  if (duration > 0.001f) {
    const Platform::Color target = targetColor_;
    fade_ = Platform::Tweens::Sequence().Append(
        Platform::Tweens::To(
            [weak = weak_from_this(), start, target](float value) {
              if (const auto self = weak.lock())
                self->UpdateColor(
                    Platform::Color::Lerp(start, target, std::clamp(value, 0.0f, 1.0f)));
            },
            0.0f, 1.0f, duration)
            .SetTarget(renderer_));
    return;
  }
  UpdateColor(targetColor_);
}

void AvatarPartController::UpdateColor(const Platform::Color& color) {
  currentColor_ = color;
  if (!renderer_) return;
  // Fetched anew on each update, so materials swapped on the renderer since the last one are
  // coloured as well.
  materials_ = renderer_->Materials();
  for (const Platform::Ref<Platform::Material>& material : materials_)
    if (material && material->HasProperty(DetailColorProperty))
      material->SetColor(DetailColorProperty, color);
}

void AvatarPartController::Dispose() {
  // A second call does nothing, so the object is destroyed once.
  if (std::exchange(disposed_, true)) return;
  fade_.Kill();
  if (object_) Platform::Object::Destroy(object_);
}

}  // namespace Velmoor::App::Wordvale
