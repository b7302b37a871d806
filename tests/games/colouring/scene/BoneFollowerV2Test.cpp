// The bone follower: where it puts its object, how it turns and scales it (mirrored bones,
// flipped skeletons), and how it copes with missing bones and rebuilt skeletons.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/reflection/Registry.h"
#include "games/colouring/ArtgameGameTypes.h"
#include "games/colouring/scene/BoneFollowerV2.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Artgame {
namespace {

using Platform::Ref;
using Platform::Vector3;

constexpr float kTolerance = 1e-3f;

// Three bones at (3, 4) of the skeleton: "plain" turned 170 degrees, "mirrored" the same with a
// negative y scale (its y axis clockwise of its x axis), "turned" 10 degrees and scaled (2, 0.5).
nlohmann::json FollowedSkeleton(float x = 3) {
  nlohmann::json document = nlohmann::json::parse(R"({"bones": [
    {"name": "root"},
    {"name": "plain", "parent": "root", "y": 4, "rotation": 170},
    {"name": "mirrored", "parent": "root", "y": 4, "rotation": 170, "scaleY": -1},
    {"name": "turned", "parent": "root", "y": 4, "rotation": 10, "scaleX": 2, "scaleY": 0.5}]})");
  for (std::size_t bone = 1; bone < 4; ++bone) document["bones"][bone]["x"] = x;
  return document;
}

Ref<Platform::SkeletonDataAsset> Asset(const nlohmann::json& document) {
  return Platform::SkeletonDataAsset::Create(Platform::SkeletonData::FromJson(document, "Hen"));
}

void ExpectVector(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Degrees compared around the circle.
void ExpectAngle(float actual, float expected) {
  EXPECT_NEAR(Platform::Mathf::DeltaAngle(actual, expected), 0.0f, kTolerance)
      << actual << " vs " << expected;
}

class BoneFollowerV2Test : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { RegisterArtgameGameTypes(Base::Reflection::Registry::Global()); }

  // A skeleton at `position`, turned `turn` degrees about z, flipped as asked.
  Ref<Platform::SkeletonAnimation> MakeSkeleton(Vector3 position = {}, float turn = 0,
                                                bool flipX = false, bool flipY = false) {
    Ref<Platform::SkeletonAnimation> skeleton = CreateWith<Platform::SkeletonAnimation>("Hen");
    skeleton->Transform()->SetPosition(position);
    skeleton->Transform()->SetRotation(Platform::Quaternion::Euler(0, 0, turn));
    skeleton->SetSkeletonDataAsset(Asset(FollowedSkeleton()));
    skeleton->SetInitialFlipX(flipX);
    skeleton->SetInitialFlipY(flipY);
    skeleton->Initialize(true);
    return skeleton;
  }

  Ref<BoneFollowerV2> MakeFollower(const Ref<Platform::SkeletonAnimation>& skeleton,
                                   const std::string& bone, Ref<Platform::Transform> parent = {}) {
    Ref<BoneFollowerV2> follower = CreateWith<BoneFollowerV2>("Feather", parent);
    follower->SetBoneName(bone);
    follower->SetSkeletonRenderer(skeleton);
    return follower;
  }
};

TEST_F(BoneFollowerV2Test, AwayFromTheSkeletonItTurnsByTheBoneAndMirrorsAMirroredOne) {
  struct Case {
    const char* name;
    const char* bone;
    bool flipX, flipY;
    float initialRotation;
    bool followLocalScale, followSkeletonFlip, flipScaleAxis;
    float initialScale;
    float angle;  // the world z rotation, on a skeleton turned by 10 degrees
    Vector3 scale;
  };
  const std::vector<Case> cases = {
      // (170 + 30 + 180) mod 360 = 20.
      {"a mirrored bone", "mirrored", false, false, 30, true, true, false, 1, 30, {-1, -1, 1}},
      {"a plain bone", "plain", false, false, 30, true, true, false, 1, 150, {1, 1, 1}},
      // The skeleton's flip mirrors every bone: rotation x 170, y 80.
      {"a skeleton flipped on x",
       "turned",
       true,
       false,
       20,
       true,
       true,
       false,
       1,
       20,
       {-2, -0.5f, 1}},
      {"the flip not followed",
       "turned",
       true,
       false,
       20,
       true,
       false,
       false,
       1,
       20,
       {-2, 0.5f, 1}},
      // Flipped on both axes the bone is turned, not mirrored: rotation x -170.
      {"a skeleton flipped on both axes",
       "turned",
       true,
       true,
       0,
       true,
       true,
       false,
       2,
       -160,
       {4, 1, 2}},
      {"the scale axes swapped", "turned", false, false, 0, true, true, true, 1, 20, {0.5f, 2, 1}},
      {"the scale not followed",
       "mirrored",
       false,
       false,
       30,
       false,
       true,
       false,
       1,
       30,
       {3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Platform::SkeletonAnimation> skeleton = MakeSkeleton({100, 0, 0}, 10, c.flipX, c.flipY);
    Ref<BoneFollowerV2> follower = MakeFollower(skeleton, c.bone);
    follower->Transform()->SetLocalScale({3, 3, 3});
    follower->SetInitialRotation(c.initialRotation);
    follower->SetFollowLocalScale(c.followLocalScale);
    follower->SetFollowSkeletonFlip(c.followSkeletonFlip);
    follower->SetFlipScaleAxis(c.flipScaleAxis);
    follower->SetInitialScale(c.initialScale);
    Step();
    const Platform::Transform& moved = *follower->Transform();
    ExpectAngle(moved.EulerAngles().z, c.angle);
    ExpectAngle(moved.EulerAngles().x, 0);
    ExpectAngle(moved.EulerAngles().y, 0);
    ExpectVector(moved.LocalScale(), c.scale);
    ExpectVector(moved.Position(), skeleton->Transform()->TransformPoint(
                                       {c.flipX ? -3.0f : 3.0f, c.flipY ? -4.0f : 4.0f, 0}));
    Platform::Object::DestroyImmediate(skeleton->GameObject());
    Platform::Object::DestroyImmediate(follower->GameObject());
  }
}

TEST_F(BoneFollowerV2Test, UnderTheSkeletonItTakesTheBonePositionWithZZeroAndTurnsLocally) {
  Ref<Platform::SkeletonAnimation> skeleton = MakeSkeleton({100, 50, 5}, 10);
  Ref<BoneFollowerV2> child = MakeFollower(skeleton, "mirrored", skeleton->Transform());
  child->Transform()->SetLocalPosition({0, 0, 4});
  child->SetInitialRotation(30);
  Ref<BoneFollowerV2> keepsZ = MakeFollower(skeleton, "plain", skeleton->Transform());
  keepsZ->Transform()->SetLocalPosition({0, 0, 4});
  keepsZ->SetFollowZPosition(false);
  keepsZ->SetFollowBoneRotation(false);
  Ref<BoneFollowerV2> loose = MakeFollower(skeleton, "plain");
  loose->Transform()->SetPosition({0, 0, 7});
  loose->SetFollowZPosition(false);
  Step();

  ExpectVector(child->Transform()->LocalPosition(), {3, 4, 0});
  // Under the skeleton the bone's rotation counts as it is, mirrored or not.
  ExpectAngle(child->Transform()->LocalEulerAngles().z, 140);
  ExpectVector(keepsZ->Transform()->LocalPosition(), {3, 4, 4});
  ExpectAngle(keepsZ->Transform()->LocalEulerAngles().z, 0);
  const Vector3 bone = skeleton->Transform()->TransformPoint({3, 4, 0});
  ExpectVector(loose->Transform()->Position(), {bone.x, bone.y, 7});
}

TEST_F(BoneFollowerV2Test, AMissingBoneLeavesTheObjectAndIsLookedUpEveryFrame) {
  Ref<Platform::SkeletonAnimation> skeleton = MakeSkeleton({100, 0, 0});
  Ref<BoneFollowerV2> follower = MakeFollower(skeleton, "tail");
  follower->Transform()->SetPosition({1, 2, 3});
  Step(3);
  EXPECT_TRUE(follower->Valid());
  EXPECT_EQ(follower->Bone(), nullptr);
  ExpectVector(follower->Transform()->Position(), {1, 2, 3});
  ExpectAngle(follower->Transform()->EulerAngles().z, 0);

  follower->SetBoneName("plain");  // no Initialize: the next frame's lookup finds it
  Step();
  EXPECT_EQ(follower->Bone(), skeleton->Skeleton()->FindBone("plain"));
  ExpectVector(follower->Transform()->Position(), {103, 4, 0});
}

TEST_F(BoneFollowerV2Test, ItWaitsForTheSkeletonAndFollowsEveryRebuild) {
  Ref<Platform::SkeletonAnimation> skeleton = CreateWith<Platform::SkeletonAnimation>("Hen");
  Ref<BoneFollowerV2> follower = MakeFollower(skeleton, "plain");
  follower->Transform()->SetPosition({1, 2, 3});
  EXPECT_FALSE(follower->Valid());
  Step(2);
  ExpectVector(follower->Transform()->Position(), {1, 2, 3});

  // Built while the follower did not listen: the next frame initialises, the one after follows.
  skeleton->SetSkeletonDataAsset(Asset(FollowedSkeleton()));
  skeleton->Initialize(true);
  Step();
  EXPECT_TRUE(follower->Valid());
  ExpectVector(follower->Transform()->Position(), {1, 2, 3});
  Step();
  ExpectVector(follower->Transform()->Position(), {3, 4, 0});

  // A rebuild from other data: the bone of the new skeleton at once.
  skeleton->SetSkeletonDataAsset(Asset(FollowedSkeleton(-6)));
  skeleton->Initialize(true);
  EXPECT_EQ(follower->Bone(), skeleton->Skeleton()->FindBone("plain"));
  Step();
  ExpectVector(follower->Transform()->Position(), {-6, 4, 0});

  // A rebuild that makes no skeleton: the object stays where it was.
  skeleton->SetSkeletonDataAsset({});
  skeleton->Initialize(true);
  Step(2);
  EXPECT_FALSE(follower->Valid());
  EXPECT_EQ(follower->Bone(), nullptr);
  ExpectVector(follower->Transform()->Position(), {-6, 4, 0});

  // A destroyed follower hears no more rebuilds.
  Platform::Object::Destroy(follower->GameObject());
  Step();
  skeleton->SetSkeletonDataAsset(Asset(FollowedSkeleton()));
  skeleton->Initialize(true);
  Step();
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Artgame
