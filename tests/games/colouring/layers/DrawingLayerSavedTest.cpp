// Erase strokes and their indexes, the strokes through the saved drawing and back, thumbnails.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "games/colouring/data/ArtgameLevelData.h"
#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/games/colouring/layers/DrawingLayerFixture.h"

namespace Velmoor::App::Artgame::Testing {
namespace {

using Platform::Ref;
using Platform::Vector2;

// What a stroke looks like to the stencil and the drawing order.
struct Shape {
  bool isErasing;
  int erasingLayer;
  int stencil;
  int order;

  bool operator==(const Shape&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shape& s) {
  return out << (s.isErasing ? "erase" : "paint") << " e" << s.erasingLayer << " stencil "
             << s.stencil << " order " << s.order;
}

std::vector<Shape> ShapesOf(const ContourLayer& layer) {
  std::vector<Shape> shapes;
  for (const auto& line : layer.Lines()) {
    const auto renderer = line->StrokeRenderer();
    shapes.push_back({line->IsErasing, line->ErasingLayer,
                      renderer->SharedMaterial()->GetInt("_StencilMask"),
                      renderer->SortingOrder()});
  }
  return shapes;
}

class DrawingLayerSavedTest : public DrawingLayerTest {
 protected:
  // Paint, erase, paint across the band.
  void PaintErasePaint(const Ref<ContourLayer>& layer) {
    Drag({{-2, 1}, {-0.5f, 1}});
    view.eraseMode = true;
    Drag({{-2.5f, 1}, {0, 1.2f}});
    view.eraseMode = false;
    Drag({{-1, 0.8f}, {1, 0.8f}});
    ASSERT_EQ(layer->Lines().size(), 3u);
  }
};

TEST_F(DrawingLayerSavedTest, PaintErasePaintGivesEraseIndexesZeroZeroOne) {
  // Layer 1 of the picture, second in the completed order: D = 1000, S = -30000.
  auto layer = StartLayer({.layerIndex = 1, .indexAfterCompletion = 2});
  PaintErasePaint(layer);
  EXPECT_EQ(ShapesOf(*layer),
            (std::vector<Shape>{{false, 0, 0, 2003}, {true, 0, 1, 2002}, {false, 1, 1, 2004}}));
  EXPECT_EQ(layer->CurrentErasingLayer(), 1);
  EXPECT_FALSE(layer->WasErasing());
  // An erase stroke is a line through its points at the world origin, its stroke's width.
  const auto& erase = *layer->Lines()[1];
  EXPECT_EQ(erase.ErasingRenderer->GameObject()->Name(), "Erasing_0");
  EXPECT_FALSE(erase.ErasingRenderer->UseWorldSpace());
  EXPECT_EQ(erase.ErasingRenderer->NumCapVertices(), 4);
  EXPECT_FLOAT_EQ(erase.ErasingRenderer->WidthMultiplier(), 0.5f);
  ASSERT_EQ(erase.ErasingRenderer->PositionCount(), static_cast<int>(erase.Points.size()));
  EXPECT_NEAR(erase.ErasingRenderer->GetPosition(0).x, erase.Points[0].x, 1e-5f);
  EXPECT_FLOAT_EQ(erase.ErasingRenderer->GetPosition(0).z, -1.0f);
  // Erasing clears what it passes over.
  EXPECT_FALSE(layer->Coverage().Painted()[0][4]);  // x = -2

  LayerData saved;
  layer->SaveLines(saved);
  ASSERT_EQ(saved.Lines.size(), 3u);
  EXPECT_EQ(saved.Lines[0].Color, (ColorSerializer{1, 0, 0, 1}));
  EXPECT_TRUE(saved.Lines[1].IsErasing());
  EXPECT_EQ(saved.Lines[2].SubIndex, 0);
  EXPECT_NEAR(saved.Lines[0].Points.front().ToVector2().x, -2.0f, 0.011f);
  EXPECT_NEAR(saved.Lines[0].Points.front().ToVector2().y, 1.0f, 0.011f);

  // Through the picture's stored stream, into a fresh layer of the same place.
  ArtgameLevelData written;
  written.Layers = {saved};
  written.OnBeforeWrite();
  ArtgameLevelData read;
  read.PointsStream = written.PointsStream;
  read.OnAfterRead();
  ASSERT_EQ(read.Layers.size(), 1u);
  Platform::Object::Destroy(layer->GameObject());
  Step();
  auto loaded = AddLayer({.layerIndex = 1, .indexAfterCompletion = 2});
  loaded->LoadLines(read.Layers[0], true);
  EXPECT_TRUE(loaded->IsCompleted());
  EXPECT_EQ(
      ShapesOf(*loaded),
      (std::vector<Shape>{{false, 0, 0, -29997}, {true, 0, 1, -29998}, {false, 1, 1, -29996}}));
  // Loading leaves the running erase index alone.
  EXPECT_EQ(loaded->CurrentErasingLayer(), 0);
  ASSERT_TRUE(loaded->StencilFill255());
  EXPECT_EQ(loaded->StencilFill255()->SortingOrder(), -29999);
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(loaded->Lines()[i]->Points.size(), saved.Lines[i].Points.size()) << i;
    EXPECT_EQ(loaded->Lines()[i]->Index, static_cast<int>(i));
  }
  EXPECT_EQ(loaded->Lines()[0]->Renderer->GameObject()->Name(), "Drawline batched 0");
}

TEST_F(DrawingLayerSavedTest, ErasingLayersGoUpAtEveryPaintStrokeAfterAnEraseStroke) {
  struct Case {
    std::string strokes;  // P paint, E erase
    std::vector<int> erasingLayers;
  };
  for (const Case& c : {Case{"", {}}, Case{"PEP", {0, 0, 1}}, Case{"EEP", {0, 0, 1}},
                        Case{"PPEEPP", {0, 0, 0, 0, 1, 1}}, Case{"PEPEPE", {0, 0, 1, 1, 2, 2}}}) {
    LayerData layer;
    for (char kind : c.strokes)
      layer.Lines.push_back(SavedLine({0.2f, 0.4f, 0.6f, kind == 'E' ? 0.0f : 1.0f}));
    EXPECT_EQ(ContourLayer::ErasingLayersOf(layer), c.erasingLayers) << c.strokes;
  }
}

TEST_F(DrawingLayerSavedTest, StampRotationsWrapIn32BitsFromStamp464On) {
  // 79 crossings of the band, 474 long: the first point and a stamp every 1 short of the end.
  std::vector<Vector2ShortSerializer> points;
  for (int i = 0; i < 80; ++i)
    points.push_back({static_cast<std::int16_t>(i % 2 ? 300 : -300), 100});
  LayerData saved;
  saved.Lines.push_back(SavedLine({1, 1, 0, 1}, points));
  auto layer = AddLayer();
  layer->LoadLines(saved, false);
  const auto mesh = layer->Lines()[0]->Renderer->GetComponent<Platform::MeshFilter>()->SharedMesh();
  ASSERT_EQ(mesh->VertexCount(), 4 * 474);
  const auto& quad = Common::Line::QuadMesh()->Vertices();
  const float corner = std::atan2(quad[0].y, quad[0].x);
  const auto angleOf = [&](int k) {
    const auto& v = mesh->Vertices();
    Platform::Vector3 centre;
    for (int i = 0; i < 4; ++i) centre = centre + v[static_cast<std::size_t>(4 * k + i)] * 0.25f;
    const auto d = v[static_cast<std::size_t>(4 * k)] - centre;
    const float degrees = (std::atan2(d.y, d.x) - corner) * 180.0f / 3.14159265f;
    return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
  };
  // (k × k × 10000) mod 360 with the product wrapped: 160 for 463, then -96 and -256.
  EXPECT_NEAR(angleOf(463), 160.0f, 0.05f);
  EXPECT_NEAR(angleOf(464), 264.0f, 0.05f);
  EXPECT_NEAR(angleOf(465), 104.0f, 0.05f);
}

TEST_F(DrawingLayerSavedTest, AThumbnailPlacesTheStrokesAtItsCornerAndScale) {
  view.position = {10, 20};
  ArtgameLevelData picture;
  picture.DrawingPosition = {-400, -350};
  LayerData saved;
  saved.Lines.push_back(SavedLine({0, 1, 0, 1}, {{0, 100}, {0, 100}}));
  saved.Lines.push_back(SavedLine({0, 0, 0, 0}, {{-200, 100}, {200, 100}}));
  auto layer = AddLayer({.layerIndex = 2, .indexAfterCompletion = 0});
  layer->InitializeThumbnail(&view, 2, 0);
  layer->GenerateDrawedLines(&view, picture, &saved, {}, 0.5f);
  EXPECT_TRUE(layer->IsCompleted());
  ASSERT_EQ(layer->Lines().size(), 2u);
  // (0, 1) relative to the saved corner (-4, -3.5), halved, from (10, 20).
  const auto bounds =
      layer->Lines()[0]->Renderer->GetComponent<Platform::MeshFilter>()->SharedMesh()->Bounds();
  EXPECT_NEAR(bounds.Center().x, 12.0f, 1e-3f);
  EXPECT_NEAR(bounds.Center().y, 22.25f, 1e-3f);
  // The stamp keeps its size in the layer's space.
  EXPECT_NEAR(bounds.Size().x, 0.5f, 1e-3f);
  EXPECT_EQ(layer->Lines()[0]->Renderer->SortingOrder(), -31997);
  const auto& erase = *layer->Lines()[1]->ErasingRenderer;
  EXPECT_NEAR(erase.GetPosition(1).x, 13.0f, 1e-3f);
  EXPECT_FLOAT_EQ(erase.WidthMultiplier(), 0.25f);
  EXPECT_EQ(erase.SortingOrder(), -31998);
  // The points themselves stay relative to the saved corner.
  EXPECT_NEAR(layer->Lines()[0]->Points[0].y, 4.5f, 1e-4f);
  EXPECT_TRUE(layer->StencilFill255());
}

}  // namespace
}  // namespace Velmoor::App::Artgame::Testing
