/*
 * Keeps a CPU pixel buffer whose size is fixed while it is allocated, and copies pixels out of it
 * into a Texture2D. Sizes and depths are checked on the way in; Create turns them into pixels,
 * Release drops the pixels, and the setters work only while nothing is allocated. The active
 * texture and the pool of temporaries are shared state in RenderWorld, so ReadPixels depends on an
 * earlier SetActive.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Errors.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/render/detail/RenderWorld.h"

namespace Platform {

using detail::RenderWorld;

namespace {

void CheckSize(int width, int height) {
  if (width < 1 || width > RenderTexture::kMaxSize || height < 1 ||
      height > RenderTexture::kMaxSize)
    throw Base::ArgumentException("A render texture's size must be 1.." +
                                      std::to_string(RenderTexture::kMaxSize) + " pixels, not " +
                                      std::to_string(width) + " x " + std::to_string(height) + ".",
                                  "width");
}

void CheckDepth(int depth) {
  if (depth != 0 && depth != 16 && depth != 24 && depth != 32)
    throw Base::ArgumentException(
        "A render texture's depth must be 0, 16, 24 or 32, not " + std::to_string(depth) + ".",
        "depth");
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(width), height_(height), depth_(depth), format_(format) {
  CheckSize(width, height);
  CheckDepth(depth);
}

Ref<RenderTexture> RenderTexture::Create(int width, int height, int depth,
                                         RenderTextureFormat format) {
  CheckSize(width, height);
  CheckDepth(depth);
  return Object::CreateAsset<RenderTexture>(width, height, depth, format);
}

// The gate for the four setters: on a created texture they log an error and keep the old value,
// without throwing. Call Release first to change one.
bool RenderTexture::CanResize(const char* what) const {
  if (!created_) return true;
  Debug::LogError(
      std::string("Setting ") + what + " of already created render texture is not supported!",
      this);
  return false;
}

void RenderTexture::SetWidth(int width) {
  if (!CanResize("width")) return;
  // The other side may still be 0 on a default-made texture, so it is checked as at least 1:
  // SetWidth(64) on a 0 x 0 texture checks 64 x 1 and passes, leaving the height to be set next.
  CheckSize(width, std::max(1, height_));
  width_ = width;
}

void RenderTexture::SetHeight(int height) {
  if (!CanResize("height")) return;
  CheckSize(std::max(1, width_), height);
  height_ = height;
}

void RenderTexture::SetDepth(int depth) {
  if (!CanResize("depth")) return;
  CheckDepth(depth);
  depth_ = depth;
}

void RenderTexture::SetFormat(RenderTextureFormat format) {
  if (CanResize("format")) format_ = format;
}

bool RenderTexture::Create() {
  if (created_) return true;
  // A default-made texture ends here until both sides are set. created_ stays false, so a later
  // call can still succeed.
  if (width_ < 1 || height_ < 1) {
    Debug::LogError("A render texture of 0 x 0 pixels cannot be created.", this);
    return false;
  }
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32());
  created_ = true;
  ++pixelsVersion_;
  return true;
}

void RenderTexture::Release() {
  pixels_.clear();
  // clear alone keeps the vector's capacity; shrink_to_fit asks for the memory back. Spans handed
  // out by Pixels are invalid from here on.
  pixels_.shrink_to_fit();
  created_ = false;
  ++pixelsVersion_;
}

Ref<RenderTexture> RenderTexture::Active() {
  RenderWorld* world = RenderWorld::Existing();
  return world == nullptr ? Ref<RenderTexture>{} : world->active;
}

void RenderTexture::SetActive(Ref<RenderTexture> texture) {
  if (texture) texture->Create();
  RenderWorld::Current().active = std::move(texture);
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth,
                                               RenderTextureFormat format) {
  CheckSize(width, height);
  CheckDepth(depth);
  auto& pool = RenderWorld::Current().temporaries;
  // Entries whose texture was destroyed go first, because the loop below dereferences each one it
  // visits.
  std::erase_if(pool, [](const detail::TemporaryTexture& t) { return !t.texture; });
  for (detail::TemporaryTexture& t : pool) {
    RenderTexture& rt = *t.texture;
    if (!t.inUse && rt.width_ == width && rt.height_ == height && rt.depth_ == depth &&
        rt.format_ == format) {
      t.inUse = true;
      // Does nothing while the pixels are still there, so the old contents stay; it allocates
      // again if the last borrower called Release.
      rt.Create();
      return t.texture;
    }
  }
  Ref<RenderTexture> texture = Create(width, height, depth, format);
  // The number is the pool's size plus one: with two entries left, a 256 x 128 request is named
  // "TempBuffer 3 256x128".
  texture->SetName("TempBuffer " + std::to_string(pool.size() + 1) + " " + std::to_string(width) +
                   "x" + std::to_string(height));
  texture->Create();
  pool.push_back({texture, true});
  return texture;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
  if (!texture) return;
  for (detail::TemporaryTexture& t : RenderWorld::Current().temporaries) {
    if (t.texture == texture) {
      if (!t.inUse) Debug::LogWarning("The temporary render texture was already released.");
      t.inUse = false;
      return;
    }
  }
  Debug::LogWarning(
      "ReleaseTemporary: '" + texture->Name() + "' is not a temporary render texture.",
      texture.Get());
}

std::span<Color32> RenderTexture::Pixels() {
  if (!created_) Create();
  // The version rises when the span is asked for, not when it is written, so ask again for each
  // round of writing; PixelsVersion does not notice writes through a span kept from before.
  ++pixelsVersion_;
  return pixels_;
}

std::span<const Color32> RenderTexture::Pixels() const { return pixels_; }

Color32 RenderTexture::GetPixel(int x, int y) const {
  if (!created_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // Rows lie one after another: (2, 1) in a texture 4 wide is index 1 * 4 + 2 = 6.
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void RenderTexture::Fill(const Color32& color) {
  std::span<Color32> pixels = Pixels();
  std::fill(pixels.begin(), pixels.end(), color);
}

void RenderTexture::ReadPixels(Texture2D& destination, const Rect& source, int destX, int destY) {
  const Ref<RenderTexture> active = Active();
  if (!active) {
    Debug::LogError(
        "ReadPixels was called to read pixels from system frame buffer, while not "
        "inside drawing frame.");
    return;
  }
  const int x0 = static_cast<int>(std::floor(source.XMin()));
  const int y0 = static_cast<int>(std::floor(source.YMin()));
  const int w = static_cast<int>(std::lround(source.Width()));
  const int h = static_cast<int>(std::lround(source.Height()));
  // Logs once and goes on: the loop skips each outside pixel and leaves its destination as it was.
  // Reading from x 3 with width 2 in a texture 4 wide copies column 3 and skips column 4.
  if (x0 < 0 || y0 < 0 || x0 + w > active->width_ || y0 + h > active->height_)
    Debug::LogError("Trying to read pixel out of bounds", active.Get());
  const RenderTexture& rt = *active;
  for (int y = 0; y < h; ++y) {
    const int sy = y0 + y, dy = destY + y;
    if (sy < 0 || sy >= rt.height_ || dy < 0 || dy >= destination.Height()) continue;
    for (int x = 0; x < w; ++x) {
      const int sx = x0 + x, dx = destX + x;
      if (sx < 0 || sx >= rt.width_ || dx < 0 || dx >= destination.Width()) continue;
      destination.SetPixel(dx, dy, rt.GetPixel(sx, sy));
    }
  }
}

}  // namespace Platform
