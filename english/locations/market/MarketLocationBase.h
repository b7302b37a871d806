#pragma once
// What the take, terminal and eat locations share: the English game's services (looked up
// softly: a location plays on without a voice or statistics), the level root that slides in and
// out, the offline test and the robot voice's clip of a word.

#include <memory>
#include <string>
#include <vector>

#include "english/locations/market/MarketDescription.h"
#include "framework/core/logging/ILogMessenger.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Wordvale {
class PhraseProvider;
class PlayerModel;
class RecognitionAvailabilityService;
class WQKSoundsService;
class WordStatisticProvider;
class WordDescription;
}  // namespace Velmoor::App::Wordvale

namespace Velmoor::App::Wordvale::Market {

class MarketLocationBase : public IMarketLocationController, public virtual Quarn::ILogMessenger {
 public:
  static constexpr float SlideX = 23;
  static constexpr float SlideDuration = 3;

  explicit MarketLocationBase(std::shared_ptr<MarketLocationArgs> args);
  ~MarketLocationBase() override;

  const std::shared_ptr<MarketLocationArgs>& Args() const noexcept { return args_; }
  const Platform::Ref<Platform::GameObject>& LevelRoot() const noexcept { return levelRoot_; }
  bool Disposed() const noexcept { return disposed_; }

 protected:
  bool OfflineMode() const;
  // Tids in the child's own language (none) or in the robot voice's English.
  std::vector<Platform::Ref<Platform::AudioClip>> Clips(const std::vector<std::string>& tids,
                                                        bool english) const;
  static std::string NameTid(const MarketItem& item);
  // The level root at x = -23, sliding to 0 in 3 s; then `then`.
  Platform::Sequence SlideIn(Base::Action<> then);
  // The level root to x = 23 in 3 s.
  Platform::Sequence SlideOut();
  void DestroyLevelRoot();

  std::shared_ptr<MarketLocationArgs> args_;
  std::shared_ptr<WQKSoundsService> sounds_;
  std::shared_ptr<PhraseProvider> phrases_;
  std::shared_ptr<PlayerModel> playerModel_;
  std::shared_ptr<RecognitionAvailabilityService> recognition_;
  std::shared_ptr<WordStatisticProvider> stats_;
  Platform::Ref<Platform::GameObject> levelRoot_;
  Platform::Sequence moveSequence_;
  bool disposed_ = false;
};

}  // namespace Velmoor::App::Wordvale::Market
