/*
 * Dresses a live avatar by running the changers of an item and keeping the records they return in
 * customizations_. SetAvatar comes first, because the changers find their meshes and slots through
 * the markers it collects. ApplyCustomization clears the part kind before it adds records, so one
 * item per kind is worn at a time, and ClearCustomization undoes those records from the newest
 * back. The load methods feed stored pairs through the same path with saving off, while a saving
 * call ends in the model.
 */
#include "english/avatar/AvatarCustomizerController.h"

#include <algorithm>
#include <utility>

#include "english/avatar/AvatarHierarchy.h"
#include "english/state/WordvaleGameState.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Wordvale {

AvatarCustomizerController::AvatarCustomizerController(std::shared_ptr<CustomizationModel> model)
    : model_(std::move(model)) {}

AvatarCustomizerController::~AvatarCustomizerController() = default;

// The markers are collected once per call, so one added below the avatar later is not found until
// the next call. A null avatar empties everything looked up here.
void AvatarCustomizerController::SetAvatar(Platform::Ref<Platform::GameObject> avatar) {
  avatar_ = std::move(avatar);
  hierarchy_ = avatar_ ? avatar_->GetComponent<AvatarHierarchy>() : nullptr;
  meshParts_ = avatar_ ? avatar_->GetComponentsInChildren<AvatarCustomPartMeshBehaviour>()
                       : std::vector<Platform::Ref<AvatarCustomPartMeshBehaviour>>{};
  slotParts_ = avatar_ ? avatar_->GetComponentsInChildren<AvatarCustomPartSlotBehaviour>()
                       : std::vector<Platform::Ref<AvatarCustomPartSlotBehaviour>>{};
}

Platform::Ref<AvatarCustomPartMeshBehaviour> AvatarCustomizerController::GetCustomMeshPart(
    AvatarPart part) const {
  for (const auto& mesh : meshParts_)
    if (mesh && mesh->Part() == part) return mesh;
  return nullptr;
}

Platform::Ref<AvatarCustomPartSlotBehaviour> AvatarCustomizerController::GetCustomSlotPart(
    const std::string& name) const {
  for (const auto& slot : slotParts_)
    if (slot && slot->SlotName() == name) return slot;
  return nullptr;
}

Base::Sequence<std::shared_ptr<IAvatarPartChangeInfo>>
AvatarCustomizerController::GetCustomPartChangeInfos(AvatarPart part) {
  return Base::Sequence<std::shared_ptr<IAvatarPartChangeInfo>>(
      [this, part]() -> Base::Generator<std::shared_ptr<IAvatarPartChangeInfo>> {
        // The index and size are read again at each step, so records appended between two reads
        // cannot leave a dangling iterator. The sequence holds a bare this and must not outlive
        // the controller.
        for (std::size_t i = 0; i < customizations_.size(); ++i)
          if (customizations_[i]->Part() == part) co_yield customizations_[i];
      });
}

void AvatarCustomizerController::ApplyCustomization(
    const Platform::Ref<AvatarPartDescription>& description, bool save) {
  if (!description) return;
  // Saving is off here even when the new item will be saved: the stored entry is simply
  // overwritten below, without an intermediate removal and its change event.
  ClearCustomization(description->Part(), false);
  if (const auto logic = description->Logic()) {
    for (const Platform::Ref<IAvatarPartChanger>& changer : *logic) {
      if (!changer) continue;
      // A changer with nothing to change returns null and leaves no record. The append order
      // matters, since clearing walks it backwards.
      if (auto change = changer->Apply(*this, description))
        customizations_.push_back(std::move(change));
    }
  }
  if (save) Model()->SetCustomization(ToString(description->Part()), description->PartName());
}

void AvatarCustomizerController::ClearCustomization(AvatarPart part, bool save) {
  // Collected apart from the live list, which stays whole until each changer has reverted. With
  // records A then B for one kind, B is reverted first and A last, so what A saved is what
  // remains.
  std::vector<std::shared_ptr<IAvatarPartChangeInfo>> applied;
  for (const auto& change : customizations_)
    if (change->Part() == part) applied.push_back(change);
  for (auto it = applied.rbegin(); it != applied.rend(); ++it)
    if (const auto changer = (*it)->Changer()) changer->Revert(*it, *this);
  std::erase_if(customizations_, [part](const auto& change) { return change->Part() == part; });
  if (save) Model()->SetCustomization(ToString(part), std::nullopt);
}

void AvatarCustomizerController::LoadPlayerCustomizations() {
  LoadCustomizationSet(&Model()->AssignedParts().Value());
}

void AvatarCustomizerController::LoadCustomizationSet(const AssignedPartsMap* map) {
  if (!map || !hierarchy_ || !hierarchy_->PartsCustomizations) return;
  // A copy: applying with save off leaves the stored map alone, but the caller's map may be it.
  const AssignedPartsMap pairs = *map;
  for (const auto& [partName, itemName] : pairs) {
    // Both names must match, and there is no break: if two items match one pair, the later
    // replaces the earlier through the clearing in ApplyCustomization.
    for (const Platform::Ref<AvatarPartDescription>& item :
         hierarchy_->PartsCustomizations->Assets()) {
      if (item && item->PartName() == itemName && ToString(item->Part()) == partName)
        ApplyCustomization(item, false);
    }
  }
}

std::shared_ptr<CustomizationModel> AvatarCustomizerController::Model() {
  // Looked up on first use and then kept, so the service need not exist when the controller is
  // built.
  if (!model_) model_ = WordvaleGameState::GetService<CustomizationModel>();
  return model_;
}

}  // namespace Velmoor::App::Wordvale
