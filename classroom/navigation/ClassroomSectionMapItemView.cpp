/*
 * Places a decoration from its layout record, relative to its parent folder; without a sprite
 * renderer the sorting order is dropped, but position, scale and rotation still apply.
 */
#include "classroom/navigation/ClassroomSectionMapItemView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

void ClassroomSectionMapItemView::LoadData(const ClassroomSectionMapBlockData::EnvironmentItem& item) {
  if (const auto sprite = GetComponent<Platform::SpriteRenderer>()) sprite->SetSortingOrder(item.Order);
  const auto transform = Transform();
  transform->SetLocalPosition(item.Position);
  transform->SetLocalScale(item.Scale);
  transform->SetLocalEulerAngles(item.Rotate);
}

}  // namespace Velmoor::App::Classroom
