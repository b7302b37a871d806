#pragma once
// A learning-plan level of the alphabet game: the letter at _letterIndex of the content
// language's letter bundles ("…-loc-<language>" without "content", in catalogue order), played
// for its tracing step or, with _isObject, for one of its objects. Every alphabet descriptor
// shares the letter bundle list with its language (rebuilt when the language changes) and the
// last object offered, so that a letter never offers the same object twice in a row while it has
// another. A letter index outside the list, or a language without letter bundles, never gets
// ready. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/alphabet/AlphabetGameContent.h"
#include "games/alphabet/AlphabetGameState.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"
#include "shell/learningplan/LearningPlanLevelDescriptorBase.h"

namespace Velmoor::App::Alphabet {

class AlphabetLearningPlanLevelDescriptor final
    : public LearningPlan::LearningPlanLevelDescriptorForContentWithBundlesBase<AlphabetGameContent,
                                                                                AlphabetGameState> {
 public:
  using EntryPtr = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry::Ptr;

  struct LanguageSetting {
    std::string _language;
    std::string _letterName;
    std::string _object;
  };

  AlphabetLearningPlanLevelDescriptor() = default;

  Skills::Skill Icon() const override { return Skills::Skill::Reading; }
  // "Alphabet " + the first language setting's letter.
  std::string Name() const override;
  bool LoadBundlesForLevel() override;
  std::shared_ptr<AppStateBase> StartLevel(Base::Action<> onCompleted,
                                           std::shared_ptr<AppStateBase> existingState) override;

  // The object to offer from `level` (its AnalyticName), never the one offered last for this
  // letter while there is another; none for a level without objects. Remembers the choice.
  std::optional<std::string> PickObject(const AlphabetLevel& level);
  const EntryPtr& LevelBundle() const noexcept { return _levelBundle; }
  const Platform::Ref<AlphabetLevel>& LoadedLevel() const noexcept { return _level; }

  // The shared state of all alphabet descriptors (tests reset it).
  static void ResetShared();
  static const std::vector<EntryPtr>* LetterBundles() {
    return _levelForLanguage ? &*_levelForLanguage : nullptr;
  }

  // The document's fields.
  std::int32_t _letterIndex = 0;
  bool _isObject = false;
  std::vector<LanguageSetting> _languageSettings;

 private:
  // The letter bundle's level asset, loaded and handed to the content; none when missing.
  Platform::Ref<AlphabetLevel> LoadLevel();

  Platform::Ref<AlphabetLevel> _level;
  EntryPtr _levelBundle;
  // The language _levelBundle was picked for.
  std::string _levelBundleLanguage;

  static inline std::string _lastLanguage;
  static inline std::optional<std::vector<EntryPtr>> _levelForLanguage;
  static inline std::optional<std::pair<std::int32_t, std::string>> _previousLevel;
};

}  // namespace Velmoor::App::Alphabet
