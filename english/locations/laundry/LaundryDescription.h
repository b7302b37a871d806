/*
 * Three kinds of record meet here: content assets that point to templates by AssetReference,
 * components that name the parts of an instantiated template, and the arguments the stages share.
 * The content side leads from LaundryDescription to its levels and pieces; the scene side leads
 * from LaundryLocationHierarchy to the machine, the powder, the dryer and the rest.
 * LaundryStageArgs joins the two, so a stage reaches authored data and live objects through one
 * pointer. References start unset, and a reader has to allow for that: without a Dryer the last
 * stage has no places and no pins.
 */
#pragma once
// The laundry's authored data (the description with its levels, pieces and phrase ids), the
// scene components its templates carry, and LaundryStageArgs, the record the controller builds
// once and hands from stage to stage. None of them behaves; the defaults are a new asset's.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "english/content/GeneralDescription.h"
#include "english/learning/MiniGameResult.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
// Declared by name because this header just holds references to them. A file that calls their
// members includes the full header itself, as the guess-and-dry stage does for AudioSource and
// GameObject.
class Animator;
class AudioSource;
class Collider2D;
class GameObject;
class Material;
class ParticleSystem;
class Rigidbody2D;
class SortingGroup;
class Sprite;
class SpriteRenderer;
class RichTextUI;
class Transform;
class Button;
}  // namespace Platform
namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::App::Wordvale {
class AvatarController;
class ConversationDescription;
class Trigger2DProxyComponent;
}  // namespace Velmoor::App::Wordvale

namespace Velmoor::App::Wordvale::Laundry {

using PointerProxy = Quarn::Components::Events::PointerEventProxyComponent;

struct LaundrySounds {
  std::string Intro;
  std::string TidLaundryTakeAndPut = "Say_Laundry_TakeAndPut";
  std::string TidSayLaundryLaundryBasket = "Say_Laundry_LaundryBasket";
  std::string TidSayLaundryWashingMachine = "Say_Laundry_WashingMachine";
  std::string TidSayLaundryBasin = "Say_Laundry_Basin";
  std::string TidSayLaundryWashingPowder = "Say_Laundry_WashingPowder";
  std::string TidWeNeed;
  std::string TidAfterPlaceInTakeLocation = "Say_General_Answer_Great";
  std::string TidWrongItemPlaceInCart = "Say_General_ResultsBad";
  // Starts empty, unlike the single ids with defaults above, so picking a praise has to allow for
  // a list with no entries.
  std::vector<std::string> TidGoodResult;
};

class LaundryLevelDescription final : public Platform::ScriptableObject {
 public:
  LaundryLevelDescription() = default;
  std::string Id;
  // An exclusive limit on the start counter. With levels of 3 and 6, counter 2 gets the first,
  // counter 3 already the second, and 6 or more falls through to the last level. The default 0
  // never matches a counter of 0 or above, so such a level is reached just as the last one.
  std::int32_t MaxStartCounter = 0;
  // When set, the word's ColorTid is spoken ahead of its first name; otherwise the name is spoken
  // alone.
  bool ColorQuestionEnabled = true;
  std::vector<MiniGameResult> Results;
  std::int32_t ItemsCount = 3;
  Quarn::Engine::AssetReference<Platform::GameObject> WallHanger;
};

class LaundryLevelItemDescription final : public LevelItemWithWord {
 public:
  LaundryLevelItemDescription() = default;
  Quarn::Engine::AssetReference<Platform::GameObject> Prefab;
};

class LaundryDescription final : public MiniGameDescription {
 public:
  LaundryDescription() = default;
  Quarn::Engine::AssetReference<Platform::GameObject> LaundryWindow;
  Quarn::Engine::AssetReference<Platform::GameObject> Location;
  Quarn::Engine::AssetReference<Platform::GameObject> LaundryDropFx;
  ::Velmoor::App::Wordvale::Laundry::LaundrySounds LaundrySounds;
  float HintDelayTimeout = 10;
  float HintPeriodTimeout = 5;
  float ArrowDelayTime = 5;
  std::int32_t UseNativeIntroLaunchCount = 5;
  float RepeatNativeIntroDelaySec = 10;
  Platform::Ref<ConversationDescription> NewItemConversation;
  Platform::Ref<ConversationDescription> NewItemConversationOffline;
  Platform::Ref<ConversationDescription> NotFamiliarItemConversation;
  // Asked by the guess-and-dry stage for a piece whose word is known well enough. Left unset,
  // pieces are hung without a question, so no mistakes can arise there.
  Platform::Ref<ConversationDescription> WhatIsItConversation;
  Platform::Ref<ConversationDescription> WakeUpWashingMachine;
  // The order matters: the choice takes the first level whose limit is above the start counter, so
  // limits should rise along the list. A level placed after one with a higher limit is skipped
  // unless it is the last.
  std::vector<Platform::Ref<LaundryLevelDescription>> Levels;
  std::vector<Platform::Ref<LaundryLevelItemDescription>> Items;
  Platform::Ref<Platform::Material> ItemGlowMaterial;
};

class LaundryWindowHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::Button> BackButton;
  Platform::Ref<Platform::GameObject> WinPanel;
  Platform::Ref<Platform::RichTextUI> WinMessageText;
};

class LaundryWallHangerHierarchy final : public Platform::MonoBehaviour {
 public:
  std::vector<Platform::Vector3> Places;
  Platform::Ref<Platform::Transform> AvatarAnchorTransform;
};

class LaundryBasketHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::Transform> SpawnPosition;
  Platform::Ref<PointerProxy> PointerEventProxy;
  Platform::Ref<Platform::Collider2D> ActiveZone;
};

class WashingMachineHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Platform::Collider2D> ActiveZone;
  Platform::Ref<PointerProxy> StartButton;
  Platform::Ref<Platform::Transform> DrumTransform;
  Platform::Ref<Platform::Transform> PowderAnchor;
  Platform::Ref<Platform::ParticleSystem> BubblesParticleSystem;
  Platform::Ref<Platform::ParticleSystem> ClickParticleSystem;
  Platform::Ref<Platform::GameObject> HintArrows;
  Platform::Ref<Platform::AudioSource> ClickAudioSource;
  Platform::Ref<Platform::AudioSource> WashingAudioSource;
  Platform::Ref<Platform::AudioSource> CloseAudioSource;
  Platform::Ref<Platform::AudioSource> DropItemAudioSource;
};

class WashingPowderHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<PointerProxy> PointerEventProxy;
  Platform::Ref<Platform::ParticleSystem> PowderParticleSystem;
  Platform::Ref<Platform::SpriteRenderer> BoxSpriteRenderer;
  Platform::Ref<Platform::AudioSource> PowderSound;
};

class LaundryDryerHierarchy final : public Platform::MonoBehaviour {
 public:
  // One is drawn at random for each piece the UFO hangs; with an empty list the piece gets a null
  // sprite.
  std::vector<Platform::Ref<Platform::Sprite>> ClothespinsSprites;
  Platform::Vector3 ShowPlace;
  // Offsets from the dryer's own position, not world points. The stage shuffles their indices once
  // when it is built, so the list must not shrink afterwards. With no places, pieces go to the
  // dryer's position itself.
  std::vector<Platform::Vector3> Places;
  Platform::Ref<Platform::AudioSource> PinAudioSource;
};

class LaundryLocationHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<LaundryWallHangerHierarchy> WallHanger;
  Platform::Ref<LaundryBasketHierarchy> Basket;
  Platform::Ref<WashingMachineHierarchy> Machine;
  // Shares its component type with Basket, so a change to LaundryBasketHierarchy affects both.
  Platform::Ref<LaundryBasketHierarchy> Basin;
  Platform::Ref<WashingPowderHierarchy> WashingPowder;
  Platform::Ref<LaundryDryerHierarchy> Dryer;
  Platform::Ref<Platform::AudioSource> ItemAudioSource;
};

class LaundryItemHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<PointerProxy> PointerEventProxy;
  Platform::Ref<Trigger2DProxyComponent> Trigger2DProxy;
  Platform::Ref<Platform::Rigidbody2D> RigidBody;
  Platform::Ref<Platform::SortingGroup> SortingGroup;
  Platform::Ref<Platform::SpriteRenderer> ItemSprite;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> DirtSprites;
  // The offset within the piece that should land on the drying place; it is subtracted from the
  // target. For a target x of 15.5 and an offset of 0.5, the piece itself is set to x 15.
  Platform::Vector3 DryPosition;
  std::vector<float> ClothesPinPositions;
};

class LaundryItemController;

// One instance is shared by pointer, so what one stage writes the next one sees.
struct LaundryStageArgs {
  // Not owned: the controller holds the avatar by shared pointer and has to keep it alive while a
  // stage can use this. When null, the guess-and-dry stage asks nothing and just hangs the pieces.
  AvatarController* Avatar = nullptr;
  Platform::Ref<LaundryLocationHierarchy> Location;
  // May be empty; the guess-and-dry stage then uses an empty sequence in place of the spoken name.
  std::function<Platform::Sequence(LaundryItemController&)> PlayItemNameFunc;
  bool UseNativeIntro = false;
  Platform::Ref<LaundryLevelDescription> LevelDescription;
  std::vector<Platform::Ref<LaundryLevelItemDescription>> Items;
  std::vector<Platform::Ref<LaundryLevelItemDescription>> OtherItems;
  std::vector<Platform::Ref<LaundryLevelItemDescription>> StubItems;
  Platform::Ref<::Velmoor::App::Wordvale::Laundry::LaundryDescription> LaundryDescription;
  App::Wordvale::Laundry::LaundrySounds LaundryTids;
  Platform::Ref<::Velmoor::App::Wordvale::GeneralDescription> GeneralDescription;
  // The pieces are co-owned here. The last stage walks its collected pieces by index and its
  // callbacks refer to them directly, so none may be removed while it runs.
  std::vector<std::shared_ptr<LaundryItemController>> CollectedItems;
};

}  // namespace Velmoor::App::Wordvale::Laundry
