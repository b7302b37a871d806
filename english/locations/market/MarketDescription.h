/*
 * Plain data runs from the authored assets to the locations, and events run back. The description
 * holds what the whole game shares (spoken lines, materials, the item pool), while each level adds
 * its background, cart, result tiers and ordered list of stops. What a stop needs is packed into
 * one MarketLocationArgs, which the location keeps for its whole life. The location then reports
 * only through the three events of IMarketLocationController, so it needs no reference back to the
 * market.
 */
#pragma once
// The market's authored data (description, levels, locations, items, tids, materials), the scene
// components its templates carry, the arguments the market hands each location and the contract
// every location of the market keeps.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "english/content/GeneralDescription.h"
#include "english/learning/MiniGameResult.h"
#include "english/learning/MiniGameWindowHierarchy.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class AudioSource;
class Collider2D;
class GameObject;
class Material;
class RichTextLabel;
class Rigidbody2D;
class Transform;
}  // namespace Platform
namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::App::Wordvale {
class AvatarController;
class ConversationDescription;
class MarketItemController;
class Trigger2DProxyComponent;
class UfoController;
}  // namespace Velmoor::App::Wordvale

namespace Velmoor::App::Wordvale::Market {

// The first two have no default and stay empty until authored; the other four fall back to the
// keys given here.
struct MarketTids {
  std::string TidIntroTakeLocation;
  std::string TidWeNeed;
  std::string TidAfterPlaceInTakeLocation = "Say_General_Answer_Great";
  std::string TidLetsEat = "Say_Market_LetsEat";
  std::string TidGoToTerminalLocation = "Say_Market_Cashbox";
  std::string TidWrongItemPlaceInCart = "Say_General_ResultsBad";
};

// Either may be left unset; MarketItemController then leaves the material of that renderer as it
// is.
struct MarketMaterials {
  Platform::Ref<Platform::Material> MarketItemMaterial;
  Platform::Ref<Platform::Material> MarketItemGlowMaterial;
};

enum class MarketGameMode : std::int32_t { TakeWhatISay = 0, SayWhatIMark = 1 };

// Left at its defaults, an entry is a TakeWhatISay stop with three goal items and no shelving, and
// a take stop without shelving ends the game back at the hub.
struct MarketLevelLocation {
  MarketGameMode GameMode = MarketGameMode::TakeWhatISay;
  std::int32_t GoalItemsCount = 3;
  Quarn::Engine::AssetReference<Platform::GameObject> ShopShelvingPrefab;
};

class MarketLevelDescription final : public Platform::ScriptableObject {
 public:
  MarketLevelDescription() = default;
  std::string Id;
  std::int32_t MaxStartCounter = 0;
  std::vector<MiniGameResult> Results;
  Quarn::Engine::AssetReference<Platform::GameObject> Background;
  Quarn::Engine::AssetReference<Platform::GameObject> Cart;
  std::vector<MarketLevelLocation> Locations;
};

class MarketLevelItemDescription final : public LevelItemWithWord {
 public:
  MarketLevelItemDescription() = default;
  Quarn::Engine::AssetReference<Platform::GameObject> Prefab;
  bool HasBackground = false;
};

using MarketItem = Platform::Ref<MarketLevelItemDescription>;

class MarketDescription final : public MiniGameDescription {
 public:
  MarketDescription() = default;
  Quarn::Engine::AssetReference<Platform::GameObject> MarketWindow;
  Quarn::Engine::AssetReference<Platform::GameObject> MarketTerminal;
  std::vector<MarketItem> Items;
  // A list despite the singular name; one entry is played per game.
  std::vector<Platform::Ref<MarketLevelDescription>> Level;
  MarketTids Tids;
  // The Market:: qualifier is needed because the member takes the type's own name, and the bare
  // name would change its meaning inside the class.
  Market::MarketMaterials MarketMaterials;
  float HintNotActiveDelaySec = 5;
  std::int32_t UseNativeIntroLaunchCount = 5;
  // Counted from the end of one spoken request to the start of the next, so the length of the clip
  // comes on top. The eat location uses 10 as well when it has no description.
  float RepeatNativeIntroDelaySec = 10;
  Platform::Ref<ConversationDescription> NewItemConversation;
  Platform::Ref<ConversationDescription> NewItemConversationOffline;
  Platform::Ref<ConversationDescription> NotFamiliarItemConversation;
  Platform::Ref<ConversationDescription> WhatIsItConversation;
};

// ---- scene components -----------------------------------------------------------------------

class MarketCartHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::Collider2D> TriggerCollider2D;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> PointerEventProxy;
  Platform::Ref<Platform::AudioSource> MovingAudioSource;
  Platform::Ref<Platform::AudioSource> ItemDropAudioSource;
  Platform::Ref<Platform::Transform> AnimationRoot;
  std::vector<Platform::Ref<Platform::Collider2D>> BorderColliders;
};

// The object of RigidBody is the one that is moved, scaled and switched between layers, and its
// SpriteRenderer is the one that is faded and sorted. The pointer proxy's collider is separate, so
// touches can be turned off while the body still collides.
class MarketItemHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::GameObject> Background;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> PointerEventProxy;
  Platform::Ref<Trigger2DProxyComponent> Trigger2DProxy;
  Platform::Ref<Platform::Rigidbody2D> RigidBody;
};

class MarketShelvingHierarchy final : public Platform::MonoBehaviour {
 public:
  std::vector<Platform::Vector3> Places;
  Platform::Vector3 CartPosition;
  Platform::Ref<Platform::Transform> BackgroundTransform;
};

class MarketTerminalHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::Animator> TerminalAnimator;
  Platform::Ref<Platform::Transform> StartPositionTransform;
  Platform::Ref<Platform::Transform> ActionPositionTransform;
  Platform::Ref<Platform::Transform> FinishPositionTransform;
  Platform::Ref<Platform::GameObject> LoadZoneCollider;
  Platform::Ref<Platform::AudioSource> ConveyorBeltSound;
  Platform::Ref<Platform::AudioSource> PodiumSound;
  Platform::Ref<Platform::AudioSource> ScanRightSound;
  Platform::Ref<Platform::AudioSource> ScanWrongSound;
  Platform::Ref<Platform::AudioSource> ItemOnConveyorBeltSound;
  Platform::Ref<Platform::AudioSource> ItemDeletedSound;
};

// The back button comes from the base, so the English UI manager makes it like any game window.
class MarketWindowHierarchy final : public MiniGameWindowHierarchy {
 public:
  Platform::Ref<Platform::GameObject> WinPanel;
  Platform::Ref<Platform::RichTextLabel> WinMessageText;
};

// ---- what the market hands a location ---------------------------------------------------------

struct MarketLocationArgs {
  MarketLevelLocation LocationDescription;
  Platform::Ref<Platform::GameObject> BackgroundPrefab;
  MarketTids Tids;
  std::vector<MarketItem> Items;
  // A borrowed pointer that may be null, so test it before each call.
  AvatarController* Avatar = nullptr;
  // Asked at the moment of use, which lets the arguments be filled before there is a UFO.
  std::function<UfoController*()> UfoGetter;
  Market::MarketMaterials MarketMaterials;
  Platform::Ref<Market::MarketDescription> MarketDescription;
  std::vector<MarketItem> OtherItems;
  std::vector<MarketItem> StubItems;
  // In the eat location, true means the request is spoken once in the child's own language and not
  // repeated; false means English first, then repeats in the child's language.
  bool UseNativeIntro = false;
};

// Subscribers get references to events that live inside the location, so those references end with
// it.
class IMarketLocationController : public Base::IDisposable {
 public:
  ~IMarketLocationController() override = default;

  Base::Event<>& LocationCompleted() { return locationCompleted_; }
  // Passes the shared pointer, so a subscriber can keep the item after the location is gone.
  Base::Event<const std::shared_ptr<MarketItemController>&>& ItemAddToContainer() {
    return itemAddToContainer_;
  }
  Base::Event<>& Mistaken() { return mistaken_; }

  virtual void StartLocation() = 0;
  virtual void MoveAndDestroy() = 0;
  // The eat location calls StartLocation itself when its slide ends, so use one or the other.
  // Calling both would subscribe to the items twice and count each eaten item double.
  virtual void MoveAndStart() = 0;
  // The eat location ignores the cart and returns a zero vector from GetCartPosition, so that
  // position means nothing there.
  virtual void SetCart(const Platform::Ref<MarketCartHierarchy>& cart) = 0;
  virtual Platform::Vector3 GetCartPosition() const = 0;

 protected:
  Base::Event<> locationCompleted_;
  Base::Event<const std::shared_ptr<MarketItemController>&> itemAddToContainer_;
  Base::Event<> mistaken_;
};

}  // namespace Velmoor::App::Wordvale::Market
