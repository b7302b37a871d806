#pragma once
// The SDL textures behind the engine's textures. A Texture2D is uploaded on first use and again
// whenever its UpdateCount or size changed (rows flipped: SDL's run top to bottom); an Alpha8
// texture becomes white with its coverage as alpha. A RenderTexture gets a texture SDL can draw
// into; its CPU pixels are uploaded at most once a frame when it is sampled, and read back
// after a camera drew into it, so that ReadPixels sees the drawing.
//
// A non-readable Texture2D cannot be read from here: it keeps its last upload (white when it
// never had one). Entries whose texture was destroyed, or that went unused for a while, are
// freed by EndFrame.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Object.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform {
class RenderTexture;
class Texture;
class Texture2D;
}  // namespace Platform

namespace Platform::Sdl {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture to sample for `texture` (null for none or an empty texture).
  SDL_Texture* Get(const Ref<Texture>& texture);
  // The texture to draw into for a camera's target; with `keepContents` the CPU pixels are
  // uploaded first (a camera that does not clear everything draws over them).
  SDL_Texture* Target(const Ref<RenderTexture>& texture, bool keepContents);
  // Copies what was drawn into the target back to the render texture's CPU pixels.
  void ReadBack(const Ref<RenderTexture>& texture);

  // Frees what is no longer needed; call once a frame.
  void EndFrame();
  void Clear();

 private:
  struct RefHash {
    std::size_t operator()(const Ref<Texture>& ref) const noexcept { return ref.Hash(); }
  };
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool target = false;
    bool uploaded = false;
    int version = -1;               // Texture2D: the UpdateCount uploaded
    std::uint64_t syncedFrame = 0;  // RenderTexture: the frame its CPU pixels were last uploaded
    std::uint64_t usedFrame = 0;
  };

  Entry* Prepare(const Ref<Texture>& key, int width, int height, bool target);
  void Upload2D(Entry& entry, const Texture2D& texture);
  void UploadRender(Entry& entry, RenderTexture& texture);

  SDL_Renderer* renderer_;
  std::unordered_map<Ref<Texture>, Entry, RefHash> entries_;
  std::vector<std::uint8_t> scratch_;
  std::uint64_t frame_ = 1;
};

}  // namespace Platform::Sdl
