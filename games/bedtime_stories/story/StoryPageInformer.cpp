/*
 * Rebuilds the pictures of a story page and runs the tweens around a fork. SetPage ends the old
 * highlights first, then fills the left and right slots, restarts the particles and sets up the
 * mask. DoGray enlarges one option's picture while it darkens the opposite half, or takes both
 * back. StartForkChooseAnimation drops those highlights and slides the mask, and
 * StopForkChooseAnimation cuts the slide short and tells how long it ran. The fades and the slide
 * are kept as members, so that a later call can end them.
 */
#include "games/bedtime_stories/story/StoryPageInformer.h"

#include <utility>

#include "games/bedtime_stories/story/StoryPageSkinChanger.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::BedtimeStories {

namespace {

constexpr float kHighlightSeconds = 0.5f;
constexpr float kChosenScaleSeconds = 0.3f;
constexpr float kParticlesOffSeconds = 0.1f;

void SetAlpha(const Platform::Ref<Platform::SpriteRenderer>& renderer, float alpha) {
  if (!renderer) return;
  Platform::Color colour = renderer->Color();
  colour.a = alpha;
  renderer->SetColor(colour);
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += part;
  return joined;
}

}  // namespace

void StoryPageInformer::ClearHighlights() {
  for (const Platform::Ref<Platform::SpriteRenderer>& darkner :
       {_leftPageDarkner, _rightPageDarkner}) {
    if (!darkner) continue;
    // The fade is killed first, as it would write its own alpha over the 0 on its next update.
    Platform::Tweens::Kill(darkner);
    SetAlpha(darkner, 0.0f);
  }
  for (const Platform::Ref<Platform::GameObject>& picture : {_leftPage, _rightPage})
    if (picture) Platform::Tweens::Kill(picture->Transform());
}

void StoryPageInformer::SetPage(const Platform::Ref<StoryPageConfigBase>& page,
                                const std::vector<std::string>& forkChooses) {
  ClearHighlights();
  // Without a page the highlights are gone, but the pictures, the mask and _isItFork stay as they
  // were.
  if (!page) return;
  _isItFork = page->IsFork();
  const std::string skinId = Joined(forkChooses);
  Platform::Debug::Log("SKIN_ID: " + skinId);

  BuildPicture(_leftPage, page->Background, {0.0f, 0.0f, 0.5f}, skinId);
  const auto* fork = dynamic_cast<const StoryPageConfigFork*>(page.Get());
  // A plain page passes null here, which still empties the right slot of a previous fork's
  // picture.
  BuildPicture(_rightPage, _isItFork && fork != nullptr ? fork->Foreground : nullptr,
               {0.0f, 0.0f, 0.0f}, skinId);
  RestartParticles();

  if (_mask) {
    if (_defaultMaskPosition == Platform::Vector3{}) _defaultMaskPosition = _mask->LocalPosition();
    _mask->SetLocalPosition(_defaultMaskPosition);
    _mask->GameObject()->SetActive(_isItFork);
  }
}

void StoryPageInformer::BuildPicture(Platform::Ref<Platform::GameObject>& slot,
                                     const Platform::Ref<Platform::GameObject>& from,
                                     const Platform::Vector3& position, const std::string& skinId) {
  if (slot) Platform::Object::Destroy(slot);
  // Emptied before the template is checked, so that without one the slot does not keep the
  // destroyed picture.
  slot = {};
  if (!from) return;
  const Platform::Ref<Platform::Transform> parent = _pagesContainer ? _pagesContainer : Transform();
  Platform::Ref<Platform::GameObject> picture = Platform::Object::Instantiate(from, parent, false);
  picture->Transform()->SetLocalPosition(position);
  picture->Transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (const auto changer = picture->GetComponentInChildren<StoryPageSkinChanger>(true))
    changer->SetSkin(skinId);
  slot = picture;
}

void StoryPageInformer::RestartParticles() {
  for (const Platform::Ref<Platform::ParticleSystem>& particles :
       GameObject()->GetComponentsInChildren<Platform::ParticleSystem>(true)) {
    particles->Stop(false, Platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    // The call runs 0.1 s later, when the loop's reference is long gone, so it holds a Ref of its
    // own and tests it then.
    Platform::Ref<Platform::ParticleSystem> again = particles;
    Platform::Tweens::DelayedCall(kParticlesOffSeconds, [again] {
      if (again) again->Play(false);
    }).SetTarget(particles);
  }
}

Platform::Tween StoryPageInformer::FadeDarkner(
    const Platform::Ref<Platform::SpriteRenderer>& darkner, float alpha) {
  return Platform::Tweens::ToTarget(
      darkner, [darkner] { return darkner->Color().a; },
      [darkner](float a) { SetAlpha(darkner, a); }, alpha, kHighlightSeconds);
}

// The picture and the darkener are on opposite sides: DoGray(true, true) grows the right picture
// to _maxScale, 1.2 by default, and fades the left darkener to 0.9, with the fade held in
// _maskLeftTweener. With fadeIn false they go back to 1 and 0.
void StoryPageInformer::DoGray(bool isRight, bool fadeIn, Base::Action<> onComplete) {
  Platform::Tween& fade = isRight ? _maskLeftTweener : _maskRightTweener;
  // A superseded fade jumps to its end; its callback belongs to the step that was left.
  if (fade.IsActive()) fade.Complete(false);
  if (const Platform::Ref<Platform::GameObject>& picture = isRight ? _rightPage : _leftPage)
    Platform::Tweens::Scale(picture->Transform(), fadeIn ? _maxScale : 1.0f, kHighlightSeconds);
  const Platform::Ref<Platform::SpriteRenderer>& darkner =
      isRight ? _leftPageDarkner : _rightPageDarkner;
  // With no darkener there is no fade to wait for, so the callback runs at once and the caller's
  // sequence goes on.
  if (!darkner) {
    fade = nullptr;
    if (onComplete) onComplete();
    return;
  }
  fade = FadeDarkner(darkner, fadeIn ? _maxDarknerAlpha : 0.0f);
  if (onComplete) fade.OnComplete(std::move(onComplete));
}

void StoryPageInformer::StartForkChooseAnimation(bool isRight, float time, Base::Action<> onEnd) {
  ClearHighlights();
  if (const Platform::Ref<Platform::GameObject>& chosen = isRight ? _rightPage : _leftPage)
    Platform::Tweens::Scale(chosen->Transform(), 1.0f, kChosenScaleSeconds);
  _forkChooseTweener.Kill();
  // A timer of the same length stands in for the slide, so onEnd still comes after `time` and
  // IsChoosing holds meanwhile.
  if (!_mask) {
    _forkChooseTweener = Platform::Tweens::DelayedCall(time, std::move(onEnd), false)
                             .SetTarget(Platform::Ref<Platform::Object>(this));
    return;
  }
  _forkChooseTweener =
      Platform::Tweens::LocalMoveX(_mask, isRight ? -_maskDeltaPosition : _maskDeltaPosition, time);
  if (onEnd) _forkChooseTweener.OnComplete(std::move(onEnd));
}

float StoryPageInformer::StopForkChooseAnimation() {
  // Read before the kill, after which the tween no longer counts as active. With no slide running
  // the result is 0.
  const float elapsed = _forkChooseTweener.IsActive() ? _forkChooseTweener.Elapsed() : 0.0f;
  _forkChooseTweener.Kill();
  _forkChooseTweener = nullptr;
  return elapsed;
}

}  // namespace Velmoor::App::BedtimeStories
