#pragma once
// The base of pictures the renderer can draw (Texture2D here; render textures elsewhere): size,
// filtering and wrapping.

#include "platform/engine/Object.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture : public Object {
 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  Platform::FilterMode FilterMode() const noexcept { return filterMode_; }
  void SetFilterMode(Platform::FilterMode mode) noexcept { filterMode_ = mode; }
  TextureWrapMode WrapMode() const noexcept { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode) noexcept { wrapMode_ = mode; }

 protected:
  Texture() = default;

 private:
  friend void RegisterAssetTypes(Base::Reflection::Registry& registry);
  Platform::FilterMode filterMode_ = Platform::FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

}  // namespace Platform
