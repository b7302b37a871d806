#pragma once
// Drawing into render textures without a camera, on the CPU: Blit copies a texture scaled onto a
// render texture (point or bilinear sampling by the source's filter mode), through a material when
// given (tinted by its "_Color" and blended as its shader blends); GL::Clear clears the active one.
//
// A backend with shader programs takes blits over (SetBlitHandler): it draws the source through
// the material's program and pass and leaves the result in the destination's pixels. On the CPU
// the pass is not used.

#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"

namespace Platform {

class Material;
class RenderTexture;
class Texture;

namespace Graphics {

// A source that cannot be read (none, empty, a non-readable Texture2D) logs an error; a
// destination of none draws nothing (there is no screen here).
void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination);
void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
          const Ref<Material>& material, int pass = -1);

// Called with a source and a destination that exist and the material (null without one); true
// when it drew the blit. None goes back to the CPU. Per engine.
using BlitHandler =
    std::function<bool(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                       const Material* material, int pass)>;
void SetBlitHandler(BlitHandler handler);

}  // namespace Graphics

namespace GL {

// Clears the active render texture's colour to `backgroundColor` when clearColor; there is no
// depth buffer to clear here.
void Clear(bool clearDepth, bool clearColor, const Color& backgroundColor, float depth = 1.0f);

}  // namespace GL

}  // namespace Platform
