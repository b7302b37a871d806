/*
 * Loads a prefab document with camera, particle, line and sprite components, clones it and checks
 * that template and clone carry the same field values. This covers both ways a serialized field is
 * filled: from text and by copying. The fixture has to register the types beforehand, as cloning
 * depends on them. At the end the clone is stepped through its whole life to show that it runs
 * while the template stays untouched.
 */
#include <gtest/gtest.h>

#include "platform/assets/DocumentLoader.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace Platform::Testing {
namespace {

class RenderTypesTest : public RenderTest {};

// Most values here are chosen to be recognisable when read back. Emission over time is 0, so the
// single burst of 5 is the only origin of particles. The curves there give just constantMax, and
// Constant() returns that value.
constexpr const char* kEffect = R"({
  "name": "Effect",
  "components": [
    {"type": "Platform.Camera", "fields": {"orthographic": true, "orthographicSize": 3,
     "cullingMask": ["Default", "UI"], "clearFlags": "SolidColor", "backgroundColor": "#FF0000"}},
    {"type": "Platform.SortingGroup", "fields": {"sortingLayerName": "Objects", "sortingOrder": 4}},
    {"type": "Platform.ParticleSystem", "fields": {
      "main": {"duration": 2, "loop": false, "maxParticles": 50, "stopAction": "Destroy",
               "startLifetime": {"mode": "TwoConstants", "constantMin": 1, "constantMax": 2},
               "startColor": {"mode": "Color", "colorMax": "#00FF00"}},
      "emission": {"rateOverTime": {"constantMax": 0},
                   "bursts": [{"time": 0, "count": {"constantMax": 5}}]},
      "shape": {"enabled": false}}}],
  "children": [
    {"name": "Line", "components": [{"type": "Platform.LineRenderer", "fields": {
      "positions": [[0, 0, 0], [1, 1, 0], [2, 0, 0]], "loop": true, "widthMultiplier": 0.5,
      "sortingOrder": -2}}]},
    {"name": "Sprite", "components": [{"type": "Platform.SpriteRenderer", "fields": {
      "color": "#0000FF", "flipY": true, "drawMode": "Sliced", "size": [2, 3],
      "maskInteraction": "VisibleOutsideMask", "sortingLayerName": "Objects"}}]}
  ]
})";

TEST_F(RenderTypesTest, DocumentsSetAndClonesCopyTheSerializedFields) {
  Ref<GameObject> effect = DocumentLoader::LoadTemplate(kEffect, "Effect.prefab.json", "Effect");
  ASSERT_TRUE(effect);
  Ref<GameObject> copy = Object::Instantiate(effect);
  // The same checks run on both objects, and the trace says which of them failed.
  for (const Ref<GameObject>& root : {effect, copy}) {
    SCOPED_TRACE(root == effect ? "template" : "copy");
    Ref<Camera> camera = root->GetComponent<Camera>();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3.0f);
    // The document names the layers; "Default" and "UI" become bits 0 and 5 of the mask.
    EXPECT_EQ(camera->CullingMask(), (1 << 0) | (1 << 5));
    EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->BackgroundColor(), Color::Red());
    EXPECT_EQ(root->GetComponent<SortingGroup>()->SortingOrder(), 4);

    Ref<ParticleSystem> ps = root->GetComponent<ParticleSystem>();
    ASSERT_TRUE(ps);
    EXPECT_FLOAT_EQ(ps->Main().duration, 2.0f);
    EXPECT_FALSE(ps->Main().loop);
    EXPECT_EQ(ps->Main().maxParticles, 50);
    EXPECT_EQ(ps->Main().stopAction, ParticleSystemStopAction::Destroy);
    EXPECT_EQ(ps->Main().startLifetime.mode, ParticleSystemCurveMode::TwoConstants);
    EXPECT_EQ(ps->Main().startColor.Color(), Color::Green());
    // Stops the test if the burst is absent, before bursts[0] is read.
    ASSERT_EQ(ps->Emission().BurstCount(), 1);
    EXPECT_EQ(ps->Emission().bursts[0].count.Constant(), 5.0f);
    EXPECT_FALSE(ps->Shape().enabled);

    Ref<LineRenderer> line = root->Transform()->Find("Line")->GetComponent<LineRenderer>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->PositionCount(), 3);
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 1, 0));
    EXPECT_TRUE(line->Loop());
    EXPECT_FLOAT_EQ(line->WidthMultiplier(), 0.5f);
    EXPECT_EQ(line->SortingOrder(), -2);

    Ref<SpriteRenderer> sprite = root->Transform()->Find("Sprite")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Color(), Color::Blue());
    EXPECT_TRUE(sprite->FlipY());
    EXPECT_EQ(sprite->DrawMode(), SpriteDrawMode::Sliced);
    EXPECT_EQ(sprite->Size(), Vector2(2, 3));
    EXPECT_EQ(sprite->MaskInteraction(), SpriteMaskInteraction::VisibleOutsideMask);
    // The document names no material, yet the renderer must have one.
    EXPECT_TRUE(sprite->SharedMaterial());
  }
  // The live copy woke: its system got a renderer and plays its burst, then destroys itself.
  Ref<ParticleSystem> ps = copy->GetComponent<ParticleSystem>();
  // The document lists no particle renderer, so this one was added along with the system.
  EXPECT_EQ(copy->GetComponents<ParticleSystemRenderer>().size(), 1u);
  EXPECT_TRUE(ps->IsPlaying());
  // The burst is due at time 0, so one step releases all 5 particles, well under the limit of 50.
  // They live at least 1 second, so none has died yet.
  Step(1, 0.1f);
  EXPECT_EQ(ps->ParticleCount(), 5);
  // A duration of 2 seconds plus a lifetime of at most 2 ends by 4 seconds, and 41 steps of 0.1
  // reach 4.1. The stop action then destroys the object, and the reference to it reads as empty.
  Step(40, 0.1f);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(effect);
}

}  // namespace
}  // namespace Platform::Testing
