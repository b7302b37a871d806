#pragma once
// The GL textures behind the engine's textures. A Texture2D is uploaded on first use and again
// when its UpdateCount or size changed (RGBA32 and RGB24 as they are, Alpha8 as white with its
// coverage as alpha); no rows are flipped, both run bottom to top. A RenderTexture gets a render
// target: its CPU pixels are uploaded whenever they changed since the GPU last had them, and
// read back after every draw into it, so that ReadPixels sees the drawing. Filter and wrap modes
// apply per texture; MirrorOnce mirrors every repeat (OpenGL ES 3.0 has no mirror-once).
//
// What cannot be drawn samples as white: none, an empty texture, a non-readable Texture2D never
// uploaded, and a texture larger than the device allows (an error, logged once per texture and
// size). Entries of destroyed textures, or unused for a while, are freed by EndFrame.

#include <cstdint>
#include <unordered_map>

#include "platform/assets/Texture.h"
#include "platform/backend/gl/detail/RenderTarget.h"
#include "platform/engine/Object.h"

namespace Platform {
class RenderTexture;
class Texture2D;
}  // namespace Platform

namespace Platform::Gl {

class TextureCache {
 public:
  // `maxSize`: the largest width or height to draw.
  explicit TextureCache(int maxSize);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Binds what to sample for `texture` on texture unit `unit`.
  void Bind(const Ref<Texture>& texture, GLint unit);
  // The target to draw `texture` into, creating the texture when needed; with `keepContents`
  // its CPU pixels are uploaded first when they changed. Null (logged) when it cannot be made.
  RenderTarget* Target(const Ref<RenderTexture>& texture, bool keepContents);
  // Copies what was drawn into the target back to the render texture's CPU pixels.
  void ReadBack(const Ref<RenderTexture>& texture);

  int MaxSize() const noexcept { return maxSize_; }
  // Frees what is no longer needed; call once a frame.
  void EndFrame();

 private:
  struct Entry {
    GLuint texture = 0;   // a Texture2D's
    RenderTarget target;  // a RenderTexture's
    int width = 0;
    int height = 0;
    int format = -1;
    int version = -1;                         // Texture2D: the UpdateCount uploaded
    std::uint64_t pixelsVersion = ~0ull;      // RenderTexture: the PixelsVersion the GPU has
    int filter = -1, wrap = -1;               // the sampler state set
    int refusedWidth = 0, refusedHeight = 0;  // the size logged as too large
    std::uint64_t usedFrame = 0;
  };

  GLuint Texture2DFor(const Ref<Texture>& key, const Texture2D& picture);
  bool TooLarge(Entry& entry, const Texture& texture);
  void Upload(Entry& entry, RenderTexture& texture);
  static void ApplySampler(Entry& entry, const Texture& texture);
  static void Free(Entry& entry);

  int maxSize_;
  GLuint white_ = 0;
  std::unordered_map<Ref<Texture>, Entry> entries_;
  std::uint64_t frame_ = 1;
};

}  // namespace Platform::Gl
