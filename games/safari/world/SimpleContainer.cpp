/*
 * Counts entering cargo against the required amounts of tag groups and reports when all of them
 * are met. ValidateCargo decides on tags alone and changes nothing; HandleCargoEnter and
 * HandleCargoLeave then move the counters that isFull reads. The counters live in the groups
 * themselves, next to the configured amounts, and are the part of a group that goes into the save.
 * DestroyCargo stands apart from the counting and touches only the cargo it is given.
 */
#include "games/safari/world/SimpleContainer.h"

#include <algorithm>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "games/safari/world/Cargo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Safari {

namespace {

// The cargo may carry more tags than the group asks for: a group of A and B matches cargo with A,
// B and C, but not cargo with A alone.
bool Matches(const TagsGroup& group, const std::vector<std::string>& cargoTags) {
  return std::all_of(group.allowedTags.begin(), group.allowedTags.end(), [&](const auto& tag) {
    return std::find(cargoTags.begin(), cargoTags.end(), tag) != cargoTags.end();
  });
}

}  // namespace

// The pointers lead into tags, so they hold only until that vector is replaced or resized; callers
// use them at once.
std::vector<TagsGroup*> SimpleContainer::MatchingGroups(const std::vector<std::string>& cargoTags) {
  std::vector<TagsGroup*> groups;
  for (TagsGroup& group : tags) {
    if (Matches(group, cargoTags)) groups.push_back(&group);
  }
  return groups;
}

bool SimpleContainer::ValidateCargo(const std::vector<std::string>& cargoTags) const {
  return std::any_of(tags.begin(), tags.end(), [&](const TagsGroup& group) {
    return Matches(group, cargoTags) && group.currentAmount < group.requiredAmount;
  });
}

// With group X at 1 of 1 and group Y at 0 of 3, cargo matching both is valid because of Y and
// leaves X at 2 and Y at 1. This is why isFull compares with >= and not with ==.
void SimpleContainer::HandleCargoEnter(const Platform::Ref<Cargo>& cargo) {
  for (TagsGroup* group : MatchingGroups(cargo->Tags())) ++group->currentAmount;
}

// Without subtractOnLeave the amounts count every entry, not the cargo now inside. With it, the
// groups are matched afresh, so the cargo's tags must be the same as on entry for the counts to
// balance.
void SimpleContainer::HandleCargoLeave(const Platform::Ref<Cargo>& cargo) {
  if (!subtractOnLeave) return;
  for (TagsGroup* group : MatchingGroups(cargo->Tags())) --group->currentAmount;
}

bool SimpleContainer::isFull() const {
  return std::all_of(tags.begin(), tags.end(), [](const TagsGroup& group) {
    return group.currentAmount >= group.requiredAmount;
  });
}

void SimpleContainer::ResetAmounts() {
  for (TagsGroup& group : tags) group.currentAmount = 0;
}

void SimpleContainer::DestroyCargo(Platform::Ref<Cargo> cargo,
                                   Platform::Ref<BaseContainer> /*container*/) {
  if (!cargo) return;
  const Platform::Ref<Platform::Collider2D> collider =
      GetComponentInChildren<Platform::Collider2D>(true);
  // A missing or non-trigger collider is only logged: the cargo is still pinned and announced, and
  // without a collider it just isn't centred.
  if (!collider || !collider->IsTrigger()) {
    Quarn::LogUtil::LogError(GameObject()->Name() + " doesn't have a trigger collider on it!");
  }
  if (const auto renderer = GetComponent<Platform::SpriteRenderer>()) cargo->SortWith(renderer);
  if (const Platform::Ref<Platform::Rigidbody2D>& body = cargo->Rigidbody()) {
    body->SetIsKinematic(true);
    body->SetSleepMode(Platform::RigidbodySleepMode2D::NeverSleep);
  }
  if (collider) {
    Platform::Vector3 centre = collider->Bounds().Center();
    cargo->Transform()->SetPosition(centre);
  }
  // Invoked last, so that listeners find the cargo already sorted, kinematic and in place.
  cargo->MarkedToDestroy().Invoke();
}

std::shared_ptr<Rarerar::Data::DataBase> SimpleContainer::GetData() {
  auto data = std::make_shared<SimpleContainerData>();
  WriteBaseData(*data, "SimpleContainer");
  std::vector<TagsGroupData> amounts;
  // A group is identified by its position in tags, so reordering the configured groups changes
  // which one a saved amount belongs to.
  for (std::size_t i = 0; i < tags.size(); ++i)
    amounts.push_back({static_cast<std::int32_t>(i), tags[i].currentAmount});
  data->tags = std::move(amounts);
  return data;
}

void SimpleContainer::ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) {
  const auto record = std::dynamic_pointer_cast<SimpleContainerData>(data);
  if (!record) return;
  if (record->tags) {
    for (const TagsGroupData& entry : *record->tags) {
      // Entries that no longer fit the configured groups are ignored: with 3 groups, only indexes
      // 0 to 2 are taken. Groups without an entry keep their present amount.
      if (entry.index >= 0 && static_cast<std::size_t>(entry.index) < tags.size())
        tags[static_cast<std::size_t>(entry.index)].currentAmount = entry.amount;
    }
  }
  ReadBaseData(*record);
}

void SimpleContainer::WriteSerializationData(SimpleContainerData& /*data*/) {
  throw Base::NotImplementedException("SimpleContainer.WriteSerializationData");
}

void SimpleContainer::ReadSerializationData(const SimpleContainerData& /*data*/) {
  throw Base::NotImplementedException("SimpleContainer.ReadSerializationData");
}

}  // namespace Velmoor::App::Safari
