#pragma once
// The emotions game's decisions, apart from its scene so that each reads on its own: which level
// a game plays, which emotions its pictures show, when the say stages come, what follows a choose
// stage, how taps count as mistakes and how the result shows on the avatar.

#include <cstdint>
#include <optional>
#include <vector>

#include "english/avatar/AvatarTypes.h"
#include "english/learning/MiniGameResult.h"
#include "english/locations/emotions/EmotionsDescription.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {
class WordStatisticProvider;
}

namespace Velmoor::App::Wordvale::Emotions {

using EmotionItem = Platform::Ref<EmotionsLevelItemDescription>;

// Three stages a series, three pictures a stage, whatever a level's ItemsCount says.
inline constexpr std::int32_t StagesPerSeries = 3;
inline constexpr std::int32_t PicturesPerStage = 3;
// A word with more correct answers than this is known: no hint, no naming after the pick.
inline constexpr std::int32_t KnownWordCorrectAnswers = 2;

enum class AfterChooseStage { NextChooseStage, CompleteGame, BeginSayStages };

struct EmotionsRules {
  // The first level whose MaxStartCounter is above the start counter, else the last; none for no
  // (live) level.
  static Platform::Ref<EmotionsLevelDescription> ChooseLevel(
      const std::vector<Platform::Ref<EmotionsLevelDescription>>& levels,
      std::int32_t startCounter);

  static bool IsKnown(WordStatisticProvider& stats, const EmotionItem& item);
  // Exactly three of the chosen emotions are known.
  static bool AllWordsKnownAtStart(WordStatisticProvider& stats,
                                   const std::vector<EmotionItem>& items);
  static bool StartsWithSayStage(bool allWordsKnownAtStart, bool offlineMode) {
    return allWordsKnownAtStart && !offlineMode;
  }
  static AfterChooseStage AfterChoose(std::size_t completedCount, std::int32_t mistakes,
                                      bool allWordsKnownAtStart, bool offlineMode);

  // The emotions not yet completed first, ties in random order; the first is the correct one.
  static std::vector<EmotionItem> OrderForChooseStage(const std::vector<EmotionItem>& items,
                                                      const std::vector<EmotionItem>& completed);
  // The same items, each given a fresh random key.
  static std::vector<EmotionItem> Shuffle(const std::vector<EmotionItem>& items);

  static AnswerAnimationVariant AnswerVariantFor(MiniGameResultStatus status);
};

// Mistakes of one choose stage: its first wrong tap counts, later ones do not.
class ChooseStageTaps {
 public:
  // True when this tap adds a mistake.
  bool Wrong() {
    if (mistaken_) return false;
    mistaken_ = true;
    return true;
  }
  bool Mistaken() const noexcept { return mistaken_; }

 private:
  bool mistaken_ = false;
};

}  // namespace Velmoor::App::Wordvale::Emotions
