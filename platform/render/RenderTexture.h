#pragma once
// A texture cameras and Graphics::Blit draw into, with CPU pixels that the backend writes and
// ReadPixels reads (8 bits a channel whatever the format; rows bottom to top, as Texture2D).
//
// A render texture is made with its size and allocated by Create (or on first use as a target or
// as the active texture); Release frees the pixels and IsCreated is false again. The size and
// format cannot change while it is created (a logged error). GetTemporary hands out a pooled
// texture of the asked size, depth and format, reusing one given back through ReleaseTemporary
// (its pixels are whatever was left in it).
//
// Active() is the texture that ReadPixels and GL::Clear work on; none means the screen.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Texture2D;

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7, ARGBFloat = 11 };

class RenderTexture final : public Texture {
 public:
  static constexpr int kMaxSize = 16384;

  RenderTexture() = default;  // 0 x 0, for cloning
  // ArgumentException for a size outside 1..kMaxSize or a depth other than 0, 16, 24 or 32.
  RenderTexture(int width, int height, int depth = 0,
                RenderTextureFormat format = RenderTextureFormat::Default);

  static Ref<RenderTexture> Create(int width, int height, int depth = 0,
                                   RenderTextureFormat format = RenderTextureFormat::Default);

  int Width() const override { return width_; }
  void SetWidth(int width);
  int Height() const override { return height_; }
  void SetHeight(int height);
  int Depth() const noexcept { return depth_; }
  void SetDepth(int depth);
  RenderTextureFormat Format() const noexcept { return format_; }
  void SetFormat(RenderTextureFormat format);

  // Allocates the pixels (transparent black); true when created.
  bool Create();
  void Release();
  bool IsCreated() const noexcept { return created_; }

  static Ref<RenderTexture> Active();
  // Creates the texture when needed.
  static void SetActive(Ref<RenderTexture> texture);

  static Ref<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                         RenderTextureFormat format = RenderTextureFormat::Default);
  // Gives a temporary texture back to the pool; anything else logs a warning.
  static void ReleaseTemporary(const Ref<RenderTexture>& texture);

  // Copies the active render texture's pixels in `source` (whole pixels; the part outside the
  // texture is skipped with a logged error) into `destination` at (destX, destY), clipped to it.
  // No active texture logs an error and copies nothing. Apply the destination afterwards, as
  // with any pixel change.
  static void ReadPixels(Texture2D& destination, const Rect& source, int destX, int destY);

  // The pixels, created on first use (for the backend and Blit).
  std::span<Color32> Pixels();
  std::span<const Color32> Pixels() const;
  // Changes whenever the pixels may have changed (each writable Pixels(), Fill, Create and
  // Release), so that a backend's copy knows when to be refreshed.
  std::uint64_t PixelsVersion() const noexcept { return pixelsVersion_; }
  Color32 GetPixel(int x, int y) const;
  void Fill(const Color32& color);

 private:
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);
  bool CanResize(const char* what) const;

  int width_ = 0;
  int height_ = 0;
  int depth_ = 0;
  RenderTextureFormat format_ = RenderTextureFormat::Default;
  bool created_ = false;
  std::uint64_t pixelsVersion_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace Platform
