#pragma once
// What the bathroom's care activities share of the bathroom location: the scene hierarchy whose
// Enabled flag says the activity is the one in play, the bathroom's description and the
// contract of a care activity, through which the hint controller asks for a hint.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "english/content/GeneralDescription.h"
#include "english/conversations/Conditions.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Wordvale {

class BathroomActivityHierarchy : public Platform::MonoBehaviour {
 public:
  bool Enabled() const noexcept { return enabled_; }
  // Raises EnabledChanged when the flag changes.
  void SetEnabled(bool enabled);
  Base::Event<bool>& EnabledChanged() { return enabledChanged_; }

 private:
  bool enabled_ = false;
  Base::Event<bool> enabledChanged_;
};

class BathroomLevelItemDescription final : public LevelItemWithWord {
 public:
  BathroomLevelItemDescription() = default;
  Quarn::Engine::AssetReference<Platform::GameObject> Prefab;
  std::string TakeTid;
  std::string UseTid;
};

class BathroomActivityDescription final : public Platform::ScriptableObject {
 public:
  BathroomActivityDescription() = default;
  std::vector<Platform::Ref<BathroomLevelItemDescription>> Items;
  Quarn::Engine::AssetReference<Platform::GameObject> ActivityPrefab;
};

class BathroomLevelDescription final : public BaseWithConditionDescription {
 public:
  BathroomLevelDescription() = default;
  bool ForceEnabledInEditor = false;
  std::vector<Platform::Ref<BathroomLevelItemDescription>> StubItems;
  std::vector<Platform::Ref<BathroomActivityDescription>> Activities;
};

class BathroomDescription final : public MiniGameDescription {
 public:
  BathroomDescription() = default;
  Quarn::Engine::AssetReference<Platform::GameObject> Location;
  Quarn::Engine::AssetReference<Platform::GameObject> BathroomWindow;
  Quarn::Engine::AssetReference<Platform::GameObject> EmotionDirty;
  float TowelDryPercentage = 0.8f;
  float FoamCompletePercentage = 0.8f;
  float ToothCleanPercentage = 0.8f;
  float HintNotActiveDelaySec = 5.0f;
  float HintAfterTakeDelaySec = 2.0f;
  std::string TidSayBathroomGoodJob;
  Platform::Ref<ConversationDescription> ConveyorIntroConversation;
  Platform::Ref<ConversationDescription> ConveyorHintConversation;
  Platform::Ref<ConversationDescription> ConveyorWrongItemConversation;
  Platform::Ref<ConversationDescription> ConveyorCompletedConversation;
  Platform::Ref<ConversationDescription> NewItemConversation;
  Platform::Ref<ConversationDescription> NewItemConversationOffline;
  Platform::Ref<ConversationDescription> NotFamiliarItemConversation;
  Platform::Ref<ConversationDescription> WhatIsItConversation;
  Platform::Ref<ConversationDescription> NotNewItemConversationOffline;
  std::int64_t Experience = 5;
  std::vector<Platform::Ref<BathroomLevelDescription>> Levels;
  float ItemsOnConveyorSpeed = 1.0f;
};

class IBathroomActivityController {
 public:
  virtual ~IBathroomActivityController() = default;
  virtual Base::Event<>& Completed() = 0;
  virtual bool IsCompleted() const = 0;
  // False when the activity has no hint to give now.
  virtual bool PlayHint() = 0;
  virtual bool HasHint() const = 0;
  virtual void Dispose() = 0;
};

class BathroomHintController;

}  // namespace Velmoor::App::Wordvale
