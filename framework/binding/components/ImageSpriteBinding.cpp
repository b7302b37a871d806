/*
 * Pushes bound values into image widgets, doing nothing when the widget is missing. Sprite and
 * texture updates share one helper that takes the widget's setter as a member pointer, while the
 * fill and path updates drive their image directly.
 */
#include "framework/binding/components/ImageSpriteBinding.h"

#include "platform/assets/Resources.h"

namespace UIBinding::Components {

namespace {

// Shows a present value in the graphic and enables it; without one the graphic is disabled and
// keeps what it showed.
template <class G, class V>
void ShowOrDisable(G& graphic, const V& value, void (G::*set)(V)) {
  if (value) (graphic.*set)(value);
  graphic.SetEnabled(static_cast<bool>(value));
}

}  // namespace

void ImageSpriteBinding::OnUpdateValue() {
  if (!component_) component_ = GetComponent<Platform::Image>();
  if (component_) ShowOrDisable(*component_, Property()->Value(), &Platform::Image::SetSprite);
}

void RawImageTextureBinding::OnUpdateValue() {
  if (component_) ShowOrDisable(*component_, Property()->Value(), &Platform::RawImage::SetTexture);
}

void ImageFillAmountBinding::OnUpdateValue() {
  if (!component_) return;
  const float value = Property()->Value();
  // Inverted, a value of 0.25 fills 0.75 of the image.
  component_->SetFillAmount(invert_ ? 1.0f - value : value);
}

void ImageStringBinding::OnUpdateValue() {
  if (!component_) return;
  Platform::Ref<Platform::Sprite> loaded;
  const std::optional<std::string> text = Property()->ValueToString();
  // The bare value is tested before formatting, because a path built around empty text could
  // itself be non-empty.
  if (text && !text->empty()) {
    if (std::optional<std::string> path = Property()->ValueToString(path_)) {
      loaded = Platform::Resources::Load<Platform::Sprite>(*path);
    }
  }
  // A load that yields nothing ends here too, so the default covers both empty text and a failed
  // load.
  if (loaded || defaultImage_) {
    component_->SetSprite(loaded ? loaded : defaultImage_);
    component_->SetEnabled(true);
  } else {
    component_->SetEnabled(false);
  }
}

}  // namespace UIBinding::Components
