/*
 * Exercises the components that put a skeleton into a scene: playing its own animations, following
 * an Animator's clips, playing on a RectTransform, and letting other objects ride a bone. Most
 * tests set a component's data and options, force a build with Initialize(true), advance frames
 * with Step and compare the pose with numbers worked out from the shared test skeleton. The last
 * two tests cover the way in from documents, first through the asset loaders and then through a
 * template whose fields name resources.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <filesystem>
#include <fstream>
#include "base/Errors.h"
#include "base/Reflection.h"
#include "platform/animation/BoneFollower.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/animation/SkeletonGraphic.h"

#include "platform/assets/AssetLoaders.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/assets/Resources.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "tests/platform/animation/AnimationFixture.h"
#include "tests/platform/animation/SkeletonFixture.h"

namespace Platform::Testing {
namespace {

using namespace AnimationSupport;

// A quarter second is exact in binary, so summed steps land on key times: two reach the middle of
// idle (1 s) and the end of jump (0.5 s).
constexpr float kSkeletonFrame = 0.25f;
constexpr float kSkeletonTolerance = 1e-4f;

// Wraps a freshly parsed test skeleton in an asset for each test, so no test sees data changed by
// another.
class SkeletonComponents : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    asset_ = SkeletonDataAsset::Create(TestSkeletonData());
  }

  // Makes every setting before Initialize(true), which builds the skeleton with that skin and
  // starts that animation.
  Ref<SkeletonAnimation> MakeSkeletonAnimation(const std::string& animation, bool loop,
                                               const std::string& skin = {}) {
    Ref<SkeletonAnimation> s = CreateWith<SkeletonAnimation>("Cat");
    EXPECT_FALSE(s->IsValid());  // woke without data
    s->SetSkeletonDataAsset(asset_);
    s->SetInitialSkinName(skin);
    s->SetAnimationName(animation);
    s->SetLoop(loop);
    s->Initialize(true);
    return s;
  }

  Ref<SkeletonDataAsset> asset_;
};

TEST_F(SkeletonComponents, SkeletonAnimationPlaysItsStartingAnimationEachFrame) {
  Ref<SkeletonAnimation> cat = MakeSkeletonAnimation("idle", true, "red");
  ASSERT_TRUE(cat->IsValid());
  EXPECT_EQ(cat->Skeleton()->Skin()->Name(), "red");
  EXPECT_EQ(cat->AnimationName(), "idle");
  int completes = 0;
  cat->AnimationState()->Complete().Subscribe([&](TrackEntry&) { ++completes; });
  Step(2, kSkeletonFrame);
  // The body's setup rotation of 90 plus half of idle's 90 degree turn gives 135.
  EXPECT_NEAR(cat->Skeleton()->FindBone("body")->Rotation(), 135, kSkeletonTolerance);
  // Body and hat show; the red skin has no attachment for the eyes, so that slot yields no item.
  EXPECT_EQ(cat->DrawItems().size(), 2u);  // taken in LateUpdate
  EXPECT_EQ(cat->DrawItems()[1].attachment->path, "hat/red");
  // At double speed the next 0.25 s step counts as 0.5 s, taking idle from 0.5 to exactly 1.
  // Reaching the end is enough to raise Complete.
  cat->SetTimeScale(2);
  Step(1, kSkeletonFrame);
  EXPECT_EQ(completes, 1);

  // The loop flag goes first, because the name setter starts a new entry on track 0 that takes the
  // flag as it then stands.
  cat->SetLoop(false);
  cat->SetAnimationName("jump");
  EXPECT_EQ(cat->AnimationName(), "jump");
  EXPECT_FALSE(cat->AnimationState()->GetCurrent(0)->Loop());
  // An unknown name is logged, not thrown, and what was playing goes on under its old name.
  cat->SetAnimationName("fly");
  EXPECT_TRUE(ExpectLog("Animation not found: fly", LogType::Error));
  EXPECT_EQ(cat->AnimationName(), "jump");
  cat->SetAnimationName("");
  EXPECT_EQ(cat->AnimationName(), "");
}

// Initialize(false) leaves a valid skeleton in place, while Initialize(true) replaces it and
// raises OnRebuild.
TEST_F(SkeletonComponents, InitializeRebuildsOnlyWhenAskedAndReportsIt) {
  Ref<SkeletonAnimation> cat = MakeSkeletonAnimation("idle", true);
  int rebuilds = 0;
  // Subscribed after the helper's own Initialize, so only later rebuilds count. The new skeleton
  // must already be in place when the event is raised.
  cat->OnRebuild().Subscribe([&](SkeletonRenderer& r) {
    ++rebuilds;
    EXPECT_NE(r.Skeleton(), nullptr);
  });
  Platform::Skeleton* before = cat->Skeleton();
  cat->Initialize(false);
  EXPECT_EQ(cat->Skeleton(), before);
  // Skeleton::SetSkin throws for an unknown name, but here the component logs the error and
  // finishes the build without a skin, so the animation state still exists.
  cat->SetInitialSkinName("green");
  cat->Initialize(true);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_TRUE(ExpectLog("Skin not found: green", LogType::Error));
  EXPECT_EQ(cat->Skeleton()->Skin(), nullptr);
  EXPECT_NE(cat->AnimationState(), nullptr);
}

TEST_F(SkeletonComponents, ClonesKeepTheirSettingsAndPlayOnTheirOwn) {
  Ref<SkeletonAnimation> cat = MakeSkeletonAnimation("idle", true, "blue");
  Ref<GameObject> copy = Object::Instantiate(cat->GameObject());
  Ref<SkeletonAnimation> twin = copy->GetComponent<SkeletonAnimation>();
  // Nobody calls Initialize on the clone: it has to build itself from the copied settings.
  ASSERT_TRUE(twin && twin->IsValid());
  EXPECT_EQ(twin->Skeleton()->Skin()->Name(), "blue");
  EXPECT_EQ(twin->AnimationName(), "idle");
  // Separate states let the two skeletons play, pause and change animation independently.
  EXPECT_NE(twin->AnimationState(), cat->AnimationState());
}

TEST_F(SkeletonComponents, SkeletonGraphicPlaysOnARectTransform) {
  Ref<GameObject> object = CreateObject("Ui", {}, true);
  Ref<SkeletonGraphic> graphic = object->AddComponent<SkeletonGraphic>();
  EXPECT_FALSE(graphic->IsValid());
  // Before a build there is no animation state, so callers must expect null here.
  EXPECT_EQ(graphic->AnimationState(), nullptr);
  graphic->SetSkeletonDataAsset(asset_);
  graphic->SetStartingAnimation("jump");
  graphic->Initialize(true);
  ASSERT_TRUE(graphic->IsValid());
  EXPECT_TRUE(object->Transform().As<RectTransform>());
  Step(1, kSkeletonFrame);
  // Jump raises the body by 10 over 0.5 s, so after 0.25 s it stands at 5.
  EXPECT_NEAR(graphic->Skeleton()->FindBone("body")->Y(), 5, kSkeletonTolerance);
  // Unfrozen, the next step would bring the body to 10; staying at 5 shows that freezing stops
  // time.
  graphic->SetFreeze(true);
  Step(1, kSkeletonFrame);
  EXPECT_NEAR(graphic->Skeleton()->FindBone("body")->Y(), 5, kSkeletonTolerance);
}

// The clips carry no curves. Their names match animations of the test skeleton, and that match is
// what poses it. The Jump trigger leads from Wave to Jump.
constexpr const char* kWaveController = R"({
  "parameters": [{"name": "Jump", "type": "Trigger"}],
  "clips": [{"name": "wave", "length": 1, "wrapMode": "Loop"}, {"name": "jump", "length": 0.5}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Wave", "motion": "wave",
     "transitions": [{"to": "Jump", "conditions": [{"mode": "If", "parameter": "Jump"}]}]},
    {"name": "Jump", "motion": "jump"}]}]})";

// The skeleton has no clock of its own here: it reads which clip the Animator plays and at what
// time, then applies the animation of the same name.
TEST_F(SkeletonComponents, SkeletonAnimatorShowsTheAnimatorsClips) {
  Ref<GameObject> object = CreateObject("Panda");
  Ref<Animator> animator = object->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(Controller(kWaveController));
  Ref<SkeletonAnimator> skeleton = object->AddComponent<SkeletonAnimator>();
  skeleton->SetSkeletonDataAsset(asset_);
  skeleton->Initialize(true);
  skeleton->Update();  // before the animator's first update: its start state's first frame
  // Wave removes the hat with a key at time 0, so its very first frame already shows the slot
  // empty.
  EXPECT_EQ(skeleton->Skeleton()->FindSlot("hat")->Attachment(), nullptr);
  Step(2, kSkeletonFrame);  // the pose follows the animator's previous update
  // One update behind, the pose is at 0.25 s of wave: a quarter of 40 degrees, hence 10.
  EXPECT_NEAR(skeleton->Skeleton()->FindBone("arm")->Rotation(), 10, kSkeletonTolerance);
  EXPECT_EQ(skeleton->Skeleton()->FindSlot("hat")->Attachment(), nullptr);

  animator->SetTrigger("Jump");
  // A zero-length update takes the transition without moving time on, so the skeleton can show
  // jump at time 0.
  animator->Update(0);
  skeleton->Update();  // at once, as the first-frame helper needs
  EXPECT_NEAR(skeleton->Skeleton()->FindBone("body")->Y(), 0, kSkeletonTolerance);
  EXPECT_FLOAT_EQ(skeleton->Skeleton()->FindBone("arm")->Rotation(), 0);  // wave let go
  // Jump has no keys for the hat or the arm, so both must return to the setup pose when wave ends.
  EXPECT_NE(skeleton->Skeleton()->FindSlot("hat")->Attachment(), nullptr);
  Step(2, kSkeletonFrame);
  // Two more steps, seen one update late, put jump at 0.25 s: half of its rise of 10.
  EXPECT_NEAR(skeleton->Skeleton()->FindBone("body")->Y(), 5, kSkeletonTolerance);
}

// Compares a follower outside the skeleton's hierarchy, which needs world positions, with one
// parented to it, which needs only local ones.
TEST_F(SkeletonComponents, BoneFollowerRidesTheBone) {
  Ref<SkeletonAnimation> cat = MakeSkeletonAnimation("jump", false);
  cat->Transform()->SetPosition({100, 0, 0});
  cat->Transform()->SetLocalScale({2, 2, 1});
  Ref<BoneFollower> loose = CreateWith<BoneFollower>("Loose");
  loose->Transform()->SetPosition({0, 0, 7});
  // Name first and renderer second here, the other way round for the child below: either order has
  // to find the bone.
  loose->SetBoneName("arm");
  loose->SetSkeletonRenderer(cat);
  // Without this the follower would take its z from the bone and lose the 7 set above.
  loose->SetFollowZPosition(false);
  Ref<BoneFollower> child = CreateWith<BoneFollower>("Child", cat->Transform());
  child->SetSkeletonRenderer(cat);
  child->SetBoneName("arm");
  Step(2, kSkeletonFrame);  // the jump lifts the body by 10: the arm is at (10, 15) in the skeleton
  // The skeleton's own scale and position apply to the bone: 100 + 2 * 10 = 120 across and 2 * 15
  // = 30 up.
  EXPECT_NEAR(loose->Transform()->Position().x, 100 + 2 * 10, kSkeletonTolerance);
  EXPECT_NEAR(loose->Transform()->Position().y, 2 * 15, kSkeletonTolerance);
  EXPECT_NEAR(loose->Transform()->Position().z, 7, kSkeletonTolerance);
  EXPECT_NEAR(loose->Transform()->EulerAngles().z, 90, 1e-3f);
  // The child's parent already supplies scale and position, so the bone's skeleton-space values
  // (10, 15) are used unchanged.
  EXPECT_NEAR(child->Transform()->LocalPosition().x, 10, kSkeletonTolerance);
  EXPECT_NEAR(child->Transform()->LocalPosition().y, 15, kSkeletonTolerance);
  EXPECT_NEAR(child->Transform()->LocalPosition().z, 0, kSkeletonTolerance);
  EXPECT_EQ(child->Bone(), cat->Skeleton()->FindBone("arm"));

  // A rebuild creates new bones, so a follower that kept its old bone would point at the skeleton
  // that was replaced.
  cat->Initialize(true);  // a rebuild makes the follower look the bone up again
  EXPECT_EQ(child->Bone(), cat->Skeleton()->FindBone("arm"));
  child->SetBoneName("tail");
  Step(1, kSkeletonFrame);
  EXPECT_EQ(child->Bone(), nullptr);
  // After the rebuild jump starts over, so a follower still on the arm would stand at 5 + 5 = 10
  // by now. Keeping 15 shows that a missing bone leaves the transform untouched.
  EXPECT_NEAR(child->Transform()->LocalPosition().y, 15, kSkeletonTolerance);  // stays
}

TEST_F(SkeletonComponents, DocumentsLoadThroughTheAssetLoaders) {
  // Stands in for the asset system: it picks the loader by file kind and asset type, and passes
  // the text as if it had been read from the Resources folder. The text outlives the call, so its
  // buffer can be handed over by pointer.
  auto load = [](const char* kind, const Base::Reflection::Type* type, const std::string& text) {
    auto loaders = AssetLoaders::Find(kind, type);
    EXPECT_EQ(loaders.size(), 1u) << kind;
    AssetSource source;
    source.name = "Cat";
    source.kind = kind;
    source.location = std::string("Resources/Cat") + kind;
    source.bytes = {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    return loaders.front().loader(source);
  };
  using Base::Reflection::TypeOf;
  auto controller = load(".controller", TypeOf<AnimatorController>(), kWaveController);
  // One controller document yields three assets, the controller first and then its two clips in
  // document order.
  ASSERT_EQ(controller.size(), 3u);
  EXPECT_TRUE(controller[0].As<AnimatorController>());
  EXPECT_EQ(controller[1]->Name(), "wave");
  auto skeleton = load(".json", TypeOf<SkeletonDataAsset>(), kSkeletonDocument);
  ASSERT_EQ(skeleton.size(), 1u);
  // The skeleton takes its name from the source, as the document holds none.
  EXPECT_EQ(skeleton[0].As<SkeletonDataAsset>()->GetSkeletonData()->Name(), "Cat");
  auto clip = load(".anim", TypeOf<AnimationClip>(), R"({"length": 2})");
  EXPECT_FLOAT_EQ(clip[0].As<AnimationClip>()->Length(), 2);
  try {
    // The JSON stops in the middle of an array. The parser's failure must surface as a
    // FormatException whose message starts with the location; rfind with position 0 tests for a
    // prefix.
    load(".controller", TypeOf<AnimatorController>(), "{\"layers\": [");
    ADD_FAILURE();
  } catch (const Base::FormatException& e) {
    EXPECT_EQ(e.Message().rfind("Resources/Cat.controller", 0), 0u) << e.Message();
  }
}

// The controller and the skeleton share the path "Cats/Panda" and differ only in extension, so the
// type of the referring field decides which of them is loaded.
TEST_F(SkeletonComponents, TemplatesReferToControllersAndSkeletonsAsResources) {
  RegisterAssetTypes(Base::Reflection::Registry::Global());
  const std::filesystem::path root = TempFolder() / "Resources";
  std::filesystem::create_directories(root / "Cats");
  // The unnamed stream closes at the end of the statement, so the file is complete on disk before
  // anything loads it.
  std::ofstream(root / "Cats" / "Panda.controller") << kWaveController;
  std::ofstream(root / "Cats" / "Panda.json") << kSkeletonDocument;
  Resources::SetRoot(root);
  // Component types may be written with or without their namespace; both forms occur here.
  Ref<GameObject> prefab = DocumentLoader::LoadTemplate(R"({"components": [
      {"type": "Animator", "fields": {"controller": {"asset": "Cats/Panda"},
                                      "keepAnimatorStateOnDisable": true}},
      {"type": "SkeletonAnimator", "fields": {"skeletonDataAsset": {"asset": "Cats/Panda"},
                                              "initialSkinName": "blue"}},
      {"type": "Platform.SkeletonAnimation", "fields": {"skeletonDataAsset": {"asset": "Cats/Panda"},
                                                        "animationName": "idle", "loop": true}}]})",
                                                        "Panda.prefab.json", "Panda");
  ASSERT_TRUE(prefab);
  Ref<GameObject> panda = Object::Instantiate(prefab);
  Ref<Animator> animator = panda->GetComponent<Animator>();
  ASSERT_TRUE(animator);
  EXPECT_TRUE(animator->KeepAnimatorStateOnDisable());
  EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Wave")));
  // The fields are filled in before the instance wakes, so its first build already uses the skin.
  EXPECT_EQ(panda->GetComponent<SkeletonAnimator>()->Skeleton()->Skin()->Name(), "blue");
  EXPECT_EQ(panda->GetComponent<SkeletonAnimation>()->AnimationName(), "idle");
  // Loading the path again returns the very object the component holds, not a second copy.
  EXPECT_EQ(Resources::Load<SkeletonDataAsset>("Cats/Panda"),
            panda->GetComponent<SkeletonAnimation>()->SkeletonDataAsset());
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Platform::Testing
