#pragma once
// Graphics::Blit on the GPU: the source drawn over the whole destination through the material's
// program and pass (a plain copy without a material), blended as its shader says, then read back
// into the destination's pixels. A source that is also the destination is copied first.

#include "platform/backend/gl/detail/RenderTarget.h"
#include "platform/engine/Object.h"

namespace Platform {
class Material;
class RenderTexture;
class Texture;
}  // namespace Platform

namespace Platform::Gl {

class ProgramLibrary;
class TextureCache;

class Blitter {
 public:
  Blitter(ProgramLibrary& programs, TextureCache& textures);
  ~Blitter();
  Blitter(const Blitter&) = delete;
  Blitter& operator=(const Blitter&) = delete;

  // False when the destination cannot be drawn into (the blit is then left to the CPU).
  bool Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
            const Material* material, int pass);

 private:
  ProgramLibrary& programs_;
  TextureCache& textures_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  RenderTarget copy_;  // the source, when it is also the destination
};

}  // namespace Platform::Gl
