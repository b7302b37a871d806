/*
 * Decides from its arguments alone and keeps no state between calls. EmotionsController asks for
 * the level and the known words while building, for the next step after each choose stage, and for
 * the avatar's reaction at the end. Only the two ordering methods draw random numbers; the other
 * answers depend on the input alone.
 */
#include "english/locations/emotions/EmotionsRules.h"

#include <algorithm>
#include <utility>

#include "english/learning/WordStatisticProvider.h"
#include "platform/engine/Random.h"

namespace Velmoor::App::Wordvale::Emotions {

namespace {

bool Contains(const std::vector<EmotionItem>& items, const EmotionItem& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// One random key per item, drawn in list order, then a stable sort on (group, key).
template <class Group>
std::vector<EmotionItem> OrderByRandomKey(const std::vector<EmotionItem>& items, Group group) {
  struct Keyed {
    int group;
    float key;
    EmotionItem item;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(items.size());
  for (const auto& item : items) keyed.push_back({group(item), Platform::Random::Value(), item});
  // The group decides first and the key only within a group. Keys 0.7, 0.2 and 0.5 in one group
  // give the order second, third, first.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.group != b.group ? a.group < b.group : a.key < b.key;
  });
  std::vector<EmotionItem> ordered;
  ordered.reserve(keyed.size());
  for (auto& k : keyed) ordered.push_back(std::move(k.item));
  return ordered;
}

}  // namespace

Platform::Ref<EmotionsLevelDescription> EmotionsRules::ChooseLevel(
    const std::vector<Platform::Ref<EmotionsLevelDescription>>& levels, std::int32_t startCounter) {
  Platform::Ref<EmotionsLevelDescription> last;
  for (const auto& level : levels) {
    if (!level) continue;
    // With bounds 3 and 6, a counter of 2 gives the first level, 3 already gives the second, and 6
    // or more falls through to the last live one.
    if (level->MaxStartCounter > startCounter) return level;
    last = level;
  }
  return last;
}

bool EmotionsRules::IsKnown(WordStatisticProvider& stats, const EmotionItem& item) {
  // An item without a word counts as unknown, so it cannot help to open the say stages.
  if (!item || !item->Word) return false;
  // Strictly more than the limit of 2: two correct answers are not enough, three are.
  return stats.GetParameter(item->Word->FirstNameTid(),
                            WordStatisticParameterName::TotalCorrectAnswers) >
         KnownWordCorrectAnswers;
}

bool EmotionsRules::AllWordsKnownAtStart(WordStatisticProvider& stats,
                                         const std::vector<EmotionItem>& items) {
  const auto known = std::count_if(items.begin(), items.end(), [&stats](const EmotionItem& item) {
    return IsKnown(stats, item);
  });
  // Compares with three, not with the size of the list: two items that are both known give false,
  // and so do four known ones.
  return known == StagesPerSeries;
}

AfterChooseStage EmotionsRules::AfterChoose(std::size_t completedCount, std::int32_t mistakes,
                                            bool allWordsKnownAtStart, bool offlineMode) {
  // Tested before the mistakes, so a wrong tap does not cut a series short.
  if (completedCount < static_cast<std::size_t>(StagesPerSeries))
    return AfterChooseStage::NextChooseStage;
  if (mistakes > 0 || !allWordsKnownAtStart || offlineMode) return AfterChooseStage::CompleteGame;
  return AfterChooseStage::BeginSayStages;
}

std::vector<EmotionItem> EmotionsRules::OrderForChooseStage(
    const std::vector<EmotionItem>& items, const std::vector<EmotionItem>& completed) {
  // Contains yields false or true, which become groups 0 and 1. With A completed out of A, B and
  // C, the first place goes to B or C; once all are completed, the random key alone decides.
  return OrderByRandomKey(
      items, [&completed](const EmotionItem& item) { return Contains(completed, item); });
}

std::vector<EmotionItem> EmotionsRules::Shuffle(const std::vector<EmotionItem>& items) {
  // One common group leaves the whole order to the random keys.
  return OrderByRandomKey(items, [](const EmotionItem&) { return 0; });
}

AnswerAnimationVariant EmotionsRules::AnswerVariantFor(MiniGameResultStatus status) {
  // A status not named here is shown like NotBad.
  switch (status) {
    case MiniGameResultStatus::Excellent:
      return AnswerAnimationVariant::RightAnswer1;
    case MiniGameResultStatus::Good:
      return AnswerAnimationVariant::NeutralAnswer;
    case MiniGameResultStatus::NotBad:
    default:
      return AnswerAnimationVariant::WrongAnswer;
  }
}

}  // namespace Velmoor::App::Wordvale::Emotions
