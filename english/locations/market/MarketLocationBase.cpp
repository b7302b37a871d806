/*
 * Looks up the services that the market's locations share and moves their level root in and out of
 * view. Each lookup can come back empty, so the helpers here test the pointers they use and fall
 * back to a neutral answer. Both slides go through the one moveSequence_, so starting either cuts
 * off the one still running.
 */
#include "english/locations/market/MarketLocationBase.h"

#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/services/PhraseProvider.h"
#include "english/services/WQKSoundsService.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale::Market {

namespace {
template <class T>
std::shared_ptr<T> Optional() {
  // Without a service layer the answer is null, so a location can be built with no layer present.
  const auto layer = WordvaleGameState::Services();
  return layer ? layer->TryGetService<T>() : nullptr;
}
}  // namespace

MarketLocationBase::MarketLocationBase(std::shared_ptr<MarketLocationArgs> args)
    : args_(std::move(args)) {
  sounds_ = Optional<WQKSoundsService>();
  phrases_ = Optional<PhraseProvider>();
  playerModel_ = Optional<PlayerModel>();
  recognition_ = Optional<RecognitionAvailabilityService>();
  stats_ = Optional<WordStatisticProvider>();
}

MarketLocationBase::~MarketLocationBase() = default;

// A missing service counts as online: with neither playerModel_ nor recognition_ this is false,
// while a resting player alone, or unavailable recognition alone, makes it true.
bool MarketLocationBase::OfflineMode() const {
  return (playerModel_ && playerModel_->IsResting()) ||
         (recognition_ && !recognition_->Available());
}

std::vector<Platform::Ref<Platform::AudioClip>> MarketLocationBase::Clips(
    const std::vector<std::string>& tids, bool english) const {
  // Keeps one null clip per tid, so a caller that takes front() of a one-tid request still has an
  // element.
  if (!phrases_) return std::vector<Platform::Ref<Platform::AudioClip>>(tids.size());
  return phrases_->CreateSequence(tids, english ? LocalizatorWQK::RoboEnglish() : nullptr);
}

std::string MarketLocationBase::NameTid(const MarketItem& item) {
  return item && item->Word ? item->Word->FirstNameTid() : std::string();
}

Platform::Sequence MarketLocationBase::SlideIn(Base::Action<> then) {
  if (moveSequence_) moveSequence_.Kill();
  moveSequence_ = Platform::Tweens::Sequence();
  if (levelRoot_) {
    auto position = levelRoot_->Transform()->Position();
    position.x = -SlideX;
    levelRoot_->Transform()->SetPosition(position);
    moveSequence_.Append(Platform::Tweens::MoveX(levelRoot_->Transform(), 0, SlideDuration)
                             .SetEase(Platform::Ease::Linear));
  } else {
    // Waits out the same 3 seconds, so that `then` runs at the usual moment even with nothing to
    // move.
    moveSequence_.AppendInterval(SlideDuration);
  }
  moveSequence_.AppendCallback(std::move(then));
  return moveSequence_;
}

Platform::Sequence MarketLocationBase::SlideOut() {
  if (moveSequence_) moveSequence_.Kill();
  moveSequence_ = Platform::Tweens::Sequence();
  if (levelRoot_)
    moveSequence_.Append(Platform::Tweens::MoveX(levelRoot_->Transform(), SlideX, SlideDuration)
                             .SetEase(Platform::Ease::Linear));
  else
    moveSequence_.AppendInterval(SlideDuration);
  return moveSequence_;
}

void MarketLocationBase::DestroyLevelRoot() {
  if (levelRoot_) Platform::Object::Destroy(levelRoot_);
  levelRoot_ = nullptr;
}

}  // namespace Velmoor::App::Wordvale::Market
