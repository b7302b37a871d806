#pragma once
// SimpleContainer: accepts cargo by tag groups with required amounts. A cargo's groups are those
// whose every allowed tag it carries (a group without tags matches all); it is valid while one of
// them has room, and entering counts 1 in each of them, full ones included. Full when every group
// reached its amount (a container without groups is full).

#include <cstdint>
#include <string>
#include <vector>

#include "games/safari/world/SerializableContainer.h"

namespace Velmoor::App::Safari {

struct TagsGroup {
  std::vector<std::string> allowedTags;
  std::int32_t requiredAmount = 0;
  std::int32_t currentAmount = 0;  // run-time
};

class SimpleContainer : public SerializableContainer<SimpleContainerData> {
 public:
  SimpleContainer() = default;

  bool isFull() const override;
  // Pins the cargo in the middle of the zone and invokes its MarkedToDestroy (for the
  // CorrectCargoPlaced slot).
  void DestroyCargo(Platform::Ref<Cargo> cargo, Platform::Ref<BaseContainer> container);
  void ResetAmounts();

  std::vector<TagsGroup>& Tags() noexcept { return tags; }
  const std::vector<TagsGroup>& Tags() const noexcept { return tags; }
  void SetTags(std::vector<TagsGroup> groups) { tags = std::move(groups); }
  bool SubtractOnLeave() const noexcept { return subtractOnLeave; }

  std::shared_ptr<Rarerar::Data::DataBase> GetData() override;
  void ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) override;
  // Not part of the simple container's save: NotSupportedException.
  void WriteSerializationData(SimpleContainerData& data) override;
  void ReadSerializationData(const SimpleContainerData& data) override;

 protected:
  void HandleCargoEnter(const Platform::Ref<Cargo>& cargo) override;
  void HandleCargoLeave(const Platform::Ref<Cargo>& cargo) override;
  bool ValidateCargo(const std::vector<std::string>& cargoTags) const override;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  std::vector<TagsGroup*> MatchingGroups(const std::vector<std::string>& cargoTags);

  std::vector<TagsGroup> tags;
  bool subtractOnLeave = false;
};

}  // namespace Velmoor::App::Safari
