// Scene components: rope, meshes, materials, sprites, lines, movement, audio and animator switches.
#include "framework/engine/scene/Rope2D.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/reflection/Member.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Type.h"
#include "framework/engine/scene/ConstantMovement.h"
#include "framework/engine/scene/Liquid.h"
#include "framework/engine/scene/MaterialOffsetAnimator.h"
#include "framework/engine/scene/RandomTriggerSwitcher.h"
#include "framework/engine/scene/Rectangle.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/physics/2d/HingeJoint2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/SetField.h"
#include "tests/framework/engine/scene/SceneKitFixture.h"

namespace Quarn::Components {
namespace {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using GameObjectRef = Ref<Platform::GameObject>;

using Platform::Testing::SetField;

// Checks a range of small scene components by building objects in code, letting frames pass and
// reading back the resulting transforms, meshes, lines, materials or animator parameters. Objects
// are often created inactive, given their components and fields, and then activated, so that
// start-up code finds its settings in place. Private fields are filled by name through SetField,
// so renaming such a field means changing the string here too. Several checks rely on a Ref
// turning false once its object is destroyed. The tests share no state beyond the base fixture.
class SceneComponents : public SceneKitTests::SceneKitTest {};

TEST_F(SceneComponents, ARopeIsHingedLinkByLinkAndRebuiltWhenALinkIsGone) {
  GameObjectRef linkTemplate = CreateObject("Link");
  linkTemplate->AddComponent<Platform::Rigidbody2D>();
  Ref<Platform::HingeJoint2D> hinge = linkTemplate->AddComponent<Platform::HingeJoint2D>();
  // The template is there to be copied; switched off, it takes no part in the scene itself.
  linkTemplate->SetActive(false);
  GameObjectRef ropeObject = CreateObject("Rope");
  Ref<Platform::Rigidbody2D> anchor = ropeObject->AddComponent<Platform::Rigidbody2D>();
  Ref<Rope2D> rope = ropeObject->AddComponent<Rope2D>();
  rope->Generate();  // no template: nothing
  EXPECT_TRUE(rope->RopeHinges().empty());
  SetField(rope, "_linkPrefab", hinge);
  SetField(rope, "_links", 4);
  // Four links over a length of 2 put one link every 0.5 units: the first at y = -0.5 and the
  // fourth at -2, exactly on the rope end.
  rope->SetRopeEnd({0, -2});
  rope->Generate();
  // A reference to the rope's own list, so its contents change whenever the rope is rebuilt.
  const auto& links = rope->RopeHinges();
  ASSERT_EQ(links.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const auto& link = links[static_cast<std::size_t>(i)];
    EXPECT_EQ(link->GameObject()->Name(), "Link link:" + std::to_string(i + 1));
    EXPECT_NEAR(link->Transform()->LocalPosition().y, -0.5f * static_cast<float>(i + 1), 1e-5f);
    EXPECT_EQ(link->ConnectedAnchor(), Vector2(0, -0.5f));
    // The first link hangs from the rope's own body and each later one from the link before it,
    // which makes a single chain.
    EXPECT_EQ(link->ConnectedBody(),
              i == 0
                  ? anchor
                  : links[static_cast<std::size_t>(i - 1)]->GetComponent<Platform::Rigidbody2D>());
  }
  // A copy of the Ref, not a reference into the list. After the rebuild it still points at the old
  // first link and so can show that it was destroyed.
  const auto first = links[0];
  // Leaves a dead entry in the middle of the list, which is what UpdateRope has to notice.
  Platform::Object::DestroyImmediate(links[2]->GameObject());
  rope->UpdateRope();
  // Gives the rebuild a frame to complete before the old link and the new list are checked.
  Step();
  EXPECT_FALSE(first);  // the whole rope was made again
  EXPECT_EQ(rope->RopeHinges().size(), 4u);
  EXPECT_TRUE(rope->RopeHinges()[2]);
}

TEST_F(SceneComponents, QuadsDistortedQuadsAndTheColliderMesh) {
  GameObjectRef quad = CreateObject("Quad");
  quad->SetActive(false);
  quad->AddComponent<Platform::MeshFilter>();
  Ref<Rectangle> rectangle = quad->AddComponent<Rectangle>();
  quad->SetActive(true);
  // The first rectangle sets the corners and the second the texture coordinates. Vertex 3 is the
  // far corner of both: (4, 2) and (0.5, 1).
  rectangle->Set(Platform::Rect(0, 0, 4, 2), Platform::Rect(0, 0, 0.5f, 1));
  const auto mesh = quad->GetComponent<Platform::MeshFilter>()->SharedMesh();
  EXPECT_EQ(mesh->Vertices()[3], Vector3(4, 2, 0));
  EXPECT_EQ(mesh->Uv()[3], Vector2(0.5f, 1));

  GameObjectRef bowed = CreateObject("Bowed");
  bowed->SetActive(false);
  bowed->AddComponent<Platform::MeshFilter>();
  Ref<RoundDistortedRectangle> round = bowed->AddComponent<RoundDistortedRectangle>();
  round->rectangle = Platform::Rect(-2, 0, 4, 2);
  // Raises the middle of the shape by 1 and leaves the sides alone. The rectangle spans y from 0
  // to 2, so the centre column ends up at 1 and 3.
  round->RoundShift = 1;
  // Two slices across make three vertices per row, and one slice down makes two rows. Index 1 is
  // therefore the bottom centre and index 4 the top centre.
  round->HorizontalSlices = 2;
  round->VerticalSlices = 1;
  bowed->SetActive(true);
  const auto& v = bowed->GetComponent<Platform::MeshFilter>()->SharedMesh()->Vertices();
  EXPECT_NEAR(v[0].y, 0.0f, 1e-5f);  // the left side
  EXPECT_NEAR(v[1].y, 1.0f, 1e-5f);  // the centre
  EXPECT_NEAR(v[4].y, 3.0f, 1e-5f);  // the top row's centre

  GameObjectRef shape = CreateObject("Shape");
  shape->SetActive(false);
  shape->AddComponent<Platform::MeshFilter>();
  Ref<Platform::PolygonCollider2D> collider = shape->AddComponent<Platform::PolygonCollider2D>();
  // The four corners of a square; the generated mesh has one vertex for each of them.
  collider->SetPoints({{0, 0}, {0, 2}, {2, 2}, {2, 0}});
  auto generator = shape->AddComponent<Velmoor::Lib::Effects::PolygonCollider2DMeshGenerator>();
  shape->SetActive(true);
  // The mesh is looked at after a frame has passed since activation.
  Step();
  const auto made = shape->GetComponent<Platform::MeshFilter>()->SharedMesh();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->VertexCount(), 4);
  // Replaces the mesh. The generator also has to destroy the old one, or meshes would pile up with
  // each regeneration; the Ref held in made detects this.
  generator->RegenerateInvoke();
  Step();
  EXPECT_FALSE(made);  // the mesh it replaced is released
  EXPECT_TRUE(shape->GetComponent<Platform::MeshFilter>()->SharedMesh());
}

TEST_F(SceneComponents, MaterialsSpritesAndSortingLayers) {
  GameObjectRef scroller = CreateObject("Water");
  scroller->SetActive(false);
  Ref<Platform::MeshRenderer> renderer = scroller->AddComponent<Platform::MeshRenderer>();
  renderer->SetSharedMaterial(
      Platform::Material::Create(Platform::Shader::Find("Sprites/Default")));
  // At 0.6 per second the offset reads 0, then 0.6, then 1.2 wrapped to 0.2. It stays below 1
  // instead of growing without end.
  scroller->AddComponent<MaterialOffsetAnimator>()->mainTextureOffsetAnimationSpeed_ = {0.6f, 0};
  scroller->SetActive(true);
  std::vector<float> offsets;
  for (int second = 0; second < 3; ++second) {
    // Read before stepping, so the first entry is the offset at time zero.
    offsets.push_back(renderer->Material()->MainTextureOffset().x);
    StepSeconds(1.0f, 0.25f);
  }
  EXPECT_NEAR(offsets[0], 0.0f, 1e-4f);
  EXPECT_NEAR(offsets[1], 0.6f, 1e-4f);
  EXPECT_NEAR(offsets[2], 0.2f, 1e-4f);

  GameObjectRef spriteObject = CreateObject("Face");
  spriteObject->SetActive(false);
  Ref<Platform::SpriteRenderer> sprite = spriteObject->AddComponent<Platform::SpriteRenderer>();
  Ref<RandomSprite> random = spriteObject->AddComponent<RandomSprite>();
  // The renderer is set while the sprite list is left empty, so activation meets the case with
  // nothing to choose from.
  SetField(random, "_renderer", sprite);
  spriteObject->SetActive(true);  // no sprites: nothing, no error
  EXPECT_FALSE(sprite->Sprite());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(SceneComponents, LinesAlongCurvesAndFallingStreams) {
  GameObjectRef curveObject = CreateObject("Path");
  curveObject->SetActive(false);
  Ref<Platform::LineRenderer> line = curveObject->AddComponent<Platform::LineRenderer>();
  Ref<Platform::BezierCurve> curve = curveObject->AddComponent<Platform::BezierCurve>();
  // A straight path of length 10 along x, so a position's x value directly gives the distance
  // covered.
  curve->SetPoints({{{0, 0, 0}, {}, {}}, {{10, 0, 0}, {}, {}}});
  Ref<GenerateLineFromSpline> spline = curveObject->AddComponent<GenerateLineFromSpline>();
  SetField(spline, "_segments", 10);
  curveObject->SetActive(true);
  spline->Generate();
  ASSERT_EQ(line->PositionCount(), 10);
  // Ten positions are numbered 0 to 9, and the last lies 9/10 along the path at x = 9. The end
  // point at x = 10 is not part of the line.
  EXPECT_NEAR(line->GetPosition(9).x, 9.0f, 0.01f);

  GameObjectRef stream = CreateObject("Stream");
  // The target stays at the origin, so the stream has to fall 10 units, and its x of 4 tells the
  // two objects apart.
  stream->Transform()->SetPosition({4, 10, 0});
  GameObjectRef target = CreateObject("Cup");
  Ref<Platform::LineRenderer> streamLine = stream->AddComponent<Platform::LineRenderer>();
  Ref<Liquid> liquid = stream->AddComponent<Liquid>();
  SetField(liquid, "_lineRenderer", streamLine);
  SetField(liquid, "_positionCount", 5);
  liquid->SetTargetTransform(target->Transform());
  Step();
  ASSERT_EQ(streamLine->PositionCount(), 5);
  // The line is built from the bottom up: position 0 has the target's height but the stream's x,
  // so the liquid falls straight down instead of slanting towards the target.
  EXPECT_EQ(streamLine->GetPosition(0), Vector3(4, 0, 0));
  EXPECT_NEAR(streamLine->GetPosition(2).y, 4.0f, 1e-4f);  // 2/5 of the way
  // The last position is pinned to the source. By the fraction used for position 2 it would be 4/5
  // of the way, at y = 8, and the line would stop short of the source.
  EXPECT_EQ(streamLine->GetPosition(4), Vector3(4, 10, 0));
}

TEST_F(SceneComponents, MovementAndWrapAround) {
  // The third argument asks for an object with a RectTransform, which the next line fetches.
  GameObjectRef areaObject = CreateObject("Area", {}, true);
  Ref<Platform::RectTransform> area = areaObject->GetComponent<Platform::RectTransform>();
  area->SetSizeDelta({10, 10});
  // With the pivot in the lower left corner and the position at zero, the area covers y from 0 to
  // 10.
  area->SetPivot({0, 0});
  area->SetAnchoredPosition({0, 0});
  GameObjectRef bubble = CreateObject("Bubble");
  auto wrap = bubble->AddComponent<Velmoor::Lib::Util::EndlessVerticalMoveArea>();
  wrap->Area = area;
  // Leaving by 0.5 at the top brings the bubble back 0.5 above the bottom: 10.5 - 10. The
  // overshoot is kept, and likewise -1 below becomes -1 + 10 = 9.
  bubble->Transform()->SetPosition({1, 10.5f, 0});
  Step();
  EXPECT_NEAR(bubble->Transform()->Position().y, 0.5f, 1e-4f);
  bubble->Transform()->SetPosition({1, -1, 0});
  Step();
  EXPECT_NEAR(bubble->Transform()->Position().y, 9.0f, 1e-4f);

  auto mover = CreateWith<Velmoor::Lib::Util::ConstantMovement>("Cloud");
  mover->Speed = {2, 0, 0};
  StepSeconds(1.0f, 0.25f);
  // The wide tolerance allows for one step more or less: 0.25 seconds at speed 2 is 0.5 units.
  EXPECT_NEAR(mover->Transform()->Position().x, 2.0f, 0.51f);
  auto toggle = CreateWith<Velmoor::Lib::Util::ToggleActive>("Switch");
  // Flips the active state of the switch's own object, which was on.
  toggle->ToggleState();
  EXPECT_FALSE(toggle->GameObject()->ActiveSelf());
}

TEST_F(SceneComponents, TriggerSwitcherKeepsItsEnabledCount) {
  // The controller declares the same three triggers that the switcher is given. Its one state has
  // no transitions, so firing a trigger leads nowhere.
  auto controller = Platform::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "a", "type": "Trigger"}, {"name": "b", "type": "Trigger"},
                     {"name": "c", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})"),
                                                           "Switches");
  GameObjectRef object = CreateObject("Switcher");
  object->SetActive(false);
  Ref<Platform::Animator> animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  auto switcher = object->AddComponent<Velmoor::Lib::Util::RandomTriggerSwitcher>();
  SetField(switcher, "_triggers", std::vector<std::string>{"a", "b", "c"});
  // More than the three triggers there are. The switcher settles on two, which keeps one disabled
  // and ready to be swapped in.
  SetField(switcher, "_enabledTriggersCount", 5);
  SetField(switcher, "_animator", animator);
  object->SetActive(true);
  Step();
  ASSERT_EQ(switcher->EnabledTriggers().size(), 2u);
  // Copied as a string because UseTrigger changes the list it comes from.
  const std::string used = switcher->EnabledTriggers().front();
  // The used trigger becomes disabled and the one that was disabled takes its place, so the counts
  // stay at two and one.
  switcher->UseTrigger(used);
  EXPECT_EQ(switcher->EnabledTriggers().size(), 2u);
  EXPECT_EQ(switcher->DisabledTriggers(), (std::vector<std::string>{used}));
  // A name that is not in the list changes nothing.
  switcher->UseTrigger("unknown");
  EXPECT_EQ(switcher->EnabledTriggers().size(), 2u);
}

TEST_F(SceneComponents, TheSpectrumSwitchTurnsOffWhenItsSourceStops) {
  auto controller = Platform::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "Talking", "type": "Bool"}],
      "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})"),
                                                           "Talk");
  GameObjectRef object = CreateObject("Speaker");
  object->SetActive(false);
  Ref<Platform::Animator> animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  Ref<Platform::AudioSource> source = object->AddComponent<Platform::AudioSource>();
  // 8000 samples in one channel at 8000 per second make a clip of one second.
  Ref<Platform::AudioClip> clip = Platform::AudioClip::Create("Hum", 8000, 1, 8000);
  // A constant level instead of silence, so the spectrum has something in it while the clip plays.
  std::vector<float> dc(8000, 0.5f);
  clip->SetData(dc, 0);
  source->SetClip(clip);
  auto talk = object->AddComponent<AudioSpectrumDataAnimatorBooleanSwitcher>();
  SetField(talk, "_animator", animator);
  SetField(talk, "_booleanName", std::string("Talking"));
  talk->SetAudioSource(source);
  object->SetActive(true);
  source->Play();
  Step();
  EXPECT_TRUE(animator->GetBool("Talking"));
  // Once the source has stopped, the next frame sets the boolean back to false and the switcher
  // disables itself. Clearing the boolean matters: otherwise the animator would keep the talking
  // state after the sound is over.
  source->Stop();
  Step();
  EXPECT_FALSE(animator->GetBool("Talking"));
  EXPECT_FALSE(talk->Enabled());
}

}  // namespace
}  // namespace Quarn::Components
