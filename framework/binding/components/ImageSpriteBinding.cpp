#include "framework/binding/components/ImageSpriteBinding.h"

#include "platform/assets/Resources.h"

namespace UIBinding::Components {

void ImageSpriteBinding::Awake() {
  BindingBase::Awake();
  detail::FindOwn(*this, component_);
}

void ImageSpriteBinding::OnUpdateValue() {
  if (!component_) component_ = GetComponent<Platform::Image>();
  if (!component_) return;
  const Platform::Ref<Platform::Sprite>& sprite = Property()->Value();
  if (!sprite) {
    component_->SetEnabled(false);
    return;
  }
  component_->SetSprite(sprite);
  component_->SetEnabled(true);
}

void RawImageTextureBinding::Awake() {
  BindingBase::Awake();
  detail::FindOwn(*this, component_);
}

void RawImageTextureBinding::OnUpdateValue() {
  if (!component_) return;
  const Platform::Ref<Platform::Texture>& texture = Property()->Value();
  if (!texture) {
    component_->SetEnabled(false);
    return;
  }
  component_->SetTexture(texture);
  component_->SetEnabled(true);
}

void ImageFillAmountBinding::Awake() {
  BindingBase::Awake();
  detail::FindOwn(*this, component_);
}

void ImageFillAmountBinding::OnUpdateValue() {
  if (!component_) return;
  const float value = Property()->Value();
  component_->SetFillAmount(invert_ ? 1.0f - value : value);
}

void ImageStringBinding::Awake() {
  Binding::Awake();
  detail::FindOwn(*this, component_);
}

void ImageStringBinding::OnUpdateValue() {
  if (!component_) return;
  Platform::Ref<Platform::Sprite> loaded;
  const std::optional<std::string> text = Property()->ValueToString();
  if (text && !text->empty()) {
    if (std::optional<std::string> path = Property()->ValueToString(path_)) {
      loaded = Platform::Resources::Load<Platform::Sprite>(*path);
    }
  }
  if (loaded || defaultImage_) {
    component_->SetSprite(loaded ? loaded : defaultImage_);
    component_->SetEnabled(true);
  } else {
    component_->SetEnabled(false);
  }
}

}  // namespace UIBinding::Components
