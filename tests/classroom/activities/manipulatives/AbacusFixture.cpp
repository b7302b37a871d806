/*
 * Prepares a scene without gravity and plays a finger on the apples of a row by handing pointer
 * events straight to their triggers. World points are turned into screen points through the
 * camera, so the camera must be set up before any event is made. A drag goes Press, any number of
 * MoveTo, then Release, and none of these runs a frame by itself. Indices refer to the row's
 * current items, so the row must have been filled first.
 */
#include "tests/classroom/activities/manipulatives/AbacusFixture.h"

#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;
using Platform::Vector3;
using Velmoor::Lib::Util::DraggableEventTrigger;

void AbacusTest::SetUp() {
  ActivityTest::SetUp();
  // Gravity is global to the 2D physics, so the old value is saved here and put back in TearDown
  // for the tests that follow.
  previousGravity_ = Platform::Physics2D::Gravity();
  Platform::Physics2D::SetGravity({0.0f, 0.0f});
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(8.0f);
  camera->GameObject()->SetTag("MainCamera");
  // Centred on a row that runs from 0 to 12.
  camera->Transform()->SetPosition({6.0f, 0.0f, -10.0f});
  // The order counts: the row tests expect RedApple as the first template and YellowApple as the
  // second.
  templates = {AppleTemplate("RedApple"), AppleTemplate("YellowApple")};
}

void AbacusTest::TearDown() {
  Platform::Physics2D::SetGravity(previousGravity_);
  ActivityTest::TearDown();
}

// The height is a world position even under a parent. The row holds no apples until SetItems is
// called.
Ref<AbacusRow> AbacusTest::MakeRow(const std::string& name, float y,
                                   Ref<Platform::Transform> parent) {
  auto object = CreateObject(name, parent);
  object->Transform()->SetPosition({0.0f, y, 0.0f});
  auto row = object->AddComponent<AbacusRow>();
  row->_itemSize = kItemSize;
  row->_leftX = 0.0f;
  row->_rightX = kRightX;
  return row;
}

Ref<Platform::Collider2D> AbacusTest::AppleTemplate(const std::string& name) {
  auto apple = CreateObject(name);
  // Far from every row, so that the template pushes no apple.
  apple->Transform()->SetPosition({-100.0f, 100.0f + static_cast<float>(templates.size()), 0.0f});
  auto body = apple->AddComponent<Platform::Rigidbody2D>();
  body->SetGravityScale(0.0f);
  body->SetFreezeRotation(true);
  auto box = apple->AddComponent<Platform::BoxCollider2D>();
  // Rest places are 1 apart and the boxes 0.9 wide, so resting neighbours do not touch.
  box->SetSize({0.9f * kItemSize, 0.9f * kItemSize});
  auto outline = CreateObject("Outline", apple->Transform());
  outline->AddComponent<Platform::SpriteRenderer>();
  outline->SetActive(false);
  return box;
}

// The press position equals the current one in moves and releases too, so it does not tell where a
// drag began.
std::shared_ptr<Platform::PointerEventData> AbacusTest::PointerAt(const Vector3& world) const {
  auto data = std::make_shared<Platform::PointerEventData>(Ref<Platform::EventSystem>());
  data->SetPointerId(-1);
  const Vector3 screen = camera->WorldToScreenPoint(world);
  data->SetPosition({screen.x, screen.y});
  data->SetPressPosition({screen.x, screen.y});
  return data;
}

Vector3 AbacusTest::At(const AbacusRow& row, std::int32_t index) {
  return row.Items()[static_cast<std::size_t>(index)]->Transform()->Position();
}

namespace {
// The template carries no trigger, so this works on apples the row has set up, not on the
// templates.
Ref<DraggableEventTrigger> AbacusFixtureTrigger(const AbacusRow& row, std::int32_t index) {
  return row.Items()[static_cast<std::size_t>(index)]->GetComponent<DraggableEventTrigger>();
}
}  // namespace

void AbacusTest::Press(const AbacusRow& row, std::int32_t index) {
  Press(row, index, At(row, index));
}

// The point may differ from the apple's place, which lets a test touch one apple's trigger with
// the finger over another.
void AbacusTest::Press(const AbacusRow& row, std::int32_t index, const Vector3& at) {
  AbacusFixtureTrigger(row, index)->OnPointerDown(*PointerAt(at));
}

void AbacusTest::MoveTo(const AbacusRow& row, std::int32_t index, const Vector3& at) {
  AbacusFixtureTrigger(row, index)->OnDrag(*PointerAt(at));
}

void AbacusTest::Release(const AbacusRow& row, std::int32_t index, const Vector3& at) {
  AbacusFixtureTrigger(row, index)->OnPointerUp(*PointerAt(at));
}

void AbacusTest::TapApple(const AbacusRow& row, std::int32_t index) {
  const Vector3 at = At(row, index);
  Press(row, index, at);
  Release(row, index, at);
}

// Moves the body without running a frame, so the physics cannot push the neighbours before the
// count is read.
void AbacusTest::Place(const AbacusRow& row, std::int32_t index, float x) {
  const auto& body = row.RigidBodies()[static_cast<std::size_t>(index)];
  body->SetVelocity({0.0f, 0.0f});
  body->SetPosition({x, body->Position().y});
}

}  // namespace Velmoor::App::Classroom::Testing
