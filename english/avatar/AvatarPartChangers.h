#pragma once
// The two kinds of item changer: a material swap on a part kind's mesh, and an object attached to
// a named slot (optionally hiding a part kind's mesh meanwhile). A changer that finds nothing to
// change returns no record.

#include <memory>
#include <string>
#include <vector>

#include "english/avatar/AvatarDescription.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Object.h"

namespace Platform {
class GameObject;
class Material;
class Renderer;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class AvatarPartMaterialChanger final : public Platform::ScriptableObject,
                                        public IAvatarPartChanger {
 public:
  AvatarPartMaterialChanger() = default;

  // Every material of the mesh part's first renderer whose main texture is the replaced
  // material's main texture becomes the material to set.
  std::shared_ptr<IAvatarPartChangeInfo> Apply(
      AvatarCustomizerController& customizer,
      const Platform::Ref<AvatarPartDescription>& part) override;
  // Puts the materials from before back.
  void Revert(const std::shared_ptr<IAvatarPartChangeInfo>& info,
              AvatarCustomizerController& customizer) override;

  Quarn::Engine::AssetReference<Platform::Material> _materialToReplace;
  Quarn::Engine::AssetReference<Platform::Material> _material;
};

class AvatarPartMaterialChangeInfo final : public IAvatarPartChangeInfo {
 public:
  Platform::Ref<AvatarPartDescription> PartDescription() const override { return Description; }
  Platform::Ref<IAvatarPartChanger> Changer() const override { return ChangerRef; }
  AvatarPart Part() const override;

  Platform::Ref<IAvatarPartChanger> ChangerRef;
  Platform::Ref<AvatarPartDescription> Description;
  std::vector<Platform::Ref<Platform::Material>> OriginalMaterials;
  std::vector<Platform::Ref<Platform::Material>> SettedMaterials;
};

class AvatarPartPrefabChanger final : public Platform::ScriptableObject, public IAvatarPartChanger {
 public:
  AvatarPartPrefabChanger() = default;

  // Clones the template under the slot (keeping its local placement) and disables the first
  // renderer of the part kind to turn off, when one is named.
  std::shared_ptr<IAvatarPartChangeInfo> Apply(
      AvatarCustomizerController& customizer,
      const Platform::Ref<AvatarPartDescription>& part) override;
  // Shows the hidden renderer again and destroys the clone (deferred).
  void Revert(const std::shared_ptr<IAvatarPartChangeInfo>& info,
              AvatarCustomizerController& customizer) override;

  AvatarPart _partRenderToTurnOff = AvatarPart::None;
  std::string _slotName;
  Quarn::Engine::AssetReference<Platform::GameObject> _prefab;
};

class AvatarPartPrefabChangeInfo final : public IAvatarPartChangeInfo {
 public:
  Platform::Ref<AvatarPartDescription> PartDescription() const override { return Description; }
  Platform::Ref<IAvatarPartChanger> Changer() const override { return ChangerRef; }
  AvatarPart Part() const override;

  Platform::Ref<IAvatarPartChanger> ChangerRef;
  Platform::Ref<AvatarPartDescription> Description;
  Platform::Ref<Platform::GameObject> Item;
  Platform::Ref<Platform::Renderer> TurnedOffRenderer;
};

}  // namespace Velmoor::App::Wordvale
