#pragma once
// The abacus tests' fixture: the activity fixture's scene with an orthographic main camera, no
// gravity, two apple templates built like the view template's (a sliding box body, an "Outline"
// child) and rows of item size 1 from local x 0 to 12. The child's finger is played through the
// apples' triggers with pointer data at world points.

#include <memory>
#include <string>

#include "classroom/activities/manipulatives/AbacusRow.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Platform {
class Collider2D;
class PointerEventData;
}  // namespace Platform

namespace Velmoor::App::Classroom::Testing {

class AbacusTest : public ActivityTest {
 protected:
  static constexpr float kItemSize = 1.0f;
  static constexpr float kRightX = 12.0f;

  void SetUp() override;
  void TearDown() override;

  Platform::Ref<AbacusRow> MakeRow(const std::string& name, float y,
                                   Platform::Ref<Platform::Transform> parent = {});
  Platform::Ref<Platform::Collider2D> AppleTemplate(const std::string& name);
  std::shared_ptr<Platform::PointerEventData> PointerAt(const Platform::Vector3& world) const;
  static Platform::Vector3 At(const AbacusRow& row, std::int32_t index);
  // The finger on the apple's trigger: down at the apple, moves, up where it last moved.
  void Press(const AbacusRow& row, std::int32_t index);
  void Press(const AbacusRow& row, std::int32_t index, const Platform::Vector3& at);
  void MoveTo(const AbacusRow& row, std::int32_t index, const Platform::Vector3& at);
  void Release(const AbacusRow& row, std::int32_t index, const Platform::Vector3& at);
  void TapApple(const AbacusRow& row, std::int32_t index);
  // Moves the apple as a slide would, for the count rules.
  static void Place(const AbacusRow& row, std::int32_t index, float x);

  std::vector<Platform::Ref<Platform::Collider2D>> templates;

 private:
  Platform::Vector2 previousGravity_;
};

}  // namespace Velmoor::App::Classroom::Testing
