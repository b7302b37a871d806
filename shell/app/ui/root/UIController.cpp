/*
 * Implements the root UI on top of the scene's UIInformer, which supplies the audio sources, the
 * fade image and the circle mesh. Initialize must run first, because the other methods read
 * informer_ without checking it. The circle fade draws a mesh around given bounds, shrinks or
 * grows it through the configured zoom steps and ends on the plain opaque fade image. Background
 * sound is faded by a single volume tween, and the moment it stops is recorded so that a later
 * start can work out where to resume.
 */
#include "shell/app/ui/root/UIController.h"

#include <cmath>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/widgets/ui/Object2DFollower.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/app/effects/CircleCameraEffectController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/app/ui/windows/StandardLoadingView.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/parents/PrintoutsView.h"

namespace Velmoor::App {

namespace {
constexpr float kVolumeTweenSeconds = 3.0f;
}

// The template sources are registered before the controller is handed out, so these two forms can
// be created without a path. The confirm window has a template for each orientation, the loading
// view a single one.
std::shared_ptr<UIController> UiControllerCreator::Create() {
  auto controller = std::make_shared<UIController>();
  controller->RegisterDefaultInformerSourceFromResource<StandardLoadingViewInformer>(
      "Prefabs/UI/StandardLoadingView");
  controller->RegisterDefaultInformerSourceFromResource<ConfirmWindowInformer>(
      "UI/Views/ConfirmViewLandscape", "UI/Views/ConfirmViewPortrait");
  return controller;
}

void UIController::Initialize() {
  Platform::Ref<UIInformer> informer = Platform::Object::FindObjectOfType<UIInformer>();
  if (!informer) {
    // The main bundle's "Main/UI/UI.prefab" takes this place once content bundles exist.
    throw Base::InvalidOperationException(
        "[UIController] there is no root UI view (UIInformer) in the loaded scenes");
  }
  // Set before the base class initialises, so the informer is already in place there. A missing
  // root view has thrown by now, while a missing FunvaleConfig just leaves the zoom steps as they
  // were.
  SetInformer(informer);
  if (const Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance())
    SetZoomSteps(config->UISettings().ZoomSteps);
  // The circle mesh stays hidden until a circle fade switches it on.
  if (informer->CircleEffectMeshFilter())
    informer->CircleEffectMeshFilter()->GameObject()->SetActive(false);
  UIControllerBase::Initialize();
}

Platform::Ref<Parents::PrintoutsView> UIController::CreatePrintoutsView(const std::string& source) {
  Platform::Ref<Parents::PrintoutsView> view;
  // The callback runs before BeginCreateForm returns, so it can write to a local by reference. A
  // failed creation throws here, and the view is then not tracked as shown.
  BeginCreateForm<Parents::PrintoutsView>(
      [&view](const Platform::Ref<Parents::PrintoutsView>& made) { view = made; },
      FormShowParams{FormShowMode::Foreground}, std::string(PrintoutsViewPath));
  Brisola::Analytics::NewBrisolaAnalyticTracker::TrackPrintoutsViewShowed(source);
  // Has to follow the creation, which puts the new form last among its panel's children.
  if (view) SendToBack(view->Transform());
  return view;
}

void UIController::PlaySound(const Platform::Ref<Platform::AudioClip>& clip) {
  // Borrows the close sound's source. PlayOneShot leaves the source's own clip in place, so
  // PlayCloseSound still plays its usual sound.
  if (const auto& source = informer_->CloseSound()) source->PlayOneShot(clip);
}

void UIController::PlayCloseSound() {
  if (const auto& source = informer_->CloseSound()) source->Play();
}

void UIController::PlayContentSelectSound() {
  if (const auto& source = informer_->ContentSelectSound()) source->Play();
}

void UIController::SetAudioListenerTarget(const Platform::Ref<Platform::Transform>& target) {
  if (const auto& follower = informer_->AudioListenerFollower()) follower->SetTarget(target);
}

Platform::Ref<Platform::Transform> UIController::AudioListenerTransform() const {
  const auto& follower = informer_->AudioListenerFollower();
  return follower ? follower->Transform() : Platform::Ref<Platform::Transform>();
}

void UIController::FadeInAllWithCircleEffect(const Platform::Ref<Platform::Camera>& worldCamera,
                                             const Platform::Bounds& worldBounds,
                                             Base::Action<> callback) {
  const Platform::Ref<Platform::Camera> ui = UICamera();
  const Platform::Ref<Platform::MeshFilter> mesh = informer_->CircleEffectMeshFilter();
  if (!worldCamera || !ui || !mesh) {
    // Without the cameras there is no circle to place: the screen is covered the plain way.
    Quarn::LogUtil::LogError("The circle fade has no camera or effect mesh; the screen fades");
    FadeInAll(std::move(callback));
    return;
  }
  Platform::Vector3 viewport = worldCamera->WorldToViewportPoint(worldBounds.Center());
  Platform::Vector3 centre = ui->ViewportToWorldPoint(viewport);
  // The projected point's depth comes from the world camera, so it is replaced by the mesh's own
  // depth and the circle stays in its plane.
  centre.z = mesh->Transform()->Position().z;
  Platform::Vector3 size =
      worldBounds.Size() * (worldCamera->OrthographicSize() / ui->OrthographicSize());
  size.z = 0;
  FadeInAllWithCircleEffect(Platform::Bounds(centre, size), std::move(callback));
}

void UIController::FadeInAllWithCircleEffect(const Platform::Bounds& bounds,
                                             Base::Action<> callback) {
  const auto& image = informer_->FadeoutImage();
  // The image blocks touches from the first frame although it is still fully transparent; until
  // the end the circle mesh is what the user sees.
  image->SetRaycastTarget(true);
  SetFadeAlpha(0.0f);
  const Platform::Ref<Platform::MeshFilter> mesh = informer_->CircleEffectMeshFilter();
  mesh->GameObject()->SetActive(true);
  // Shared with the tween callbacks below, which keep the effect alive after this method returns.
  auto effect = std::make_shared<CircleCameraEffectController>(mesh, UICamera());
  auto drawScaled = [effect, bounds](float scale) {
    Platform::Bounds scaled = bounds;
    scaled.SetExtents(bounds.Extents() * scale);
    effect->Draw(scaled);
  };
  drawScaled(10.0f);
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  float start = 10.0f;
  for (const UIZoomStep& step : zoomSteps_) {
    sequence.Append(
        Platform::Tweens::To(drawScaled, start * 0.25f, step.Scale * 0.25f, step.Duration));
    // The next step starts from the scale this one ended on, so the circle does not jump between
    // steps.
    start = step.Scale;
  }
  sequence.AppendCallback([this, effect, callback = std::move(callback)] {
    // The image turns opaque before the circle is hidden, so the view beneath does not show
    // through in between. With no zoom steps the sequence holds just this callback.
    SetFadeAlpha(1.0f);
    effect->Hide();
    if (callback) callback();
  });
}

void UIController::EnableBackgroundSound(float volume) {
  const auto& source = informer_->BackgroundSound();
  if (!source) return;
  // An active tween means the sound is still playing, perhaps on its way out, so it needs no
  // restart, just a new volume target.
  if (_backgroundSoundTweener && _backgroundSoundTweener.IsActive()) {
    _backgroundSoundTweener.Kill();
    _backgroundSoundTweener = nullptr;
  } else if (!source->IsPlaying()) {
    // Resumes as if the clip had gone on looping in silence. Stopped at 50 s of a 60 s clip and
    // started again 25 s later, it continues at 75 mod 60 = 15 s. A stop time of 0 means no
    // fade-out has finished yet, and the clip plays from where the source stands.
    if (_soundStopTime > 0.0f && source->Clip() && source->Clip()->Length() > 0.0f) {
      const float resumed =
          std::fmod(_backgroundSoundTime + (Platform::Time::Time() - _soundStopTime),
                    source->Clip()->Length());
      source->SetTime(resumed);
    }
    source->Play();
  }
  // A volume already within 0.001 of the target needs no tween.
  if (std::abs(source->Volume() - volume) > 0.001f) {
    _backgroundSoundTweener = Platform::Tweens::To([source] { return source->Volume(); },
                                                   [source](float v) { source->SetVolume(v); },
                                                   volume, kVolumeTweenSeconds)
                                  .OnComplete([this] { _backgroundSoundTweener = nullptr; });
  }
}

void UIController::DisableBackgroundSound() {
  const auto& source = informer_->BackgroundSound();
  if (!source) return;
  // A fade-in still running would pull the volume the other way, so it is killed first.
  Quarn::Engine::TweenUtil::KillAndClear(_backgroundSoundTweener);
  // Already silent, so there is nothing to fade.
  if (source->Volume() == 0.0f) {
    source->Stop();
    return;
  }
  _backgroundSoundTweener =
      Platform::Tweens::To([source] { return source->Volume(); },
                           [source](float v) { source->SetVolume(v); }, 0.0f, kVolumeTweenSeconds)
          .OnComplete([this, source] {
            _backgroundSoundTweener = nullptr;
            // The position is read before Stop, which rewinds the source. The volume is left at 0,
            // so the next EnableBackgroundSound fades up from silence.
            _backgroundSoundTime = source->Time();
            _soundStopTime = Platform::Time::Time();
            source->Stop();
          });
}

}  // namespace Velmoor::App
