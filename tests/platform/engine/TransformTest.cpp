/*
 * Checks how local position, rotation and scale combine into world values, and how changes to the
 * hierarchy affect them. Objects come from one helper that sets local values under an optional
 * parent; the tests then reparent, reorder or move them and read the world side back. Expected
 * numbers rest on scale being applied first, then rotation, then translation, with angles in
 * degrees.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"
#include "tests/platform/engine/math/MathTestSupport.h"

namespace Platform::Testing {
namespace {

class TransformTest : public EngineTest {
 protected:
  // The values are written after parenting, so they are relative to the parent if there is one and
  // equal to world values otherwise.
  Ref<Transform> Make(const std::string& name, Vector3 position, Vector3 euler, Vector3 scale,
                      Ref<Transform> parent = {}) {
    Ref<Transform> t = CreateObject(name, parent)->Transform();
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(euler);
    t->SetLocalScale(scale);
    return t;
  }
};

TEST_F(TransformTest, WorldValuesComposeDownTheHierarchy) {
  Ref<Transform> parent = Make("P", {10, 0, 0}, {0, 0, 90}, {2, 2, 2});
  Ref<Transform> child = Make("C", {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, parent);
  // Local (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then
  // shifted by the parent's 10 in x.
  EXPECT_TRUE(MathTest::Near(child->Position(), {10, 2, 0}));
  EXPECT_TRUE(MathTest::Near(child->LossyScale(), {2, 2, 2}));
  EXPECT_TRUE(MathTest::Near(child->Right(), {0, 1, 0}));
  EXPECT_TRUE(MathTest::Near(child->EulerAngles(), {0, 0, 90}));
  parent->SetPosition({0, 0, 0});  // moving the parent moves the cached child
  EXPECT_TRUE(MathTest::Near(child->Position(), {0, 2, 0}));
}

TEST_F(TransformTest, PointsDirectionsAndVectorsRoundTrip) {
  Ref<Transform> parent = Make("P", {1, 2, 3}, {30, 45, 60}, {2, 3, 4});
  // Uneven parent scale above a rotated child skews the child's space, so an inverse that merely
  // undid the child's total scale and rotation one by one would not bring vectors back.
  Ref<Transform> t = Make("C", {-1, 0.5f, 2}, {10, -20, 5}, {1, 0.5f, 2}, parent);
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, -2, 3), Vector3(100, 5, -7)}) {
    EXPECT_TRUE(MathTest::Near(t->InverseTransformPoint(t->TransformPoint(p)), p, 1e-3f));
    EXPECT_TRUE(MathTest::Near(t->InverseTransformDirection(t->TransformDirection(p)), p, 1e-3f));
    EXPECT_TRUE(MathTest::Near(t->InverseTransformVector(t->TransformVector(p)), p, 1e-3f));
  }
  EXPECT_TRUE(MathTest::Near(t->TransformPoint({0, 0, 0}), t->Position()));
  // Directions are rotated only, so the length stays 1 despite the scales above.
  EXPECT_NEAR(t->TransformDirection({0, 0, 1}).Magnitude(), 1.0f, 1e-5f);
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
  Ref<Transform> parent = Make("P", {5, 0, 0}, {0, 90, 0}, {2, 2, 2});
  Ref<Transform> a = Make("A", {1, 1, 1}, {0, 0, 0}, {1, 1, 1});
  Ref<Transform> b = Make("B", {1, 1, 1}, {0, 0, 0}, {1, 1, 1});
  a->SetParent(parent);
  // Keeping the world placement means new local values: the offset (-4, 1, 1) from the parent is
  // turned back to (-1, 1, -4) and halved, giving local (-0.5, 0.5, -2) and local scale 0.5.
  EXPECT_TRUE(MathTest::Near(a->Position(), {1, 1, 1}));
  EXPECT_TRUE(MathTest::Near(a->LossyScale(), {1, 1, 1}));
  EXPECT_TRUE(a->Rotation() == Quaternion::Identity());
  b->SetParent(parent, false);
  EXPECT_TRUE(MathTest::Near(b->LocalPosition(), {1, 1, 1}));
  // With false the local values stay and the object moves: (1, 1, 1) doubles to (2, 2, 2), turns
  // to (2, 2, -2) and lands at (7, 2, -2).
  EXPECT_TRUE(MathTest::Near(b->Position(), parent->TransformPoint({1, 1, 1})));
  EXPECT_EQ(b->Parent(), parent);
  b->SetParent(nullptr);
  EXPECT_FALSE(b->Parent());
  EXPECT_TRUE(MathTest::Near(b->Position(), parent->TransformPoint({1, 1, 1})));
  EXPECT_EQ(b->GameObject()->Scene(), parent->GameObject()->Scene());
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefused) {
  Ref<Transform> a = Make("A", {}, {}, {1, 1, 1});
  Ref<Transform> b = Make("B", {}, {}, {1, 1, 1}, a);
  a->SetParent(b);
  EXPECT_TRUE(ExpectLog("a child of itself", LogType::Error));
  // The refused call leaves the old links whole: A is still a root and B still its child.
  EXPECT_FALSE(a->Parent());
  EXPECT_TRUE(b->IsChildOf(a));
  EXPECT_TRUE(a->IsChildOf(a));
  EXPECT_FALSE(a->IsChildOf(b));
  EXPECT_EQ(b->Root(), a);
}

TEST_F(TransformTest, SiblingOrder) {
  Ref<Transform> p = Make("P", {}, {}, {1, 1, 1});
  std::vector<Ref<Transform>> c;
  for (const char* n : {"0", "1", "2", "3"}) c.push_back(Make(n, {}, {}, {1, 1, 1}, p));
  auto order = [&] {
    std::string s;
    for (int i = 0; i < p->ChildCount(); ++i) s += p->GetChild(i)->GameObject()->Name();
    return s;
  };
  // The vector keeps creation order, so c[3] is the object named "3" wherever it stands among its
  // siblings.
  c[3]->SetAsFirstSibling();
  EXPECT_EQ(order(), "3012");
  c[3]->SetAsLastSibling();
  EXPECT_EQ(order(), "0123");
  // The index counts after removal: taking 0 out leaves 123, and inserting at 2 gives 1203.
  c[0]->SetSiblingIndex(2);
  EXPECT_EQ(order(), "1203");
  EXPECT_EQ(c[0]->GetSiblingIndex(), 2);
  // An index past the end is clamped to the last place: 203 remains, then 1 is appended.
  c[1]->SetSiblingIndex(99);
  EXPECT_EQ(order(), "2031");
  EXPECT_THROW(p->GetChild(4), Base::IndexOutOfRangeException);
  p->DetachChildren();
  EXPECT_EQ(p->ChildCount(), 0);
  EXPECT_FALSE(c[0]->Parent());
}

TEST_F(TransformTest, TranslateRotateLookAtAndHasChanged) {
  Ref<Transform> t = Make("T", {}, {0, 90, 0}, {1, 1, 1});
  t->Translate({0, 0, 1});  // along its own forward, which is world +x
  EXPECT_TRUE(MathTest::Near(t->Position(), {1, 0, 0}));
  t->Translate({0, 0, 1}, Space::World);
  EXPECT_TRUE(MathTest::Near(t->Position(), {1, 0, 1}));
  t->Rotate({0, -90, 0});
  EXPECT_TRUE(MathTest::Near(t->Forward(), {0, 0, 1}));
  t->Rotate({0, 1, 0}, 90, Space::World);
  EXPECT_TRUE(MathTest::Near(t->Forward(), {1, 0, 0}));
  // The target is straight above (1, 0, 1), so the view direction is parallel to the usual up
  // vector, where a cross product of the two is zero. The forward axis must still come out right.
  t->LookAt(Vector3(1, 5, 1));
  EXPECT_TRUE(MathTest::Near(t->Forward(), {0, 1, 0}));
  t->SetHasChanged(false);
  Ref<Transform> child = Make("C", {}, {}, {1, 1, 1}, t);
  // Clears whatever creating the child raised, so the true below can only come from the parent's
  // scale change.
  child->SetHasChanged(false);
  t->SetLocalScale({2, 2, 2});
  EXPECT_TRUE(t->HasChanged());
  EXPECT_TRUE(child->HasChanged());
}

}  // namespace
}  // namespace Platform::Testing
