#pragma once
// GlowPrePass: the component on the glow camera. When enabled it makes the sharp pre-pass texture
// (the screen's size, 24-bit depth) and the blurred one (half the screen's width and height),
// points its camera at the pre-pass with the replacement shader "Hidden/GlowReplace" for the tag
// "Glowable" (so the camera draws only glowable objects, in their "_GlowColor"), and publishes
// both as the global textures "_GlowPrePassTex" and "_GlowBlurredTex" that scene shaders read.
// After each drawing it copies the picture on, down-samples it into the blurred texture and blurs
// that with four two-pass iterations of "Hidden/Blur" through pooled temporaries. Disabling it
// releases both textures. The textures are shared by every glow camera. Main thread and the
// engine's render callbacks.

#include "platform/engine/MonoBehaviour.h"
#include "platform/render/ImageEffect.h"

namespace Platform {
class Material;
class RenderTexture;
}  // namespace Platform

namespace Velmoor::App {

class GlowPrePass : public Platform::MonoBehaviour, public Platform::IImageEffect {
 public:
  static constexpr int kBlurIterations = 4;

  GlowPrePass() = default;

  static const Platform::Ref<Platform::RenderTexture>& PrePass() noexcept { return prePass_; }
  static const Platform::Ref<Platform::RenderTexture>& Blurred() noexcept { return blurred_; }
  const Platform::Ref<Platform::Material>& BlurMaterial() const noexcept { return _blurMat; }

  void OnRenderImage(const Platform::Ref<Platform::RenderTexture>& source,
                     const Platform::Ref<Platform::RenderTexture>& destination) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline Platform::Ref<Platform::RenderTexture> prePass_;
  static inline Platform::Ref<Platform::RenderTexture> blurred_;
  Platform::Ref<Platform::Material> _blurMat;
};

}  // namespace Velmoor::App
