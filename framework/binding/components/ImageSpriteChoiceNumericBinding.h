#pragma once
// Picks a sprite by the bound number (or, for the string form, by the bound text) and shows it in
// the image on its own object; a missing sprite clears the image's sprite.

#include "framework/binding/components/ChoiceNumericBinding.h"
#include "framework/binding/components/ChoiceStringBinding.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/graphics/Image.h"

namespace UIBinding::Components {

class ImageSpriteChoiceNumericBinding
    : public ChoiceNumericBinding<Platform::Ref<Platform::Sprite>, Platform::Image> {
 public:
  ImageSpriteChoiceNumericBinding() = default;

  void SetValue(const Platform::Ref<Platform::Sprite>& value) override {
    component_->SetSprite(value);
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

class ImageSpriteChoiceStringBinding
    : public ChoiceStringBinding<Platform::Ref<Platform::Sprite>, Platform::Image> {
 public:
  ImageSpriteChoiceStringBinding() = default;

  void SetValue(const Platform::Ref<Platform::Sprite>& value) override {
    component_->SetSprite(value);
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

}  // namespace UIBinding::Components
