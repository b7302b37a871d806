/*
 * Checks skeleton data and posing without any scene: parsing a document, working out bone
 * transforms, switching skins and attachments, restoring the setup pose, listing what to draw and
 * applying animations. Each test parses its own data, and those that pose build a Skeleton from it
 * and compare results with values worked out from the fixture document. Bone setters change only
 * the local pose, so tests that move bones call UpdateWorldTransform before they read world
 * values.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Skeleton.h"
#include "tests/platform/animation/SkeletonFixture.h"

namespace Platform::Testing {
namespace {

using namespace AnimationSupport;

constexpr float kTolerance = 1e-4f;

// Lookups by name return null when nothing matches, while links between items are stored as
// indices into the document's lists.
TEST(SkeletonData, ReadsBonesSlotsSkinsAndAnimations) {
  auto data = TestSkeletonData();
  EXPECT_EQ(data->Name(), "Cat");
  ASSERT_EQ(data->Bones().size(), 3u);
  // Index 1 is the body, as the document lists root, body, arm.
  EXPECT_EQ(data->FindBone("arm")->parent, 1);
  EXPECT_EQ(data->FindSlotIndex("eyes"), 2);
  EXPECT_EQ(data->FindSlot("nope"), nullptr);
  EXPECT_EQ(data->DefaultSkin(), data->FindSkin("default"));
  // Attachments are found by slot index and name together; slot 1 is the hat.
  EXPECT_EQ(data->FindSkin("red")->GetAttachment(1, "hat")->path, "hat/red");
  EXPECT_EQ(data->DefaultSkin()->GetAttachment(0, "body")->path, "cat/body");
  EXPECT_FLOAT_EQ(data->FindAnimation("idle")->Duration(), 1);  // from its last key
  // No duration is written for jump either, so its last key at 0.5 s sets it.
  EXPECT_FLOAT_EQ(data->FindAnimation("jump")->Duration(), 0.5f);
  EXPECT_EQ(data->FindAnimation("Idle"), nullptr);                  // names are exact
  EXPECT_EQ(data->FindAnimation("idle")->Events()[0].intValue, 7);  // the event's default
  EXPECT_FLOAT_EQ(data->DefaultMix(), 0.1f);
}

// A scale of 0.5 turns the body's x from 10 to 5 and its width from 4 to 2. Angles have no length,
// so the rotation stays 90.
TEST(SkeletonData, ScaleAppliesToPositionsAndSizes) {
  auto json = nlohmann::json::parse(kSkeletonDocument);
  json["scale"] = 0.5;
  auto data = SkeletonData::FromJson(json, "Half");
  EXPECT_FLOAT_EQ(data->FindBone("body")->x, 5);
  EXPECT_FLOAT_EQ(data->DefaultSkin()->GetAttachment(0, "body")->width, 2);
  EXPECT_FLOAT_EQ(data->FindBone("body")->rotation, 90);
}

// Each document breaks one rule and is otherwise as small as possible, so the expected message can
// have one cause only.
TEST(SkeletonData, BadDocumentsAreFormatErrors) {
  // The parent rule covers both a missing bone and one listed too late, since bones are resolved
  // in a single order with parents first. A second bone without a parent is refused too, and an
  // unknown key such as 'colour' is an error rather than being ignored.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"bones": []})", "at least one bone"},
      {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})",
       "bone 'b': its parent must come before it"},
      {R"({"bones": [{"name": "a"}, {"name": "b"}]})", "only the first bone"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})",
       "slot 's': no such bone"},
      {R"({"bones": [{"name": "a"}], "animations": [{"name": "x",
           "bones": {"a": {"rotate": [{"time": 1}, {"time": 0.5}]}}}]})",
       "key times must start at 0 or later and increase"},
      {R"({"bones": [{"name": "a"}], "animations": [{"name": "x",
           "events": [{"time": 0, "name": "boom"}]}]})",
       "no event 'boom'"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
           "animations": [{"name": "x", "drawOrder": [{"time": 0, "order": []}]}]})",
       "'order' must name every slot once"},
      {R"({"bones": [{"name": "a", "colour": 1}]})", "unknown key 'colour'"}};
  for (const auto& [document, message] : cases) {
    try {
      SkeletonData::FromJson(nlohmann::json::parse(document), "Bad");
      // Reached only when the document was accepted; prints it, as the loop would otherwise not
      // show which case failed.
      ADD_FAILURE() << document;
    } catch (const Base::FormatException& e) {
      EXPECT_NE(e.Message().find(message), std::string::npos) << e.Message();
    }
  }
}

TEST(Skeleton, WorldTransformsFollowTheParentChain) {
  Skeleton skeleton(TestSkeletonData());
  const Bone& body = *skeleton.FindBone("body");
  const Bone& arm = *skeleton.FindBone("arm");
  // No update is called before these checks: a new skeleton already has its world transforms.
  EXPECT_NEAR(body.WorldX(), 10, kTolerance);
  EXPECT_NEAR(arm.WorldX(), 10, kTolerance);
  // The body stands at (10, 0) turned by 90 degrees, so the arm's 5 along the body's x axis point
  // up, to (10, 5).
  EXPECT_NEAR(arm.WorldY(), 5, kTolerance);
  EXPECT_NEAR(arm.WorldRotationX(), 90, kTolerance);
  EXPECT_NEAR(arm.WorldScaleX(), 1, kTolerance);
  // A point 4 along the arm also goes up: 5 + 4 = 9. Converting it back must return (4, 0).
  Vector2 tip = arm.LocalToWorld({4, 0});
  EXPECT_NEAR(tip.x, 10, kTolerance);
  EXPECT_NEAR(tip.y, 9, kTolerance);
  Vector2 back = arm.WorldToLocal(tip);
  EXPECT_NEAR(back.x, 4, kTolerance);
  EXPECT_NEAR(back.y, 0, kTolerance);

  skeleton.SetX(1);
  skeleton.SetFlipX(true);
  skeleton.FindBone("body")->SetScaleX(2);
  // The setters above leave world values as they were until this call.
  skeleton.UpdateWorldTransform();
  EXPECT_TRUE(skeleton.FlipX());
  // The flip mirrors about the skeleton's own origin before its position is added: -10 + 1 = -9.
  // Shifting first would give -11.
  EXPECT_NEAR(body.WorldX(), -9, kTolerance);
  EXPECT_NEAR(arm.WorldX(), -9, kTolerance);
  EXPECT_NEAR(arm.WorldY(), 10, kTolerance);  // along the body, scaled by it
  // Undoes the body's scale of 2, which brings the arm from 10 back to 5.
  skeleton.SetBonesToSetupPose();
  skeleton.UpdateWorldTransform();
  EXPECT_NEAR(arm.WorldY(), 5, kTolerance);
}

// Changing the skin replaces an attachment by the new skin's one of the same name, but only in
// slots that show something at that moment.
TEST(Skeleton, SkinsSwapTheAttachmentsThatWereShown) {
  Skeleton skeleton(TestSkeletonData());
  Slot& hat = *skeleton.FindSlot("hat");
  Slot& eyes = *skeleton.FindSlot("eyes");
  EXPECT_EQ(hat.Attachment()->path, "hat/plain");  // from the default skin
  EXPECT_EQ(eyes.Attachment(), nullptr);           // nothing has "eyes" yet
  skeleton.SetSkin("red");
  EXPECT_EQ(hat.Attachment()->path, "hat/red");
  skeleton.SetSkin("blue");
  EXPECT_EQ(hat.Attachment()->path, "hat/blue");
  EXPECT_EQ(eyes.Attachment(), nullptr);  // was not showing an attachment of the old skin
  // Looks up each slot's setup attachment again in the current skin, which is how the eyes finally
  // appear.
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(eyes.Attachment()->path, "eyes/blue");
  EXPECT_EQ(skeleton.GetAttachment("body", "body")->path, "cat/body");  // default skin fallback
  EXPECT_THROW(skeleton.SetSkin("green"), Base::ArgumentException);
  // Passing null is allowed and takes the skin off, unlike an unknown name, which throws.
  skeleton.SetSkin(nullptr);
  EXPECT_EQ(skeleton.Skin(), nullptr);
}

// Setting by name goes through the slot and then the skin, and either lookup can fail with its own
// message.
TEST(Skeleton, AttachmentsAreSetByNameAndCheckedAgainstTheSkin) {
  Skeleton skeleton(TestSkeletonData());
  skeleton.SetAttachment("hat", "");
  EXPECT_EQ(skeleton.FindSlot("hat")->Attachment(), nullptr);
  skeleton.SetAttachment("hat", "hat");
  EXPECT_NE(skeleton.FindSlot("hat")->Attachment(), nullptr);
  try {
    skeleton.SetAttachment("hat", "crown");
    ADD_FAILURE();
  } catch (const Base::ArgumentException& e) {
    // Only the start of the message is compared, so text may follow it.
    EXPECT_EQ(e.Message().rfind("Attachment not found: crown, for slot: hat", 0), 0u);
  }
  try {
    skeleton.SetAttachment("tail", "x");
    ADD_FAILURE();
  } catch (const Base::ArgumentException& e) {
    EXPECT_EQ(e.Message().rfind("Slot not found: tail", 0), 0u);
  }
}

TEST(Skeleton, SetupPoseRestoresBonesSlotsAndDrawOrder) {
  Skeleton skeleton(TestSkeletonData());
  skeleton.FindBone("arm")->SetRotation(45);
  skeleton.FindSlot("hat")->SetColor(Color::Blue());
  skeleton.FindSlot("hat")->SetAttachment(nullptr);
  // A draw order lists pointers to the skeleton's own slots, and every slot has to occur exactly
  // once.
  skeleton.SetDrawOrder({&skeleton.Slots()[1], &skeleton.Slots()[0], &skeleton.Slots()[2]});
  // Slot 1 is listed twice and slot 0 is missing, so the call must throw.
  EXPECT_THROW(
      skeleton.SetDrawOrder({&skeleton.Slots()[1], &skeleton.Slots()[1], &skeleton.Slots()[2]}),
      Base::ArgumentException);
  // The refused call changed nothing: the hat is still first, as the earlier valid order put it.
  EXPECT_EQ(skeleton.DrawOrder()[0]->Data().name, "hat");
  skeleton.SetToSetupPose();
  EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->Rotation(), 0);
  // The document's colour "#FF000080" has alpha 0x80, which is 128 of 255.
  EXPECT_EQ(skeleton.FindSlot("hat")->Color(), Color(1, 0, 0, 128.0f / 255.0f));
  EXPECT_NE(skeleton.FindSlot("hat")->Attachment(), nullptr);
  EXPECT_EQ(skeleton.DrawOrder()[0]->Data().name, "body");
}

// Items come in draw order, and slots without an attachment are left out, so an item's index is
// not a slot index.
TEST(Skeleton, DrawItemsPlaceAttachmentsAtTheirBones) {
  Skeleton skeleton(TestSkeletonData());
  skeleton.SetColor(Color(1, 1, 1, 0.5f));
  auto items = skeleton.DrawItems();
  ASSERT_EQ(items.size(), 2u);  // body and hat; the eyes show nothing
  EXPECT_EQ(items[0].attachment->path, "cat/body");
  EXPECT_EQ(items[1].slot->Data().name, "hat");
  // The hat sits 1 up its bone, which points up: 1 to the left in skeleton space.
  EXPECT_NEAR(items[1].x0, 9, kTolerance);
  EXPECT_NEAR(items[1].y0, 0, kTolerance);
  EXPECT_NEAR(items[1].c, 1, kTolerance);  // the attachment's x axis points up
  // The slot's colour is multiplied by the skeleton's: 0.5 * 128 / 255 is about 0.25.
  EXPECT_NEAR(items[1].color.a, 0.5f * 128.0f / 255.0f, kTolerance);
}

// Walks one skeleton through a series of calls, each starting from the pose the last one left. The
// two times bound the interval for events, whose start is excluded and whose end is included.
TEST(AnimationApply, PosesRelativeToTheSetupPoseAndFiresEventsInTheInterval) {
  auto data = TestSkeletonData();
  Skeleton skeleton(data);
  const Animation& idle = *data->FindAnimation("idle");
  std::vector<SkeletonEvent> events;
  // Starting at -1 would let an event at time 0 fire as well. The end, 0.5, falls exactly on the
  // step event, which fires.
  idle.Apply(skeleton, -1, 0.5f, true, &events, 1, true);
  EXPECT_NEAR(skeleton.FindBone("body")->Rotation(), 135, kTolerance);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].data->name, "step");
  // Emptied so that the next check counts only the events of the following call.
  events.clear();
  idle.Apply(skeleton, 0.5f, 1.25f, true, &events, 1, true);  // wraps, passing no event
  EXPECT_TRUE(events.empty());
  // 1.25 wraps to 0.25, a quarter of the 90 degree turn: 90 + 22.5 = 112.5. The event at 0.5 was
  // the interval's excluded start.
  EXPECT_NEAR(skeleton.FindBone("body")->Rotation(), 112.5f, kTolerance);
  // 1.5 wraps to 0.5, so the event fires again in the second round and the body returns to 135,
  // where the next call starts from.
  idle.Apply(skeleton, 0.75f, 1.5f, true, &events, 1, true);  // wraps onto the event
  EXPECT_EQ(events.size(), 1u);
  idle.Apply(skeleton, -1, 0, false, nullptr, 0.5f, true);  // half way from 135 to 90 + 0
  EXPECT_NEAR(skeleton.FindBone("body")->Rotation(), 112.5f, kTolerance);

  const Animation& wave = *data->FindAnimation("wave");
  wave.Apply(skeleton, -1, 0.5f, false, nullptr, 1, true);
  EXPECT_EQ(skeleton.FindSlot("hat")->Attachment(), nullptr);
  // Half of wave's 40 degree turn.
  EXPECT_NEAR(skeleton.FindBone("arm")->Rotation(), 20, kTolerance);
  // Returns to the setup pose what wave keys and idle does not, here the arm and the hat, so
  // nothing of wave lingers once idle takes over.
  wave.ResetUnkeyed(skeleton, &idle);
  EXPECT_NE(skeleton.FindSlot("hat")->Attachment(), nullptr);
  EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->Rotation(), 0);
}

}  // namespace
}  // namespace Platform::Testing
