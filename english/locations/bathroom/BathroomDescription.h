#pragma once
// The bathroom's authored data: the description with its conversations, levels, activities and
// conveyor items. A new asset holds the defaults below; the shipped values are content.
//
// What the content gives the care activities (see the activity headers for their templates):
// every BathroomLevelItemDescription names its Word (the thing's name, said on a tap), a TakeTid
// (asking for the tool) and a UseTid (telling how to use it); the tools' filler hierarchies carry
// their item in ItemDescription.

#include <cstdint>
#include <string>
#include <vector>

#include "english/content/GeneralDescription.h"
#include "english/conversations/Conditions.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/Object.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Wordvale {

class ConversationDescription;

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
  // An editor switch; play never reads it.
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
  float HintNotActiveDelaySec = 5;
  float HintAfterTakeDelaySec = 2;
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
  float ItemsOnConveyorSpeed = 1;
};

}  // namespace Velmoor::App::Wordvale
