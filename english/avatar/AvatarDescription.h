#pragma once
// The avatar's authored records, read only: the avatar description (its template, the levels
// with their experience thresholds and awards, every item description and the award view's
// border colours), the item descriptions with their changers, and the part kinds and item states
// that storage keys and values are made of.
//
// An item's identity everywhere (stored maps, awards, the customizer) is its PartName: the custom
// name when one is set, else the asset's own name. Part kinds are stored by their enumerator
// names, "Howerboard" spelt as it always was.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/assets/ChildAssetProperty.h"
#include "framework/engine/assets/ParentAsset.h"
#include "framework/engine/assets/ScriptableObjectLocationAware.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class GameObject;
class Sprite;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class AvatarCustomizerController;
class AvatarPartDescription;

// Which slot of the avatar an item occupies.
enum class AvatarPart : std::int32_t {
  None = -1,
  Hat = 0,
  Head = 1,
  Body = 2,
  Items = 3,
  Howerboard = 4,
};

// How far the child has got with one item; an item missing from the stored map is Blocked.
enum class PartState : std::int32_t {
  Blocked = 0,    // not earned
  Award = 1,      // earned, not yet presented
  OpenedNew = 2,  // presented, never worn
  Opened = 3,     // worn at least once
};

// The enumerator's name ("Howerboard"); the number as text for a value that is none.
std::string ToString(AvatarPart part);
std::string ToString(PartState state);
// The part kind of that exact enumerator name; none for another text.
std::optional<AvatarPart> ParseAvatarPart(std::string_view name);

class IAvatarPartChanger;

// What one changer did to a live avatar, kept so that it can be undone.
class IAvatarPartChangeInfo {
 public:
  virtual ~IAvatarPartChangeInfo() = default;
  virtual Platform::Ref<AvatarPartDescription> PartDescription() const = 0;
  virtual Platform::Ref<IAvatarPartChanger> Changer() const = 0;
  // The description's part kind.
  virtual AvatarPart Part() const = 0;
};

// One step of putting an item on: a settings asset, child of the item's description.
class IAvatarPartChanger {
 public:
  virtual ~IAvatarPartChanger() = default;
  // The change made, or none when the avatar offers nothing to change.
  virtual std::shared_ptr<IAvatarPartChangeInfo> Apply(
      AvatarCustomizerController& customizer, const Platform::Ref<AvatarPartDescription>& part) = 0;
  virtual void Revert(const std::shared_ptr<IAvatarPartChangeInfo>& info,
                      AvatarCustomizerController& customizer) = 0;
};

// One item the avatar can wear.
class AvatarPartDescription final : public Quarn::Engine::ScriptableObjectWithChildren {
 public:
  using AvatarPart = Wordvale::AvatarPart;

  AvatarPartDescription() = default;

  // The custom name when set, else the asset's own name.
  std::string PartName() const;
  AvatarPart Part() const noexcept { return _part; }
  const Platform::Ref<Platform::Sprite>& ShopSprite() const noexcept { return _shopSprite; }
  // The changers in order; none when no list is stored.
  std::optional<std::vector<Platform::Ref<IAvatarPartChanger>>> Logic() const {
    return _logic.Items();
  }

  std::string _customName;
  AvatarPart _part = AvatarPart::None;
  Platform::Ref<Platform::Sprite> _shopSprite;
  Quarn::Engine::ChildAssetProperty<IAvatarPartChanger> _logic;
};

// Every item description, in the collector's stored order.
class AvatarPartCategory final
    : public Quarn::Engine::AssetsFolderCollector<AvatarPartDescription> {
 public:
  AvatarPartCategory() = default;
};

struct AvatarLevel {
  std::int32_t Level = 0;
  // A threshold; the player progress says which entry it reads for which level.
  std::int64_t Experience = 0;
  // Items earned on reaching the level.
  std::vector<Platform::Ref<AvatarPartDescription>> Awards;
};

struct AvatarPartColors {
  AvatarPart Part = AvatarPart::None;
  Platform::Color BorderColor;
};

class AvatarDescription final : public Platform::ScriptableObject {
 public:
  AvatarDescription() = default;

  // The Level of the last entry; 0 for an empty list (the content must give one).
  std::int32_t MaxLevel() const;

  Quarn::Engine::AssetReference<Platform::GameObject> AvatarGameObject;
  std::vector<App::Wordvale::AvatarLevel> AvatarLevels;
  Platform::Ref<AvatarPartCategory> PartsCustomizations;
  std::vector<App::Wordvale::AvatarPartColors> PartColors;
};

}  // namespace Velmoor::App::Wordvale
