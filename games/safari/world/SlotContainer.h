#pragma once
// SlotContainer: holds exactly one cargo whose tags include all its allowed tags, and pins it at
// the middle of its trigger: frozen, kinematic, never sleeping, its solid colliders off. Dragging
// the held cargo away gives its body its settings back at the moment the drag starts.

#include <cstdint>
#include <string>
#include <vector>

#include "games/safari/world/SerializableContainer.h"

namespace Platform {
class Collider2D;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App::Safari {

class SlotContainer : public SerializableContainer<SlotContainerData> {
 public:
  SlotContainer() = default;

  bool isFull() const override { return static_cast<bool>(currentCargo); }
  // Releases the held cargo (it is being dragged away).
  void DragStart();

  const Platform::Ref<Cargo>& CurrentCargo() const noexcept { return currentCargo; }
  const std::vector<std::string>& AllowedTags() const noexcept { return allowedTags; }
  void SetAllowedTags(std::vector<std::string> tags) { allowedTags = std::move(tags); }

  std::shared_ptr<Rarerar::Data::DataBase> GetData() override;
  void ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) override;
  void WriteSerializationData(SlotContainerData& data) override;
  void ReadSerializationData(const SlotContainerData& data) override;

 protected:
  void Awake() override;
  void HandleCargoEnter(const Platform::Ref<Cargo>& cargo) override;
  void HandleCargoLeave(const Platform::Ref<Cargo>& cargo) override;
  bool ValidateCargo(const std::vector<std::string>& cargoTags) const override;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  Platform::InspectorEvent<>::Listener DragListener();
  void FillSlotData(SlotContainerData& data) const;
  void TakeSlotData(const SlotContainerData& data);

  std::vector<std::string> allowedTags;
  Platform::Ref<Cargo> currentCargo;
  Platform::Ref<Platform::SpriteRenderer> sortingSprite;
  Platform::Ref<Platform::Collider2D> trigger;
  std::int32_t prevConstraints = 0;
  std::int32_t prevSleepMode = 0;
  Platform::Ref<DragRigidbody2D> _listenedDrag;
};

}  // namespace Velmoor::App::Safari
