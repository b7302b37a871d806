/*
 * Presents the outcome of a level and then hands control on. The controller's Init passes the star
 * count to the informer, which sets the win or lose objects, mascot, sound and message in one pass
 * and schedules everything that takes time as tweens: one per star that gets any fill, plus one
 * delayed call. The delayed call and the button handler both end in the controller's CommandNext,
 * where a flag lets just the first of them run NextAction. Each tween handle goes into one list,
 * which OnDestroy empties before the base class tears down.
 */
#include "edition/core/windows/MarwenLevelResultView.h"

#include <utility>

#include "base/Errors.h"
#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::Marwen::Core {

// With 2 stars the win object is on and the lose object off, the mascot loops
// "Stars_two_and_more", the text takes key index 1 and the stars get a fraction of 2/3. Each
// authored reference is tested separately, so a template that leaves one out still shows the rest.
void MarwenLevelResultViewInformer::Init(std::int32_t stars) {
  if (_winObj) _winObj->SetActive(stars > 1);
  if (_loseObj) _loseObj->SetActive(stars < 2);
  if (_mossel && _mossel->AnimationState()) {
    const char* animation = stars == 1 ? "Stars_one" : "Stars_two_and_more";
    try {
      _mossel->AnimationState()->SetAnimation(0, animation, true);
    } catch (const Base::Exception& error) {
      // A mascot without the animation leaves the rest of the view as it is.
      Quarn::LogUtil::LogError(
          Base::Format("The result mascot has no animation {0}: {1}", animation, error.what()));
    }
  }
  if (_audioSource && _winSound) _audioSource->PlayOneShot(_winSound);
  // The lower bound matters for 0: it would pass the size test, and the index -1 would turn into a
  // huge size_t.
  if (_text && stars >= 1 && static_cast<std::size_t>(stars) <= _textsKeys.size())
    _text->SetKey(_textsKeys[static_cast<std::size_t>(stars - 1)]);
  // The division is done in float; in integers 1 / 3 and 2 / 3 would both be 0 and the stars would
  // stay empty.
  ShowStars(static_cast<float>(stars) / 3.0f, TimePerStar);
  const Platform::Ref<MarwenLevelResultViewInformer> self(this);
  // The delay counts from Init, not from the last star: three stars at 0.5 s each are full after
  // 1.5 s, which leaves another 1.5 s of the default 3. A shorter _showDuration can move on while
  // stars are still filling. The handle joins _tweens so that KillTweens can cancel the call.
  _tweens.push_back(Platform::Tweens::DelayedCall(_showDuration, [self] {
    if (!self) return;
    if (const auto controller = self->Controller()) controller->CommandNext();
  }));
}

// Splits the range 0 to 1 into equal shares, one per star, and reports how much of each share the
// fraction covers. For 0.5 and 3 stars the share is about 0.333: star 0 is passed completely and
// gets 1, star 1 starts at 0.333 and gets 0.167 / 0.333 = 0.5, star 2 starts at 0.667 and gets 0.
void MarwenLevelResultViewInformer::GetIndividualStarsPercent(
    float fraction, std::int32_t starCount, const Base::Action<std::int32_t, float>& callback) {
  // A count of 0 must stop here, before the division by starCount.
  if (starCount <= 0 || !callback) return;
  const float share = 1.0f / static_cast<float>(starCount);
  for (std::int32_t i = 0; i < starCount; ++i) {
    const float start = static_cast<float>(i) * share;
    float value = 0.0f;
    if (fraction <= start)
      value = 0.0f;
    else if (share < fraction - start)
      value = 1.0f;
    else
      value = (fraction - start) / share;
    callback(i, value);
  }
}

// Star i waits timePerStar * i before it fills, so at 0.5 s the stars start at 0, 0.5 and 1 s and
// follow each other without overlap. A partly filled star takes the same time as a full one.
void MarwenLevelResultViewInformer::ShowStars(float fraction, float timePerStar) {
  if (fraction <= 0.0f) {
    for (const auto& star : _stars)
      if (star) star->SetFillAmount(0.0f);
    return;
  }
  GetIndividualStarsPercent(
      fraction, static_cast<std::int32_t>(_stars.size()),
      [this, timePerStar](std::int32_t i, float value) {
        const auto index = static_cast<std::size_t>(i);
        const Platform::Ref<Platform::Image> star = _stars[index];
        if (!star) return;
        // A star without any share is emptied at once and gets neither a tween nor a sound.
        if (value <= 0.0f) {
          star->SetFillAmount(0.0f);
          return;
        }
        // The sound list may be shorter than the star list; a star beyond its end gets an empty
        // reference, and FillStar then plays nothing for it.
        const Platform::Ref<Platform::AudioClip> sound =
            index < _starSounds.size() ? _starSounds[index] : Platform::Ref<Platform::AudioClip>();
        FillStar(star, sound, value, timePerStar, timePerStar * static_cast<float>(i));
      });
}

void MarwenLevelResultViewInformer::FillStar(const Platform::Ref<Platform::Image>& image,
                                             const Platform::Ref<Platform::AudioClip>& sound,
                                             float fill, float time, float delay) {
  if (!image) return;
  // The callbacks capture their own references to the source, sound and image instead of `this`,
  // so they do not read the informer's fields when they run later.
  const Platform::Ref<Platform::AudioSource> source = _audioSource;
  _tweens.push_back(Platform::Tweens::ToTarget(
                        image, [image] { return image->FillAmount(); },
                        [image](float amount) { image->SetFillAmount(amount); }, fill, time)
                        .SetDelay(delay)
                        .OnStart([source, sound] {
                          if (source && sound) source->PlayOneShot(sound);
                        }));
}

void MarwenLevelResultViewInformer::OnNextButtonPressedHandler() {
  if (const auto controller = Controller()) controller->CommandNext();
}

// Nothing takes a handle out of _tweens when its tween ends, so the list can hold finished tweens
// as well as running ones.
void MarwenLevelResultViewInformer::KillTweens() {
  for (const auto& tween : _tweens) Quarn::Engine::TweenUtil::TryKill(tween);
  _tweens.clear();
}

void MarwenLevelResultViewInformer::OnDestroy() {
  KillTweens();
  WindowInformer::OnDestroy();
}

MarwenLevelResultViewController::MarwenLevelResultViewController(
    Platform::Ref<MarwenLevelResultViewInformer> informer)
    : WindowController(std::move(informer)) {}

void MarwenLevelResultViewController::Init(std::int32_t stars) {
  if (informer_) informer_->Init(stars);
}

// Without a NextAction it returns before the flag is set, so a call made after the action has been
// assigned still moves on.
void MarwenLevelResultViewController::CommandNext() {
  if (movedOn_ || !NextAction) return;
  // Set before the action runs, so a call that comes back in while the view is closing returns at
  // the test above.
  movedOn_ = true;
  // The action closes the view, and its owner may let this controller go while it runs.
  const Base::Action<> action = NextAction;
  action();
}

}  // namespace Velmoor::Marwen::Core
