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
#include "framework/binding/components/detail/Modes.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"

namespace UIBinding::Components {

class ImageSpriteBinding : public Base::BindingBase<Platform::Ref<Platform::Sprite>> {
 public:
  ImageSpriteBinding() = default;

  void OnUpdateValue() override;

 protected:
  void Awake() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::Image> component_;
};

class RawImageTextureBinding : public Base::BindingBase<Platform::Ref<Platform::Texture>> {
 public:
  RawImageTextureBinding() = default;

  void OnUpdateValue() override;

 protected:
  void Awake() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::RawImage> component_;
};

class ImageFillAmountBinding : public Base::BindingBase<float> {
 public:
  ImageFillAmountBinding() = default;

  void SetInvert(bool value) noexcept { invert_ = value; }
  void OnUpdateValue() override;

 protected:
  void Awake() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool invert_ = false;
  Platform::Ref<Platform::Image> component_;
};

class ImageStringBinding : public Base::Binding {
 public:
  ImageStringBinding() = default;

  void SetPath(std::string path) { path_ = std::move(path); }
  void SetDefaultImage(Platform::Ref<Platform::Sprite> sprite) {
    defaultImage_ = std::move(sprite);
  }
  void OnUpdateValue() override;

 protected:
  void Awake() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  std::string path_;
  Platform::Ref<Platform::Sprite> defaultImage_;
  Platform::Ref<Platform::Image> component_;
};

}  // namespace UIBinding::Components
