#pragma once
// ObjectController: the saved state of one location object — its place under its parent, its
// activity and its components' states — written into a SafariObjectData and applied back. Objects
// of the scene template are known by their authored GUID; objects cloned from a template during
// play (cargo items, carriages) by the template's GUID + ":" + their spawn index, registered when
// spawned and unregistered when destroyed. A placed object that is destroyed is reported to the
// location, so that a reload removes it again. An object that falls below y -10 is put back at
// y -3. Main thread only.

#include <memory>
#include <string>

#include "games/safari/detail/SafariTypeParts.h"
#include "games/safari/kit/ISerializableJsonObject.h"
#include "games/safari/world/SafariObjectData.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Safari {

// How the location reaches an object's controller.
class IObjectController {
 public:
  virtual ~IObjectController() = default;
  virtual std::shared_ptr<Rarerar::Data::DataBase> GetData() = 0;
  virtual void ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) = 0;
  virtual bool IsDestroyed() const = 0;
};

class ObjectController : public MonoInformerBase,
                         public virtual IObjectController,
                         public ISerializableJsonObject {
 public:
  ObjectController() = default;

  std::shared_ptr<Rarerar::Data::DataBase> GetData() override;
  void ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) override;

  // Marks the object spawned and registers its GUIDs (each + ":" + index); only the index is used.
  void MakeSpawnedFromPrefab(const Platform::Ref<Platform::Object>& templateObject, int index);
  // Destroys the object once.
  void Destroy();
  // Under the location controller's object, keeping the world placement.
  void UnparentToLevel();
  // Switches the object off after that many seconds of unscaled time.
  void DeactivateWithDelay(float seconds);

  bool IsSpawned() const noexcept { return _isSpawned; }
  bool IsDestroyed() const override { return _isDestroyed; }
  // The object's own GUID; empty without a GUIDSystem.
  std::string Guid() const;

 protected:
  // The object record's fields into `data` (subclasses make their own record kind).
  void FillObjectData(SafariObjectData& data);
  void ApplyObjectData(const SafariObjectData& data);
  // Per frame: the fall check. The train has its own step.
  virtual void OnFrame();
  // When the object is destroyed.
  virtual void OnObjectDestroyed();

  void Update() final { OnFrame(); }
  void OnDestroy() final { OnObjectDestroyed(); }

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  bool _isSpawned = false;
  bool _isDestroyed = false;
};

}  // namespace Velmoor::App::Safari
