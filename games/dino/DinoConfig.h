#pragma once
// The dinosaur pet game's configuration: one DinoConfig asset ("Dino/DinoConfig.asset" in the
// game's bundle, referenced by the world's controller) with the kinds of dinosaur (each a
// DinoLifeLineConfig with its DinoBodyConfig), the level table, the difficulty sets, the
// voice-over table and the ingredients. All values are authored; the defaults below are the ones
// a record gets when the document leaves a field out.
//
// Lookups past the end of an authored list are softened instead of failing: a kind or a body
// asked for beyond the last entry gives the last one, a growth-plan position below 0 reads
// position 0, and a cycle longer than the plan repeats the whole plan.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "framework/math/RangeFloat.h"
#include "games/dino/DinoConfigEnums.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"

namespace Platform {
class AudioClip;
class Material;
class Sprite;
}  // namespace Platform

namespace Velmoor::App::Dino {

using DinoClipReference = Quarn::Engine::AssetReference<Platform::AudioClip>;

// One entry of the level table: the experience that finishes the level and what it unlocks.
struct DinoPlayerLevel {
  std::int32_t Expirience = 100;
  DinoPlayerLevelAward Award = DinoPlayerLevelAward::None;
};

// One growth stage of a dinosaur: its body and the sounds the body makes.
struct DinoBody {
  Platform::Ref<Platform::AudioClip> BoredSound;
  Platform::Ref<Platform::AudioClip> BodyStepSound;
  Platform::Ref<Platform::AudioClip> DanceSound;
  Platform::Ref<Platform::AudioClip> RoarSound;
  Platform::Ref<Platform::AudioClip> SleepStartSound;
  Platform::Ref<Platform::AudioClip> SleepSound;
  Platform::Ref<Platform::AudioClip> SleepEndSound;
  Platform::Ref<Platform::GameObject> BodyPrefab;
};

// One wish on a dinosaur's growth plan.
struct DinoGrowthPlanItem {
  // Pet seconds after the previous target was completed before this one becomes due.
  float StartAfterSec = 10.0f;
  GrowthTargetType GrowthTarget = GrowthTargetType::ToEat;
  // Experience granted when reached; below 1 grants none.
  std::int32_t Bonuses = 0;
};

struct DinoActivityWeight {
  DinoActivity Activity = DinoActivity::Stay;
  float Weight = 0.0f;

  // The weighted pick: r drawn from 0 to the total; the first entry whose weight is above what
  // is left of r, else the last entry (which also takes r equal to the total). An empty list
  // gives Stay (logged).
  static DinoActivity GetRandom(const std::vector<DinoActivityWeight>& weights);
  // The same pick for a given r (tests and the draw above).
  static DinoActivity Pick(const std::vector<DinoActivityWeight>& weights, float r);
};

class DinoBodyConfig final : public Platform::ScriptableObject {
 public:
  DinoBodyConfig() = default;

  // The dinosaur shown inside its egg.
  Platform::Ref<Platform::GameObject> DinoInEggBodyPrefab;
  // The growth stages from first to last.
  std::vector<DinoBody> Bodies;
  Platform::Ref<Platform::Material> DinoEggMaterial;
};

// One kind of dinosaur. Its asset name is the key a save stores (older saves name these
// "DinoLifeLineConfig" followed by the 1-based hatching number).
class DinoLifeLineConfig final : public Platform::ScriptableObject {
 public:
  DinoLifeLineConfig() = default;

  float Velocity() const noexcept { return _velocity; }
  float AngularVelocity() const noexcept { return _angularVelocityDeg; }
  float BaseMass() const noexcept { return _baseMass; }
  const std::vector<DinoActivityWeight>& ActivityWeights() const noexcept {
    return _activityWeights;
  }
  const std::vector<DinoGrowthPlanItem>& GrowthPlan() const noexcept { return _growthPlan; }
  std::int32_t GrowthPlanCycleLastItemCount() const noexcept {
    return _growthPlanCycleLastItemCount;
  }

  // Read through to the body configuration (none / empty without one).
  Platform::Ref<Platform::GameObject> DinoInEggBodyPrefab() const;
  std::vector<DinoBody> Bodies() const;
  Platform::Ref<Platform::Material> DinoEggMaterial() const;
  // The body of growth stage `stage` (0 = first); a stage past the last gives the last body, a
  // negative one the first; none without bodies.
  const DinoBody* GetBody(std::int32_t stage) const;

  // The plan's item at a position: i below the size S gives item i; i at or past S gives item
  // S + ((i - S) mod N) - N, N being the cycle count clamped to S. A negative position reads 0.
  // None when the plan is empty, or when it has ended (N = 0 and i >= S).
  const DinoGrowthPlanItem* GetGrowthPlanItem(std::int32_t position) const;
  // With a cycle (N > 0) the plan never ends.
  bool IsGrowthPlanEndless() const noexcept;
  // Mass of a body in growth stage `stage`: BaseMass x stage + 50.
  float GetMass(std::int32_t stage) const noexcept {
    return _baseMass * static_cast<float>(stage) + 50.0f;
  }

  // The document's fields.
  float _velocity = 5.0f;
  float _angularVelocityDeg = 720.0f;
  float _baseMass = 1.0f;
  Platform::Ref<DinoBodyConfig> _body;
  std::vector<DinoActivityWeight> _activityWeights;
  std::vector<DinoGrowthPlanItem> _growthPlan;
  std::int32_t _growthPlanCycleLastItemCount = 2;
};

// Difficulty of one age band.
class DinoDifficultySet final : public Platform::ScriptableObject {
 public:
  DinoDifficultySet() = default;

  const Quarn::RangeInt& WaterQuestionSum() const noexcept { return _waterQuestionSum; }

  Quarn::RangeInt _waterQuestionSum{1, 5};
};

// The voice-overs of one language.
struct DinoLocalizationConfigItem {
  // The language's name as the localiser names it ("English").
  std::string Language;
  DinoClipReference TutorialAddCorrectIngredient;
  DinoClipReference TutorialYourPetHungry;
  DinoClipReference TutorialYourPetBored;
  // Spoken numbers from one: entry k says k + 1.
  std::vector<DinoClipReference> Numbers;
  DinoClipReference Plus;
  DinoClipReference Equals;
  DinoClipReference WaterfallIntro;

  // Entry `index` (the number index + 1); none past the list (or below 0).
  const DinoClipReference* GetNumber(std::int32_t index) const;
};

class DinoLocalizationConfig final : public Platform::ScriptableObject {
 public:
  DinoLocalizationConfig() = default;

  const std::vector<DinoLocalizationConfigItem>& Items() const noexcept { return _items; }
  // The first item of that language, else the first "English" one; none when neither exists.
  const DinoLocalizationConfigItem* Find(const std::string& language) const;

  std::vector<DinoLocalizationConfigItem> _items;
};

struct Ingredient2Sprites {
  DinoCookingIngredient Ingredient = DinoCookingIngredient::Apple;
  Platform::Ref<Platform::Sprite> Sprite;
};

class DinoConfig final : public Platform::ScriptableObject {
 public:
  static constexpr const char* AssetPath = "Dino/DinoConfig.asset";

  DinoConfig() = default;

  const std::vector<Ingredient2Sprites>& IngredientBase() const noexcept { return _ingredientBase; }
  const std::vector<Platform::Ref<DinoLifeLineConfig>>& Dinos() const noexcept { return _dinos; }
  const std::vector<Platform::Ref<DinoLifeLineConfig>>& OldDinoList() const noexcept {
    return _oldDinoList;
  }
  const std::vector<DinoPlayerLevel>& PlayerLevels() const noexcept { return _playerLevels; }
  std::int32_t DinoBirthExpirience() const noexcept { return _dinoBirthExpirience; }
  std::int32_t OfflineTimeSlowRatio() const noexcept { return _offlineTimeSlowRatio; }
  const Platform::Ref<DinoLocalizationConfig>& LocalizationConfig() const noexcept {
    return _localizationConfig;
  }
  const std::vector<Platform::Ref<DinoDifficultySet>>& DifficultySets() const noexcept {
    return _difficultySets;
  }
  const Quarn::RangeInt& EggCareCount() const noexcept { return _eggCareCount; }
  const Quarn::RangeInt& EggCareInterval() const noexcept { return _eggCareInterval; }
  std::int32_t ExamplesPerCookingMiniGame() const noexcept { return _examplesPerCookingMiniGame; }

  // Entry `index` of Dinos; an index past the end gives the last entry (logged), a negative one
  // the first; none when Dinos is empty (logged).
  Platform::Ref<DinoLifeLineConfig> GetDinoKind(std::int32_t index) const;
  // The Dinos entry of that asset name, else the OldDinoList entry; none when neither has it.
  Platform::Ref<DinoLifeLineConfig> FindDinoKind(const std::string& name) const;

  // The document's fields.
  std::vector<Ingredient2Sprites> _ingredientBase;
  std::vector<Platform::Ref<DinoLifeLineConfig>> _dinos;
  std::vector<Platform::Ref<DinoLifeLineConfig>> _oldDinoList;
  std::vector<DinoPlayerLevel> _playerLevels;
  std::int32_t _dinoBirthExpirience = 20;
  std::int32_t _offlineTimeSlowRatio = 250;
  Platform::Ref<DinoLocalizationConfig> _localizationConfig;
  std::vector<Platform::Ref<DinoDifficultySet>> _difficultySets;
  Quarn::RangeInt _eggCareCount{1, 1};
  Quarn::RangeInt _eggCareInterval{10, 10};
  std::int32_t _examplesPerCookingMiniGame = 2;
};

}  // namespace Velmoor::App::Dino
