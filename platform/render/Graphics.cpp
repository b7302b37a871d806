/*
 * Draws a texture over the whole of a render texture, pixel by pixel, when no backend takes the
 * job. Both Blit overloads go through Draw, which offers the blit to the handler stored in
 * RenderWorld and falls back to the CPU loop if there is none or it returns false. In the loop,
 * Sampler supplies a filtered source colour, which is tinted and then blended into the
 * destination's row-major pixels. GL::Clear is separate and works on the active render texture
 * instead of a passed one.
 */
#include "platform/render/Graphics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/detail/RenderWorld.h"

namespace Platform {

namespace {

// Reads a source texture at texel centres, clamped to its edges.
class Sampler {
 public:
  // `target` is where the result goes: a source that is also the target is read from a copy.
  Sampler(const Texture& texture, const RenderTexture* target) : texture_(texture) {
    rt_ = dynamic_cast<const RenderTexture*>(&texture);
    t2d_ = dynamic_cast<const Texture2D*>(&texture);
    width_ = texture.Width();
    height_ = texture.Height();
    // When source and destination are the same texture, the loop would otherwise sample pixels it
    // has already overwritten.
    if (rt_ != nullptr && rt_ == target)
      snapshot_.assign(rt_->Pixels().begin(), rt_->Pixels().end());
  }

  // Must hold before At or Sample is called: At needs a non-empty size for its clamps, and one of
  // the two typed pointers to read from.
  bool Readable() const {
    if (width_ < 1 || height_ < 1) return false;
    if (t2d_ != nullptr) return t2d_->IsReadable();
    return rt_ != nullptr;
  }

  Color At(int x, int y) const {
    // Bilinear sampling asks for neighbours outside the texture, such as x = -1, and gets the edge
    // texel instead.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    if (t2d_ != nullptr) return t2d_->GetPixel(x, y);
    if (!snapshot_.empty())
      return snapshot_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)];
    return rt_->GetPixel(x, y);
  }

  // u, v in 0..1.
  Color Sample(float u, float v) const {
    // Shifts to a scale where whole numbers are texel centres. At width 4, u = 0.5 gives x = 1.5,
    // an even mix of texels 1 and 2 when bilinear; Point adds the half back and picks texel 2.
    const float x = u * static_cast<float>(width_) - 0.5f;
    const float y = v * static_cast<float>(height_) - 0.5f;
    if (texture_.FilterMode() == FilterMode::Point)
      return At(static_cast<int>(std::floor(x + 0.5f)), static_cast<int>(std::floor(y + 0.5f)));
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const Color bottom = Color::LerpUnclamped(At(x0, y0), At(x0 + 1, y0), fx);
    const Color top = Color::LerpUnclamped(At(x0, y0 + 1), At(x0 + 1, y0 + 1), fx);
    return Color::LerpUnclamped(bottom, top, fy);
  }

 private:
  const Texture& texture_;
  const RenderTexture* rt_ = nullptr;
  const Texture2D* t2d_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> snapshot_;
};

void Draw(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
          const Material* material, int pass) {
  if (!destination) return;
  if (!source) {
    Debug::LogError("Graphics.Blit: the source texture is none.");
    return;
  }
  // Comes before the readability test, so a backend can draw sources whose pixels the CPU path
  // cannot read.
  if (const detail::RenderWorld* world = detail::RenderWorld::Existing();
      world != nullptr && world->blitHandler &&
      world->blitHandler(source, destination, material, pass))
    return;
  const Sampler sampler(*source, destination.Get());
  if (!sampler.Readable()) {
    Debug::LogError("Graphics.Blit: the source texture '" + source->Name() + "' cannot be read.",
                    source.Get());
    return;
  }
  const Color tint =
      material != nullptr && material->HasProperty("_Color") ? material->Color() : Color::White();
  const ShaderBlend blend =
      material != nullptr && material->Shader() ? material->Shader()->Blend() : ShaderBlend::Opaque;
  RenderTexture& target = *destination;
  std::span<Color32> pixels = target.Pixels();
  const int w = target.Width(), h = target.Height();
  for (int y = 0; y < h; ++y) {
    // Sampling at pixel centres makes an equal-sized blit line up with the source texels: pixel 1
    // of 4 gives 0.375, which Sample turns into exactly 1.
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
    for (int x = 0; x < w; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
      const Color src = sampler.Sample(u, v) * tint;
      Color32& out = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                            static_cast<std::size_t>(x)];
      if (blend == ShaderBlend::Opaque) {
        out = src;
        continue;
      }
      // Copied first because the blends below need the old colour while they assign to out.
      const Color dst = out;
      if (blend == ShaderBlend::Additive) {
        // Source alpha scales what is added and the destination's alpha is kept: red 0.5 at alpha
        // 0.5 over red 0.25 gives 0.5.
        out = Color(dst.r + src.r * src.a, dst.g + src.g * src.a, dst.b + src.b * src.a, dst.a);
        continue;
      }
      // Source over destination.
      const float a = src.a;
      // Alpha accumulates as well: 0.5 over 0.5 gives 0.75.
      out = Color(src.r * a + dst.r * (1.0f - a), src.g * a + dst.g * (1.0f - a),
                  src.b * a + dst.b * (1.0f - a), a + dst.a * (1.0f - a));
    }
  }
}

}  // namespace

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination) {
  Draw(source, destination, nullptr, -1);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                    const Ref<Material>& material, int pass) {
  Draw(source, destination, material.Get(), pass);
}

void Graphics::SetBlitHandler(BlitHandler handler) {
  detail::RenderWorld::Current().blitHandler = std::move(handler);
}

void GL::Clear(bool /*clearDepth*/, bool clearColor, const Color& backgroundColor,
               float /*depth*/) {
  if (!clearColor) return;
  const Ref<RenderTexture> active = RenderTexture::Active();
  // With no active render texture there is nothing to clear, and the call does nothing.
  if (!active) return;
  active->Fill(backgroundColor);
}

}  // namespace Platform
