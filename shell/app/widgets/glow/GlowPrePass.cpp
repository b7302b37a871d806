/*
 * Builds two textures on enabling, refills the blurred one after each drawing of its camera and
 * frees both on disabling. Both are static and sized once, so a later change of screen size shows
 * only after the component is enabled again.
 */
#include "shell/app/widgets/glow/GlowPrePass.h"

#include <algorithm>

#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"

namespace Velmoor::App {

using Platform::RenderTexture;

void GlowPrePass::OnEnable() {
  const int width = std::max(1, Platform::Screen::Width());
  const int height = std::max(1, Platform::Screen::Height());
  prePass_ = RenderTexture::Create(width, height, 24);
  blurred_ = RenderTexture::Create(std::max(1, width / 2), std::max(1, height / 2));
  if (const auto camera = GetComponent<Platform::Camera>()) {
    camera->SetTargetTexture(prePass_);
    camera->SetReplacementShader(Platform::Shader::Find("Hidden/GlowReplace"), "Glowable");
  }
  Platform::Shader::SetGlobalTexture("_GlowPrePassTex", prePass_);
  Platform::Shader::SetGlobalTexture("_GlowBlurredTex", blurred_);
  _blurMat = Platform::Material::Create(Platform::Shader::Find("Hidden/Blur"));
  // Sample offset of one and a half texels: 1.5 / 960 for a blurred texture 960 wide.
  _blurMat->SetVector("_BlurSize", {1.5f / static_cast<float>(blurred_->Width()),
                                    1.5f / static_cast<float>(blurred_->Height()), 0.0f, 0.0f});
}

void GlowPrePass::OnRenderImage(const Platform::Ref<RenderTexture>& source,
                                const Platform::Ref<RenderTexture>& destination) {
  // Comes first, so the picture is passed on even when there is nothing to blur into.
  Platform::Graphics::Blit(source, destination);
  if (!blurred_ || !_blurMat) return;
  // Put back after the clear, so that later drawing does not land in the blurred texture.
  const Platform::Ref<RenderTexture> previous = RenderTexture::Active();
  RenderTexture::SetActive(blurred_);
  Platform::GL::Clear(false, true, Platform::Color::Clear());
  RenderTexture::SetActive(previous);
  Platform::Graphics::Blit(source, blurred_);
  for (int i = 0; i < kBlurIterations; ++i) {
    // A pass should not read the texture it writes, so pass 0 goes to the temporary and pass 1
    // back, leaving each round's result in blurred_.
    const auto temporary = RenderTexture::GetTemporary(blurred_->Width(), blurred_->Height());
    Platform::Graphics::Blit(blurred_, temporary, _blurMat, 0);
    Platform::Graphics::Blit(temporary, blurred_, _blurMat, 1);
    RenderTexture::ReleaseTemporary(temporary);
  }
}

void GlowPrePass::OnDisable() {
  // Another target given to the camera since is left alone.
  if (const auto camera = GetComponent<Platform::Camera>();
      camera && camera->TargetTexture() == prePass_)
    camera->SetTargetTexture(nullptr);
  for (Platform::Ref<RenderTexture>* texture : {&prePass_, &blurred_}) {
    if (!*texture) continue;
    (*texture)->Release();
    Platform::Object::Destroy(*texture);
    *texture = nullptr;
  }
}

}  // namespace Velmoor::App
