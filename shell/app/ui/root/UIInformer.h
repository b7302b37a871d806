#pragma once
// The root UI view, one for the app (a MonoSingleton over UIInformerBase): a full-screen canvas
// with three stacked panels (HUD, Foreground, Front: the parents of forms shown Usual, Foreground
// and Front), the full-screen image the screen fades through, the UI camera and the root canvas
// scaler. UIInformer, the app's own, adds the UI sounds, the audio-listener follower and the
// mesh of the circle reveal.

#include "framework/core/runtime/MonoSingleton.h"
#include "platform/engine/RectTransform.h"

namespace Platform {
class AudioSource;
class Camera;
class CanvasScaler;
class Image;
class MeshFilter;
}  // namespace Platform

namespace Velmoor::App::Components::UI {
class Object2DFollower;
}

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Velmoor::Rarerar::Account {
class IdViewHierarchy;
}

namespace Velmoor::App {

void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

class UIInformerBase : public Quarn::MonoSingleton<UIInformerBase> {
 public:
  float FadeDuration() const noexcept { return _fadeDuration; }
  const Platform::Ref<Platform::RectTransform>& HUDPanel() const noexcept { return _hudPanel; }
  const Platform::Ref<Platform::RectTransform>& ForegroundPanel() const noexcept {
    return _foregroundPanel;
  }
  const Platform::Ref<Platform::RectTransform>& FrontPanel() const noexcept { return _frontPanel; }
  const Platform::Ref<Platform::Image>& FadeoutImage() const noexcept { return _fadeoutImage; }
  const Platform::Ref<Platform::Camera>& UICamera() const noexcept { return _uiCamera; }
  const Platform::Ref<Platform::CanvasScaler>& CanvasScaler() const noexcept {
    return _canvasScaler;
  }
  // The user-id label; may be absent.
  const Platform::Ref<Rarerar::Account::IdViewHierarchy>& UserIdViewHierarchy() const noexcept {
    return _userIdViewHierarchy;
  }

 protected:
  UIInformerBase() = default;

 private:
  friend void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

  float _fadeDuration = 0.5f;
  Platform::Ref<Platform::RectTransform> _hudPanel;
  Platform::Ref<Platform::RectTransform> _foregroundPanel;
  Platform::Ref<Platform::RectTransform> _frontPanel;
  Platform::Ref<Platform::Image> _fadeoutImage;
  Platform::Ref<Platform::Camera> _uiCamera;
  Platform::Ref<Platform::CanvasScaler> _canvasScaler;
  Platform::Ref<Rarerar::Account::IdViewHierarchy> _userIdViewHierarchy;
};

class UIInformer final : public UIInformerBase {
 public:
  UIInformer() = default;

  const Platform::Ref<Platform::AudioSource>& BackgroundSound() const noexcept {
    return _backgroundSound;
  }
  const Platform::Ref<Platform::AudioSource>& CloseSound() const noexcept { return _closeSound; }
  const Platform::Ref<Platform::AudioSource>& ContentSelectSound() const noexcept {
    return _contentSelectSound;
  }
  const Platform::Ref<Components::UI::Object2DFollower>& AudioListenerFollower() const noexcept {
    return _audioListenerFollower;
  }
  const Platform::Ref<Platform::MeshFilter>& CircleEffectMeshFilter() const noexcept {
    return _circleEffectMeshFilter;
  }

 private:
  friend void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::AudioSource> _backgroundSound;
  Platform::Ref<Platform::AudioSource> _closeSound;
  Platform::Ref<Platform::AudioSource> _contentSelectSound;
  Platform::Ref<Components::UI::Object2DFollower> _audioListenerFollower;
  Platform::Ref<Platform::MeshFilter> _circleEffectMeshFilter;
};

}  // namespace Velmoor::App
