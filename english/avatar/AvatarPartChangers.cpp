/*
 * Carries out the two ways an item alters an avatar: swapping materials on a mesh, or hanging a
 * cloned object on a slot. Each Apply finds its target through the customizer's markers, makes the
 * change and returns a record holding what Revert needs. The changers keep no per-avatar state
 * themselves, so one settings asset can serve several avatars. Records of one part kind have to be
 * reverted newest first, because a material record restores the whole list it saw.
 */
#include "english/avatar/AvatarPartChangers.h"

#include "english/avatar/AvatarCustomizerController.h"
#include "english/avatar/AvatarHierarchy.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Velmoor::App::Wordvale {

namespace {

Platform::Ref<Platform::Renderer> MeshRenderer(const AvatarCustomizerController& customizer,
                                               AvatarPart part) {
  const auto mesh = customizer.GetCustomMeshPart(part);
  return mesh ? mesh->GameObject()->GetComponentInChildren<Platform::Renderer>() : nullptr;
}

// A missing description counts as None rather than failing.
AvatarPart PartOf(const Platform::Ref<AvatarPartDescription>& description) {
  return description ? description->Part() : AvatarPart::None;
}

}  // namespace

AvatarPart AvatarPartMaterialChangeInfo::Part() const { return PartOf(Description); }
AvatarPart AvatarPartPrefabChangeInfo::Part() const { return PartOf(Description); }

std::shared_ptr<IAvatarPartChangeInfo> AvatarPartMaterialChanger::Apply(
    AvatarCustomizerController& customizer, const Platform::Ref<AvatarPartDescription>& part) {
  const auto renderer = MeshRenderer(customizer, PartOf(part));
  if (!renderer) return nullptr;
  auto info = std::make_shared<AvatarPartMaterialChangeInfo>();
  info->ChangerRef = Platform::Ref<IAvatarPartChanger>(this);
  info->Description = part;
  // Read before the replacement, since this list is what Revert puts back.
  info->OriginalMaterials = renderer->Materials();
  const auto material = Quarn::Engine::AssetProvider::Get(_material);
  const auto replaced = Quarn::Engine::AssetProvider::Get(_materialToReplace);
  const auto texture = replaced ? replaced->MainTexture() : nullptr;
  Quarn::Engine::EngineUtil::ReplaceMaterial(
      renderer,
      [&texture](const Platform::Ref<Platform::Material>& candidate) {
        // Materials are compared by main texture and not by identity, so a different material
        // object showing the same texture is replaced too.
        return candidate && candidate->MainTexture() == texture;
      },
      material);
  info->SettedMaterials = renderer->Materials();
  return info;
}

void AvatarPartMaterialChanger::Revert(const std::shared_ptr<IAvatarPartChangeInfo>& info,
                                       AvatarCustomizerController& customizer) {
  const auto record = std::dynamic_pointer_cast<AvatarPartMaterialChangeInfo>(info);
  if (!record) return;
  // The renderer is looked up again, and without one nothing happens. The full saved list is set:
  // if two changers took M0 to M1 and M1 to M2, reverting the second gives M1 and the first then
  // gives M0, while the opposite order would end at M1.
  if (const auto renderer = MeshRenderer(customizer, record->Part()))
    renderer->SetMaterials(record->OriginalMaterials);
}

std::shared_ptr<IAvatarPartChangeInfo> AvatarPartPrefabChanger::Apply(
    AvatarCustomizerController& customizer, const Platform::Ref<AvatarPartDescription>& part) {
  const auto slot = customizer.GetCustomSlotPart(_slotName);
  // Checked before any renderer is turned off, so a missing slot leaves the avatar as it was.
  if (!slot) return nullptr;
  Platform::Ref<Platform::Renderer> turnedOff;
  if (_partRenderToTurnOff != AvatarPart::None) {
    turnedOff = MeshRenderer(customizer, _partRenderToTurnOff);
    if (turnedOff) turnedOff->SetEnabled(false);
  }
  auto info = std::make_shared<AvatarPartPrefabChangeInfo>();
  info->ChangerRef = Platform::Ref<IAvatarPartChanger>(this);
  info->Description = part;
  // Without a prefab the record is still returned, with no Item, so that Revert can show the
  // hidden renderer again.
  if (const auto prefab = Quarn::Engine::AssetProvider::Get(_prefab))
    info->Item = Quarn::Engine::EngineUtil::Clone(prefab, slot->Transform());
  info->TurnedOffRenderer = turnedOff;
  return info;
}

void AvatarPartPrefabChanger::Revert(const std::shared_ptr<IAvatarPartChangeInfo>& info,
                                     AvatarCustomizerController& /*customizer*/) {
  // A record of another changer's type is ignored.
  const auto record = std::dynamic_pointer_cast<AvatarPartPrefabChangeInfo>(info);
  if (!record) return;
  if (record->TurnedOffRenderer) record->TurnedOffRenderer->SetEnabled(true);
  if (record->Item) Quarn::Engine::EngineUtil::DestroyObject(record->Item);
}

}  // namespace Velmoor::App::Wordvale
