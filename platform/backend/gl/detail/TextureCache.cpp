/*
 * Maps engine textures to GL objects that are made on demand and kept in one table. Bind is the
 * way in for sampling: it brings the entry up to date, binds its texture or the white one, then
 * sets the sampler state. Target and ReadBack serve drawing into a render texture, and compare
 * version numbers to avoid needless copies between CPU and GPU. Each use stamps the entry with the
 * current frame, which EndFrame compares and advances. All GL work needs the same context to be
 * current, also in the destructor.
 */
#include "platform/backend/gl/detail/TextureCache.h"

#include <string>
#include <utility>

#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/render/RenderTexture.h"

namespace Platform::Gl {

namespace {

// Entries unused for this many frames are freed (a scene change leaves many behind).
constexpr std::uint64_t kUnusedFrames = 300;

GLint WrapOf(TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Clamp:
      return GL_CLAMP_TO_EDGE;
    case TextureWrapMode::Mirror:
    case TextureWrapMode::MirrorOnce:
      return GL_MIRRORED_REPEAT;
    case TextureWrapMode::Repeat:
      break;
  }
  return GL_REPEAT;
}

}  // namespace

TextureCache::TextureCache(int maxSize) : maxSize_(maxSize) {
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps; without this the one-level texture would be
  // incomplete and would not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) Free(entry);
  glDeleteTextures(1, &white_);
}

void TextureCache::Free(Entry& entry) {
  if (entry.texture != 0) glDeleteTextures(1, &entry.texture);
  entry.texture = 0;
  entry.target.Free();
}

// One side over the limit is enough: with a limit of 4096, 8192 x 16 is refused. The refused size
// stays in the entry, so the error is not repeated every frame, while the GL objects are freed.
// The entry itself stays usable if the texture later shrinks.
bool TextureCache::TooLarge(Entry& entry, const Texture& texture) {
  const int width = texture.Width(), height = texture.Height();
  if (width <= maxSize_ && height <= maxSize_) return false;
  if (entry.refusedWidth != width || entry.refusedHeight != height) {
    entry.refusedWidth = width;
    entry.refusedHeight = height;
    Debug::LogError("GL renderer: the texture '" + texture.Name() + "' (" + std::to_string(width) +
                        " x " + std::to_string(height) + ") is larger than the device's " +
                        std::to_string(maxSize_) + " pixels; it is not drawn.",
                    &texture);
  }
  Free(entry);
  return true;
}

// Works on whatever is bound to the active unit, so the entry's texture must be bound first. The
// modes last set are remembered per entry, and -1 matches no mode, which forces both to be set on
// a new texture.
void TextureCache::ApplySampler(Entry& entry, const Texture& texture) {
  const int filter = static_cast<int>(texture.FilterMode());
  const int wrap = static_cast<int>(texture.WrapMode());
  if (filter != entry.filter) {
    const GLint mode = texture.FilterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
    entry.filter = filter;
  }
  if (wrap != entry.wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(texture.WrapMode()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(texture.WrapMode()));
    entry.wrap = wrap;
  }
}

void TextureCache::Bind(const Ref<Texture>& texture, GLint unit) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  const Texture* object = texture.Get();
  if (object == nullptr || object->Width() <= 0 || object->Height() <= 0) {
    glBindTexture(GL_TEXTURE_2D, white_);
    return;
  }
  if (const auto* picture = dynamic_cast<const Texture2D*>(object)) {
    const GLuint id = Texture2DFor(texture, *picture);
    glBindTexture(GL_TEXTURE_2D, id != 0 ? id : white_);
    if (id != 0) ApplySampler(entries_[texture], *picture);
    return;
  }
  if (auto* render = dynamic_cast<RenderTexture*>(const_cast<Texture*>(object))) {
    RenderTarget* target = Target(Ref<RenderTexture>(render), true);
    // Target may make or upload a texture, which changes bindings, so the unit and the texture are
    // set afresh here.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, target != nullptr ? target->texture : white_);
    if (target != nullptr) ApplySampler(entries_[texture], *render);
    return;
  }
  glBindTexture(GL_TEXTURE_2D, white_);
}

// Returns the GL texture holding the picture, uploading it first when it is out of date, or 0 when
// there is nothing to show. An upload leaves the texture bound on the active unit.
GLuint TextureCache::Texture2DFor(const Ref<Texture>& key, const Texture2D& picture) {
  Entry& entry = entries_[key];
  entry.usedFrame = frame_;
  if (TooLarge(entry, picture)) return 0;
  const int width = picture.Width(), height = picture.Height();
  const int format = static_cast<int>(picture.Format());
  const bool same = entry.texture != 0 && entry.width == width && entry.height == height &&
                    entry.format == format;
  if (same && entry.version == picture.UpdateCount()) return entry.texture;
  // A texture made non-readable keeps what it showed while it was readable.
  if (!picture.IsReadable()) {
    // Recording the count lets later calls return early; a texture never uploaded still gives 0
    // here.
    entry.version = picture.UpdateCount();
    return entry.texture;
  }
  const std::span<const std::uint8_t> raw = picture.GetRawTextureData();
  const int bytes = picture.Format() == TextureFormat::Alpha8  ? 1
                    : picture.Format() == TextureFormat::RGB24 ? 3
                                                               : 4;
  // With too few bytes the upload would read past the data: 4 x 4 in RGB24 needs 48. The version
  // is left alone, so the next call tries again.
  if (raw.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * bytes)
    return entry.texture;
  const GLenum layout = bytes == 1 ? GL_RED : bytes == 3 ? GL_RGB : GL_RGBA;
  if (entry.texture == 0) {
    glGenTextures(1, &entry.texture);
    // A new GL texture has default sampler state, so the remembered modes no longer hold.
    entry.filter = entry.wrap = -1;
  }
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  // Rows are tightly packed. A 5 pixel wide RGB24 row has 15 bytes, and the default alignment of 4
  // would step 16.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // With size and format unchanged, the storage and the swizzle set earlier are reused and just
  // the pixels are replaced.
  if (same) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, layout, GL_UNSIGNED_BYTE, raw.data());
  } else {
    const GLint internal = bytes == 1 ? GL_R8 : bytes == 3 ? GL_RGB8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, layout, GL_UNSIGNED_BYTE,
                 raw.data());
    // Coverage only: white, with the coverage as alpha.
    const GLint swizzle[4] = {bytes == 1 ? GL_ONE : GL_RED, bytes == 1 ? GL_ONE : GL_GREEN,
                              bytes == 1 ? GL_ONE : GL_BLUE, bytes == 1 ? GL_RED : GL_ALPHA};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  entry.width = width;
  entry.height = height;
  entry.format = format;
  entry.version = picture.UpdateCount();
  return entry.texture;
}

// The pointer stays valid while the table grows, because an unordered_map does not move its
// elements, but not once EndFrame erases the entry.
RenderTarget* TextureCache::Target(const Ref<RenderTexture>& texture, bool keepContents) {
  RenderTexture* render = texture.Get();
  if (render == nullptr || render->Width() <= 0 || render->Height() <= 0) return nullptr;
  Entry& entry = entries_[Ref<Texture>(texture)];
  entry.usedFrame = frame_;
  if (TooLarge(entry, *render)) return nullptr;
  if (!render->IsCreated()) render->Create();
  if (entry.target.Empty() || entry.target.width != render->Width() ||
      entry.target.height != render->Height()) {
    std::string error;
    if (!entry.target.Make(render->Width(), render->Height(), error)) {
      Debug::LogError("GL renderer: cannot make a " + std::to_string(render->Width()) + " x " +
                          std::to_string(render->Height()) + " render target: " + error,
                      render);
      return nullptr;
    }
    entry.filter = entry.wrap = -1;
    // The new target holds none of the CPU pixels; this value makes the next call with
    // keepContents upload them.
    entry.pixelsVersion = ~0ull;
  }
  if (keepContents && entry.pixelsVersion != render->PixelsVersion()) Upload(entry, *render);
  return &entry.target;
}

void TextureCache::Upload(Entry& entry, RenderTexture& texture) {
  const std::span<const Color32> pixels = std::as_const(texture).Pixels();
  const int width = entry.target.width, height = entry.target.height;
  // On a size mismatch nothing is copied and the version stays old, so a later call tries again.
  if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return;
  glBindTexture(GL_TEXTURE_2D, entry.target.texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  entry.pixelsVersion = texture.PixelsVersion();
}

// Looks the entry up without creating one: a texture that has no target has nothing to copy. The
// read binding alone is switched and then restored, so the framebuffer being drawn into is not
// disturbed.
void TextureCache::ReadBack(const Ref<RenderTexture>& texture) {
  RenderTexture* render = texture.Get();
  if (render == nullptr) return;
  auto found = entries_.find(Ref<Texture>(texture));
  if (found == entries_.end() || found->second.target.Empty()) return;
  Entry& entry = found->second;
  const std::span<Color32> pixels = render->Pixels();
  if (pixels.size() !=
      static_cast<std::size_t>(entry.target.width) * static_cast<std::size_t>(entry.target.height))
    return;
  GLint reading = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, entry.target.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, entry.target.width, entry.target.height, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  // Taken after the writable Pixels call and the copy, so that the next Target finds both sides
  // equal and does not upload the same pixels again.
  entry.pixelsVersion = render->PixelsVersion();
}

void TextureCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 10 survives the end of frame 310 (a difference of 300) and is
    // freed at the end of frame 311.
    if (!it->first || frame_ - it->second.usedFrame > kUnusedFrames) {
      Free(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace Platform::Gl
