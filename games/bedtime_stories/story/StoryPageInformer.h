#pragma once
// The page view of a story: the page's picture cloned from its templates under the pages
// container (on a fork page the left option's and the right option's, split by the mask), the
// darkeners that dim one half while the other option is presented, and the choice animation
// that slides the mask to the chosen side. StoryPageController is the story player's handle on
// it and only forwards.
//
// Every SetPage first clears the highlights. Rebuilding a picture switches the particle systems
// under the view off and each back on 0.1 s later, so that they start over with the new page.
// Main thread only; the tweens target the view's objects, so destroying the view stops them.

#include <string>
#include <vector>

#include "base/Delegate.h"
#include "games/bedtime_stories/story/StoryConfig.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::BedtimeStories {

class StoryPageInformer final : public Platform::MonoBehaviour {
 public:
  StoryPageInformer() = default;

  // Shows the page with the skin of the remembered choices joined ("ab").
  void SetPage(const Platform::Ref<StoryPageConfigBase>& page,
               const std::vector<std::string>& forkChooses);
  // Highlights the right (isRight) or the left option, or returns it to normal (fadeIn false);
  // onComplete runs when the other half's darkener has faded.
  void DoGray(bool isRight, bool fadeIn, Base::Action<> onComplete);
  // The highlights cleared, the chosen picture back to size, the mask sliding to the chosen
  // side over `time` seconds; onEnd at its end.
  void StartForkChooseAnimation(bool isRight, float time, Base::Action<> onEnd);
  // The seconds the mask has moved; the move is killed.
  float StopForkChooseAnimation();

  const Platform::Ref<Platform::GameObject>& LeftPage() const noexcept { return _leftPage; }
  const Platform::Ref<Platform::GameObject>& RightPage() const noexcept { return _rightPage; }
  bool IsItFork() const noexcept { return _isItFork; }
  bool IsChoosing() const { return _forkChooseTweener.IsActive(); }

  // The document's fields.
  Platform::Ref<Platform::Transform> _pagesContainer;
  Platform::Ref<Platform::Transform> _mask;
  Platform::Ref<Platform::SpriteRenderer> _leftPageDarkner;
  Platform::Ref<Platform::SpriteRenderer> _rightPageDarkner;
  float _maskDeltaPosition = 15.0f;
  float _maxScale = 1.2f;
  float _maxDarknerAlpha = 0.9f;

 private:
  void ClearHighlights();
  // The old picture in `slot` destroyed, the template's copy put there (none without one).
  void BuildPicture(Platform::Ref<Platform::GameObject>& slot,
                    const Platform::Ref<Platform::GameObject>& from,
                    const Platform::Vector3& position, const std::string& skinId);
  void RestartParticles();
  Platform::Tween FadeDarkner(const Platform::Ref<Platform::SpriteRenderer>& darkner, float alpha);

  Platform::Ref<Platform::GameObject> _leftPage;
  Platform::Ref<Platform::GameObject> _rightPage;
  Platform::Vector3 _defaultMaskPosition{};
  bool _isItFork = false;
  // The fades of the left and the right darkener.
  Platform::Tween _maskLeftTweener;
  Platform::Tween _maskRightTweener;
  Platform::Tween _forkChooseTweener;
};

class StoryPageController {
 public:
  explicit StoryPageController(Platform::Ref<StoryPageInformer> informer)
      : informer_(std::move(informer)) {}

  const Platform::Ref<StoryPageInformer>& Informer() const noexcept { return informer_; }

  void SetPage(const Platform::Ref<StoryPageConfigBase>& page,
               const std::vector<std::string>& forkChooses) {
    if (informer_) informer_->SetPage(page, forkChooses);
  }
  void DoGrayLeftSide(bool fadeIn, Base::Action<> onComplete) {
    if (informer_) informer_->DoGray(false, fadeIn, std::move(onComplete));
  }
  void DoGrayRightSide(bool fadeIn, Base::Action<> onComplete) {
    if (informer_) informer_->DoGray(true, fadeIn, std::move(onComplete));
  }
  void StartForkChooseAnimation(bool isRight, float time, Base::Action<> onEnd) {
    if (informer_) informer_->StartForkChooseAnimation(isRight, time, std::move(onEnd));
  }
  float StopForkChooseAnimation() {
    return informer_ ? informer_->StopForkChooseAnimation() : 0.0f;
  }

 private:
  Platform::Ref<StoryPageInformer> informer_;
};

}  // namespace Velmoor::App::BedtimeStories
