/*
 * Keeps one SDL texture per engine texture, made on first use and remade when its size or its use
 * as a target changes. Get brings the SDL copy up to date before handing it out: a Texture2D when
 * its update count has moved, a RenderTexture when it has not been synced this frame. Target hands
 * out a texture to draw into, and ReadBack then copies the drawing to the engine's pixels; this
 * has to come before the next upload, which would overwrite it. EndFrame frees stale entries and
 * advances the frame counter these checks compare with.
 */
#include "platform/backend/sdl/detail/TextureCache.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/render/RenderTexture.h"

namespace Platform::Sdl {

namespace {

// Entries unused for this many frames are freed (a scene change leaves many behind).
constexpr std::uint64_t kUnusedFrames = 300;

SDL_ScaleMode ScaleModeOf(const Texture& texture) {
  return texture.FilterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

// The renderer must still exist at this point, because destroying an SDL renderer destroys its
// textures as well.
TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [key, entry] : entries_)
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  entries_.clear();
}

// Returns the entry for key with a texture of this size and kind, reusing the present one if it
// fits. Otherwise the old texture is destroyed, so pointers handed out for it earlier become
// invalid.
TextureCache::Entry* TextureCache::Prepare(const Ref<Texture>& key, int width, int height,
                                           bool target) {
  Entry& entry = entries_[key];
  entry.usedFrame = frame_;
  if (entry.texture != nullptr && entry.width == width && entry.height == height &&
      entry.target == target)
    return &entry;
  if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  // Resetting the whole entry also forgets its version and uploaded flag, so the new, still
  // undefined texture is not taken for a filled one.
  entry = Entry{};
  entry.usedFrame = frame_;
  entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                    target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                    width, height);
  if (entry.texture == nullptr) {
    Debug::LogError("Backend: cannot make a " + std::to_string(width) + " x " +
                    std::to_string(height) + " texture: " + SDL_GetError());
    // The lookup above already inserted the entry; removing it leaves no entry without a texture,
    // and the next call tries again.
    entries_.erase(key);
    return nullptr;
  }
  entry.width = width;
  entry.height = height;
  entry.target = target;
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  return &entry;
}

SDL_Texture* TextureCache::Get(const Ref<Texture>& texture) {
  const Texture* object = texture.Get();
  if (object == nullptr || object->Width() <= 0 || object->Height() <= 0) return nullptr;
  if (const auto* picture = dynamic_cast<const Texture2D*>(object)) {
    auto found = entries_.find(texture);
    if (found != entries_.end() && found->second.version == picture->UpdateCount() &&
        found->second.width == picture->Width() && found->second.height == picture->Height()) {
      found->second.usedFrame = frame_;
      // Set on cached textures too, so a filter mode changed since the last upload takes effect.
      SDL_SetTextureScaleMode(found->second.texture, ScaleModeOf(*picture));
      return found->second.texture;
    }
    Entry* entry = Prepare(texture, picture->Width(), picture->Height(), false);
    if (entry == nullptr) return nullptr;
    Upload2D(*entry, *picture);
    SDL_SetTextureScaleMode(entry->texture, ScaleModeOf(*picture));
    return entry->texture;
  }
  if (auto* render = dynamic_cast<RenderTexture*>(const_cast<Texture*>(object))) {
    Entry* entry = Prepare(texture, render->Width(), render->Height(), true);
    if (entry == nullptr) return nullptr;
    if (entry->syncedFrame != frame_) UploadRender(*entry, *render);
    SDL_SetTextureScaleMode(entry->texture, ScaleModeOf(*render));
    return entry->texture;
  }
  return nullptr;
}

// With keepContents the engine's pixels are uploaded first unless already synced this frame;
// without it the caller is expected to overwrite the whole target. Drawing does not mark the entry
// as synced, so call ReadBack before sampling the texture through Get.
SDL_Texture* TextureCache::Target(const Ref<RenderTexture>& texture, bool keepContents) {
  RenderTexture* render = texture.Get();
  if (render == nullptr || render->Width() <= 0 || render->Height() <= 0) return nullptr;
  if (!render->IsCreated()) render->Create();
  Entry* entry = Prepare(Ref<Texture>(texture), render->Width(), render->Height(), true);
  if (entry == nullptr) return nullptr;
  if (keepContents && entry->syncedFrame != frame_) UploadRender(*entry, *render);
  return entry->texture;
}

void TextureCache::ReadBack(const Ref<RenderTexture>& texture) {
  RenderTexture* render = texture.Get();
  if (render == nullptr) return;
  auto found = entries_.find(Ref<Texture>(texture));
  if (found == entries_.end() || !found->second.target) return;
  Entry& entry = found->second;
  const int width = entry.width, height = entry.height;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  scratch_.resize(row * static_cast<std::size_t>(height));
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  // SDL reads pixels from the current target, so the texture is bound for the read and the
  // previous target restored before the result is checked.
  SDL_SetRenderTarget(renderer_, entry.texture);
  const int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, scratch_.data(),
                                      static_cast<int>(row));
  SDL_SetRenderTarget(renderer_, previous);
  if (rc != 0) {
    Debug::LogError(std::string("Backend: cannot read a render texture back: ") + SDL_GetError());
    return;
  }
  std::span<Color32> pixels = render->Pixels();
  if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return;
  // SDL's rows run top to bottom, the engine's bottom to top.
  for (int y = 0; y < height; ++y) {
    std::memcpy(pixels.data() + static_cast<std::size_t>(height - 1 - y) * width,
                scratch_.data() + static_cast<std::size_t>(y) * row, row);
  }
  // Both copies now match, so a Get later in this frame samples the texture without uploading.
  entry.syncedFrame = frame_;
}

void TextureCache::Upload2D(Entry& entry, const Texture2D& texture) {
  // Recorded even if nothing is uploaded below, so Get's quick path matches until the count moves
  // again.
  entry.version = texture.UpdateCount();
  // A texture made non-readable keeps what it showed while it was readable.
  if (!texture.IsReadable() && entry.uploaded) return;
  const int width = texture.Width(), height = texture.Height();
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // Starting from 255 supplies what the source lacks: white colour for Alpha8, full alpha for
  // RGB24, and plain white for a non-readable texture that was never uploaded.
  scratch_.assign(row * static_cast<std::size_t>(height), 255);
  if (texture.IsReadable()) {
    const std::span<const std::uint8_t> raw = texture.GetRawTextureData();
    const int bytes = texture.Format() == TextureFormat::Alpha8  ? 1
                      : texture.Format() == TextureFormat::RGB24 ? 3
                                                                 : 4;
    if (raw.size() < static_cast<std::size_t>(width) * height * bytes) return;
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* from = raw.data() + static_cast<std::size_t>(y) * width * bytes;
      // Flips the rows: with a height of 4, engine row 0 lands in scratch row 3.
      std::uint8_t* to = scratch_.data() + static_cast<std::size_t>(height - 1 - y) * row;
      for (int x = 0; x < width; ++x, from += bytes, to += 4) {
        if (bytes == 1) {
          to[3] = from[0];  // white, with the coverage as alpha
        } else {
          to[0] = from[0];
          to[1] = from[1];
          to[2] = from[2];
          if (bytes == 4) to[3] = from[3];
        }
      }
    }
  }
  SDL_UpdateTexture(entry.texture, nullptr, scratch_.data(), static_cast<int>(row));
  entry.uploaded = true;
}

void TextureCache::UploadRender(Entry& entry, RenderTexture& texture) {
  std::span<const Color32> pixels = texture.Pixels();
  const int width = entry.width, height = entry.height;
  if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  scratch_.resize(row * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::memcpy(scratch_.data() + static_cast<std::size_t>(y) * row,
                pixels.data() + static_cast<std::size_t>(height - 1 - y) * width, row);
  }
  SDL_UpdateTexture(entry.texture, nullptr, scratch_.data(), static_cast<int>(row));
  entry.syncedFrame = frame_;
}

void TextureCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 10 survives the sweep of frame 310 (a difference of 300) and
    // goes in frame 311. A key that tests false is dropped at once.
    if (!it->first || frame_ - it->second.usedFrame > kUnusedFrames) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  // Advancing the counter makes every synced render texture count as unsynced, so the next frame's
  // Get uploads the engine's pixels again.
  ++frame_;
}

}  // namespace Platform::Sdl
