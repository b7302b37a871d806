/*
 * Holds data only; the decisions on it are made elsewhere. EmotionsController resolves the asset
 * references, checks the required parts and passes the levels to EmotionsRules, while the two
 * hierarchy components are looked up on the instantiated location and its item prefab. The fields
 * are also registered by name for reflection, so a field added here needs an entry there to be
 * known by it.
 */
#pragma once
// The emotions game's authored data: the description with its levels, emotions and
// conversations, and the scene components its location and picture buttons carry.

#include <cstdint>
#include <string>
#include <vector>

#include "english/content/GeneralDescription.h"
#include "english/learning/MiniGameResult.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Platform {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace Platform
namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::App::Wordvale {
class ConversationDescription;
}

namespace Velmoor::App::Wordvale::Emotions {

struct AvatarEmotionAnimation {
  std::string Name;
  float Duration = 0;
};

// The seven conversations are all required: CreateGame gives up if one is null. WrongEmotionTids
// is not part of that check.
struct EmotionsConversations {
  Platform::Ref<ConversationDescription> Intro;
  Platform::Ref<ConversationDescription> WhatEmotionPemmoShows;
  Platform::Ref<ConversationDescription> CorrectEmotionChosen;
  Platform::Ref<ConversationDescription> RepeatEmotionConversation;
  Platform::Ref<ConversationDescription> SayEmotionIntroConversation;
  Platform::Ref<ConversationDescription> SayEmotionConversation;
  Platform::Ref<ConversationDescription> FinalConversation;
  std::vector<std::string> WrongEmotionTids;
};

class EmotionsLevelDescription final : public Platform::ScriptableObject {
 public:
  EmotionsLevelDescription() = default;
  // An exclusive bound: a value of 5 covers start counters up to 4.
  std::int32_t MaxStartCounter = 0;
  // Handed to the item selector as the number of emotions wanted for one game.
  std::int32_t ItemsCount = 3;
  // Tiers looked up by mistake count; if none fits, the game ends without experience.
  std::vector<MiniGameResult> Results;
};

class EmotionsLevelItemDescription final : public LevelItemWithWord {
 public:
  EmotionsLevelItemDescription() = default;
  std::vector<std::string> AvatarAnimationNames;
  std::vector<AvatarEmotionAnimation> Animations;
  // Required as soon as the emotion is selected; without it the build stops.
  Platform::Ref<ConversationDescription> ThisIsConversation;
};

class EmotionsDescription final : public MiniGameDescription {
 public:
  EmotionsDescription() = default;
  Quarn::Engine::AssetReference<Platform::GameObject> Window;
  Quarn::Engine::AssetReference<Platform::GameObject> Location;
  // Order matters: the first level whose bound lies above the start counter wins, so bounds need
  // to rise along the list. Null entries here and in Items are skipped.
  std::vector<Platform::Ref<EmotionsLevelDescription>> Levels;
  std::vector<Platform::Ref<EmotionsLevelItemDescription>> Items;
  EmotionsConversations Conversations;
  Quarn::Engine::AssetReference<Platform::GameObject> EmotionQuestion;
};

class EmotionsLocationHierarchy final : public Platform::MonoBehaviour {
 public:
  // At least one entry must be set, or the location is refused.
  std::vector<Platform::Ref<Platform::Transform>> Positions;
  // Must carry an EmotionsLocationItemHierarchy; CreateGame switches this object off once that is
  // checked.
  Platform::Ref<Platform::GameObject> ItemPrefab;
  Platform::Ref<Platform::Animator> Animator;
};

// CreateGame checks that the item prefab has this component, but not that the references in it are
// set.
class EmotionsLocationItemHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::SpriteRenderer> Icon;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> Button;
  Platform::Ref<Platform::SpriteRenderer> HighlightSpriteRenderer;
  Platform::Ref<Platform::SpriteRenderer> RightBack;
  Platform::Ref<Platform::SpriteRenderer> WrongBack;
  Platform::Ref<Platform::AudioSource> AudioSource;
  Platform::Ref<Platform::AudioClip> RightSound;
  Platform::Ref<Platform::AudioClip> WrongSound;
};

}  // namespace Velmoor::App::Wordvale::Emotions
