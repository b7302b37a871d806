#pragma once
// Image bindings. ImageSpriteBinding shows the bound sprite in the image on its own object and
// enables it; no sprite disables the image and keeps its old sprite (a missing image is looked
// up again on every update). RawImageTextureBinding does the same with a texture.
// ImageFillAmountBinding sets the fill (1 - value with _invert). ImageStringBinding loads the
// sprite at the resource path made by formatting _path with the bound value, falling back to
// _defaultImage; with neither the image is disabled and keeps its sprite.

#include <string>

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"

namespace UIBinding::Components {

class ImageSpriteBinding
    : public detail::OwnComponent<Base::BindingBase<Platform::Ref<Platform::Sprite>>,
                                  Platform::Image> {
 public:
  ImageSpriteBinding() = default;

  void OnUpdateValue() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

class RawImageTextureBinding
    : public detail::OwnComponent<Base::BindingBase<Platform::Ref<Platform::Texture>>,
                                  Platform::RawImage> {
 public:
  RawImageTextureBinding() = default;

  void OnUpdateValue() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

class ImageFillAmountBinding
    : public detail::OwnComponent<Base::BindingBase<float>, Platform::Image> {
 public:
  ImageFillAmountBinding() = default;

  void SetInvert(bool value) noexcept { invert_ = value; }
  void OnUpdateValue() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool invert_ = false;
};

class ImageStringBinding : public detail::OwnComponent<Base::Binding, Platform::Image> {
 public:
  ImageStringBinding() = default;

  void SetPath(std::string path) { path_ = std::move(path); }
  void SetDefaultImage(Platform::Ref<Platform::Sprite> sprite) {
    defaultImage_ = std::move(sprite);
  }
  void OnUpdateValue() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  std::string path_;
  Platform::Ref<Platform::Sprite> defaultImage_;
};

}  // namespace UIBinding::Components
