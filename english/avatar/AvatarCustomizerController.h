#pragma once
// Puts items on one live avatar and takes them off again. Each item's changers run in order and
// leave change records (oldest first); taking a part kind's item off reverts its records newest
// first. Saving goes through the CustomizationModel of the "WQK" layer (or the one given).
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Disposable.h"
#include "base/Sequence.h"
#include "english/avatar/AvatarDescription.h"
#include "english/avatar/CustomizationModel.h"
#include "platform/engine/Object.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Wordvale {

class AvatarCustomPartMeshBehaviour;
class AvatarCustomPartSlotBehaviour;
class AvatarHierarchy;

class AvatarCustomizerController final : public Base::IDisposable {
 public:
  // `model` none: the "WQK" layer's, looked up when first needed.
  explicit AvatarCustomizerController(std::shared_ptr<CustomizationModel> model = nullptr);
  ~AvatarCustomizerController() override;

  // Keeps the object and its hierarchy, and collects the active mesh and slot markers on it and
  // below it.
  void SetAvatar(Platform::Ref<Platform::GameObject> avatar);
  const Platform::Ref<AvatarHierarchy>& Hierarchy() const noexcept { return hierarchy_; }
  const Platform::Ref<Platform::GameObject>& Avatar() const noexcept { return avatar_; }

  Platform::Ref<AvatarCustomPartMeshBehaviour> GetCustomMeshPart(AvatarPart part) const;
  Platform::Ref<AvatarCustomPartSlotBehaviour> GetCustomSlotPart(const std::string& name) const;
  // The applied records of that part kind, read lazily over the live list.
  Base::Sequence<std::shared_ptr<IAvatarPartChangeInfo>> GetCustomPartChangeInfos(AvatarPart part);

  void ApplyCustomization(const Platform::Ref<AvatarPartDescription>& description, bool save);
  void ClearCustomization(AvatarPart part, bool save);
  // The child's worn items.
  void LoadPlayerCustomizations();
  // Each (part-kind name, item name) pair: the hierarchy's matching item descriptions applied
  // without saving. None does nothing.
  void LoadCustomizationSet(const AssignedPartsMap* map);

  void Dispose() override {}

 private:
  std::shared_ptr<CustomizationModel> Model();

  std::shared_ptr<CustomizationModel> model_;
  Platform::Ref<Platform::GameObject> avatar_;
  Platform::Ref<AvatarHierarchy> hierarchy_;
  std::vector<Platform::Ref<AvatarCustomPartMeshBehaviour>> meshParts_;
  std::vector<Platform::Ref<AvatarCustomPartSlotBehaviour>> slotParts_;
  std::vector<std::shared_ptr<IAvatarPartChangeInfo>> customizations_;
};

}  // namespace Velmoor::App::Wordvale
