// The colouring layer under a scripted finger: which colours draw, stamps and points of a
// stroke, completion and its wait, the sounds, the stroke limit and the point limit.
#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/engine/sound/AudioClipSound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/colouring/data/ArtgameLevelData.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/SetField.h"
#include "tests/games/colouring/layers/DrawingLayerFixture.h"

namespace Velmoor::App::Artgame::Testing {
namespace {

using Platform::Ref;
using Platform::Vector2;
using Platform::Testing::SetField;

// Along the contour band, inside it.
const Polyline kAlong{{-2.9f, 1}, {2.9f, 1}};

class DrawingLayerInputTest : public DrawingLayerTest {
 protected:
  void Watch(const Ref<ContourLayer>& layer) {
    layer->Complete().Subscribe([this](ArtgameDrawingLayerComponent&) { ++completions; });
    layer->OnCompleted().AddListener([this] { ++slotCalls; });
  }

  int completions = 0;
  int slotCalls = 0;
};

TEST_F(DrawingLayerInputTest, OnlyAColourOfSomeStrengthTakesThePointer) {
  struct Case {
    const char* name;
    Platform::Color color;
    bool draws;
  };
  // The squares of the four channels must sum to at least 1e-10.
  for (const Case& c :
       {Case{"transparent black", {0, 0, 0, 0}, false},
        Case{"a trace of alpha", {0, 0, 0, 5e-6f}, false},
        Case{"a faint alpha", {0, 0, 0, 2e-5f}, true}, Case{"opaque black", {0, 0, 0, 1}, true}}) {
    auto layer = AddLayer();
    layer->SetCurrentDrawColor(c.color);
    layer->ActivateDrawingMode(nullptr);
    Press({-2, 1});
    EXPECT_EQ(layer->IsDragging(), c.draws) << c.name;
    EXPECT_EQ(layer->IsDrawingLine(), c.draws) << c.name;
    MoveTo({0, 1});
    Release();
    EXPECT_EQ(layer->Lines().size(), c.draws ? 1u : 0u) << c.name;
    EXPECT_EQ(layer->Coverage().PaintedCount() > 0, c.draws) << c.name;
    Platform::Object::Destroy(layer->GameObject());
    Step();
  }
}

TEST_F(DrawingLayerInputTest, ATapMakesATwoPointStrokeBatchedIntoOneStamp) {
  auto layer = StartLayer();
  Press({0.1f, 1});
  ASSERT_EQ(layer->Lines().size(), 1u);
  EXPECT_EQ(layer->Lines()[0]->MeshRenderers.size(), 1u);
  Release();
  const auto& line = *layer->Lines()[0];
  ASSERT_EQ(line.Points.size(), 2u);
  EXPECT_NEAR(line.Points[0].x, 0.1f, 1e-3f);
  EXPECT_NEAR(line.Points[0].y, 1.0f, 1e-3f);
  EXPECT_EQ(line.Points[0], line.Points[1]);
  EXPECT_TRUE(line.MeshRenderers.empty());
  ASSERT_TRUE(line.Renderer);
  EXPECT_EQ(QuadCount(line.Renderer), 1);
  EXPECT_EQ(line.Renderer->GameObject()->Name(), "Drawline batched 0");
  EXPECT_EQ(line.Renderer->SortingOrder(), 1003);
  EXPECT_EQ(line.Renderer->SharedMaterial()->GetInt("_StencilMask"), 0);
  EXPECT_EQ(line.Renderer->SharedMaterial()->Color(), (Platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(pointMaterial->Color(), (Platform::Color{1, 1, 1, 1}));  // the asset is copied
  // The brush of the stroke's width paints the points nearer than 0.25: those at 0 and 0.25.
  EXPECT_EQ(layer->Coverage().PaintedCount(), 2);
  EXPECT_FALSE(layer->IsDrawingLine());
  EXPECT_EQ(layer->CurrentLine(), nullptr);

  // Each stroke's stamps lie one unit deeper than the one before.
  Tap({2, 1});
  ASSERT_EQ(layer->Lines().size(), 2u);
  const auto mesh = layer->Lines()[1]->Renderer->GetComponent<Platform::MeshFilter>()->SharedMesh();
  EXPECT_FLOAT_EQ(mesh->Bounds().Min().z, -1.0f);
}

TEST_F(DrawingLayerInputTest, SmallMovesReplaceTheLastPointAndStampsComeEveryStep) {
  auto layer = StartLayer();
  Press({-2, 1});
  struct Move {
    float x;
    std::size_t points;
    std::size_t stamps;
  };
  // The last point follows the finger until it lies 0.5 from the fixed point before it; stamps
  // come every MeshPointStep (1 here) of path.
  for (const Move& m : {Move{-1.8f, 2, 1}, Move{-1.6f, 2, 1}, Move{-1.4f, 2, 1}, Move{-1.2f, 3, 1},
                        Move{-0.8f, 3, 2}, Move{-0.6f, 4, 2}}) {
    MoveTo({m.x, 1});
    const auto& line = *layer->Lines()[0];
    EXPECT_EQ(line.Points.size(), m.points) << m.x;
    EXPECT_NEAR(line.Points.back().x, m.x, 1e-3f) << m.x;
    EXPECT_EQ(line.MeshRenderers.size(), m.stamps) << m.x;
  }
}

TEST_F(DrawingLayerInputTest, ZeroDelayCompletesInTheFrameNoStrokeIsDrawn) {
  auto layer = StartLayer({.coef = 0.5f, .delay = 0.0f});
  Watch(layer);
  Drag({{-2.9f, 1}, {0.5f, 1}}, 0.2f, false);
  EXPECT_GT(layer->Coverage().PaintedCount(), 12);
  // The threshold is passed, but the finger still draws.
  EXPECT_EQ(completions, 0);
  MoveTo({5, 1});
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(slotCalls, 1);
  EXPECT_TRUE(layer->IsCompleted());
  EXPECT_FALSE(layer->IsDrawingMode());
  EXPECT_EQ(layer->CurrentLine(), nullptr);
  ASSERT_EQ(layer->Lines().size(), 1u);
  // The stroke ran on, in steps of 1, to where the finger left the contour band.
  EXPECT_GE(layer->Lines()[0]->Points.back().x, 2.0f - 1e-3f);
  EXPECT_LE(layer->Lines()[0]->Points.back().x, 3.0f);
}

TEST_F(DrawingLayerInputTest, APendingCompletionWaitsForTheFingerUpForTheWholeDelay) {
  auto layer = StartLayer({.coef = 0.5f, .delay = 0.5f});
  Watch(layer);
  Drag(kAlong);
  EXPECT_TRUE(layer->IsCompleteWaiting());
  StepSeconds(0.3f);
  // A press anywhere, off the contour too, puts the completion off while it lasts.
  Press({0, -3});
  StepSeconds(1.0f);
  EXPECT_EQ(completions, 0);
  Release();
  StepSeconds(0.4f);
  EXPECT_EQ(completions, 0);
  StepSeconds(0.15f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(layer->IsDrawingMode());
}

TEST_F(DrawingLayerInputTest, OnlyTheFirstCompletionSoundsAndAReinitialisedLayerIsSilent) {
  auto layer = AddLayer({.coef = 0.5f, .delay = 0.0f, .layerIndex = 1});
  Watch(layer);
  SetField(layer, "_startSound", Ref<Quarn::Sound::Sound>(SoundOf(0.3f, "start")));
  SetField(layer, "_completeSound", Ref<Quarn::Sound::Sound>(SoundOf(0.3f, "complete")));
  layer->SetCurrentDrawColor({0, 0, 1, 1});
  layer->ActivateDrawingMode(nullptr);
  EXPECT_TRUE(layer->StartSoundInfo().IsPlaying());
  Drag(kAlong);
  ASSERT_EQ(completions, 1);
  EXPECT_TRUE(layer->CompleteSoundInfo().IsPlaying());
  EXPECT_TRUE(layer->WasCompleted());
  StepSeconds(0.5f);

  layer->Initialize(&view, 1, 0);
  EXPECT_FALSE(layer->IsCompleted());
  EXPECT_TRUE(layer->WasCompleted());
  EXPECT_TRUE(layer->Lines().empty());
  layer->ActivateDrawingMode(nullptr);
  EXPECT_FALSE(layer->StartSoundInfo().IsPlaying());
  Drag(kAlong);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(layer->CompleteSoundInfo().IsPlaying());
}

TEST_F(DrawingLayerInputTest, TheFirstLayersStartSoundFollowsThePicturesStartSound) {
  struct Case {
    const char* name;
    int layerIndex;
    float startDelay;
    bool waits;
  };
  for (const Case& c : {Case{"first layer, no start delay", 0, 0.0f, true},
                        Case{"first layer after a start delay", 0, 1.0f, false},
                        Case{"a later layer", 1, 0.0f, false}}) {
    view.startDelay = c.startDelay;
    view.startSoundInfo = Quarn::Sound::SoundUtil::PlayInstance(SoundOf(0.5f, "picture start"));
    auto layer = AddLayer({.layerIndex = c.layerIndex});
    SetField(layer, "_startSound", Ref<Quarn::Sound::Sound>(SoundOf(1.0f, "layer start")));
    layer->ActivateDrawingMode(nullptr);
    EXPECT_EQ(layer->StartSoundInfo().IsPlaying(), !c.waits) << c.name;
    if (c.waits) {
      // 0.1 s after the picture's sound ended.
      StepSeconds(0.55f);
      EXPECT_FALSE(layer->StartSoundInfo().IsPlaying()) << c.name;
      StepSeconds(0.1f);
      EXPECT_TRUE(layer->StartSoundInfo().IsPlaying()) << c.name;
    }
    Platform::Object::Destroy(layer->GameObject());
    StepSeconds(1.0f);
  }
}

TEST_F(DrawingLayerInputTest, AtTheStrokeLimitTheFingerStartsNoStroke) {
  struct Case {
    const char* name;
    int limit;
    int loaded;
  };
  // The default limit is reached by loading, the configured one by drawing.
  for (const Case& c : {Case{"configured", 3, 0}, Case{"default", 1000, 999}}) {
    view.settings.MaxLinesCountPerLayer = c.limit;
    auto layer = StartLayer({.coef = 2.0f});
    LayerData saved;
    saved.Lines.resize(static_cast<std::size_t>(c.loaded),
                       SavedLine({1, 0, 0, 1}, {{0, 100}, {0, 100}}));
    layer->LoadLines(saved, false);
    for (auto tap = static_cast<int>(layer->Lines().size()); tap < c.limit; ++tap) Tap({-2, 1});
    ASSERT_EQ(layer->Lines().size(), static_cast<std::size_t>(c.limit)) << c.name;
    EXPECT_TRUE(layer->IsMaxLinesCount()) << c.name;
    Press({2, 1});
    EXPECT_EQ(layer->Lines().size(), static_cast<std::size_t>(c.limit)) << c.name;
    EXPECT_TRUE(layer->IsDrawingLine()) << c.name;
    Release();
    Platform::Object::Destroy(layer->GameObject());
    Step();
  }
}

TEST_F(DrawingLayerInputTest, AStrokeFullOfPointsEndsAndTheFingerGoesOnInANewOne) {
  auto layer = StartLayer();
  Press({-2, 1});
  auto* line = layer->CurrentLine();
  ASSERT_NE(line, nullptr);
  line->Points.assign(ArtgameDrawingLayerComponent::MaxPointsPerLine, line->Points.front());
  // The provisional last point still moves; the next fixed point would be one too many.
  MoveTo({-1.4f, 1});
  EXPECT_EQ(layer->CurrentLine(), line);
  MoveTo({-0.8f, 1});
  EXPECT_EQ(layer->CurrentLine(), nullptr);
  EXPECT_EQ(line->Points.size(), ArtgameDrawingLayerComponent::MaxPointsPerLine);
  EXPECT_NEAR(line->Points.back().x, -1.4f, 1e-3f);
  EXPECT_TRUE(line->Renderer);
  EXPECT_TRUE(line->MeshRenderers.empty());
  MoveTo({1, 1});
  ASSERT_EQ(layer->Lines().size(), 2u);
  EXPECT_EQ(layer->CurrentLine(), layer->Lines()[1].get());
  // It starts where the finger was in the frame before.
  EXPECT_NEAR(layer->Lines()[1]->Points.front().x, -0.8f, 1e-3f);
  Release();
  EXPECT_EQ(layer->Lines().size(), 2u);
}

}  // namespace
}  // namespace Velmoor::App::Artgame::Testing
