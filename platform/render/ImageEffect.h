#pragma once
// An image effect: a component on a camera's object that post-processes the camera's picture.
// While an enabled effect sits on a camera that draws into a render texture, the camera draws
// into a temporary texture of its target's size, depth and format instead; after drawing (after
// OnPostRender) each effect runs in component order with a source and a destination: the first
// gets the camera's picture, each later one the previous one's result, and the last one's
// destination is the camera's target. An effect must fill its destination (Graphics::Blit copies).
// The temporaries go back to the pool afterwards. An effect that is switched off while the
// camera draws leaves the picture copied as it is. Cameras that draw to the screen run no
// effects (the screen is no texture here).

#include "platform/engine/Object.h"

namespace Platform {

class RenderTexture;

class IImageEffect {
 public:
  virtual ~IImageEffect() = default;
  virtual void OnRenderImage(const Ref<RenderTexture>& source,
                             const Ref<RenderTexture>& destination) = 0;
};

}  // namespace Platform
