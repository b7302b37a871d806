// Figures for the drawing canvas on a 1024 × 1024 line drawing (a grid of 64 boxes with
// two-pixel walls): building the canvas with its zones, one tap-to-fill of a box, and one fade
// step over the whole picture.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "framework/FrameworkTypes.h"
#include "framework/widgets/painting/DrawingCanvas.h"
#include "framework/widgets/painting/FillPainter.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"

namespace {

using Platform::Ref;
using Velmoor::Wordvale::Drawing::DrawingCanvas;
using Velmoor::Wordvale::Drawing::FillPainter;

// Times three operations of the drawing canvas on a picture made in memory. LineDrawing paints the
// walls into a texture and hands it over as a sprite on a renderer, which the canvas or the
// painter takes as its borders. The benchmarks start the engine before anything else, so that it
// is also the last to be destroyed, and dispose of their canvas or painter themselves.
constexpr int kSize = 1024;

std::unique_ptr<Platform::Engine> NewWidgetsEngine() {
  Quarn::RegisterFrameworkTypes(Base::Reflection::Registry::Global());
  Platform::EngineOptions options;
  options.extensions = App::PlatformExtensions().Without({"Preferences"});
  return std::make_unique<Platform::Engine>(options);
}

Ref<Platform::SpriteRenderer> LineDrawing() {
  Ref<Platform::Texture2D> texture =
      Platform::Object::CreateAsset<Platform::Texture2D>(kSize, kSize);
  std::vector<Platform::Color32> pixels(static_cast<std::size_t>(kSize) * kSize);
  // A wall fills the first two columns and rows of each 128-pixel cell, giving 8 × 8 boxes. Pixel
  // (129, 50) is wall, since 129 % 128 is 1; (500, 500) is clear, since 500 % 128 is 116. The
  // boxes at the far edges have no wall there and end with the picture.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      pixels[static_cast<std::size_t>(x + y * kSize)] = (x % 128 < 2 || y % 128 < 2)
                                                            ? Platform::Color32(0, 0, 0, 255)
                                                            : Platform::Color32(0, 0, 0, 0);
  texture->SetPixels32(pixels);
  // SetPixels32 changes the texture's own pixel data; Apply makes the change take effect for
  // rendering.
  texture->Apply();
  Ref<Platform::SpriteRenderer> renderer =
      Platform::GameObject::Create("Borders")->AddComponent<Platform::SpriteRenderer>();
  renderer->SetSprite(Platform::Sprite::Create(texture, Platform::Rect(0, 0, kSize, kSize),
                                               {0.5f, 0.5f}, 1.0f, 0,
                                               Platform::SpriteMeshType::FullRect));
  return renderer;
}

void BM_CanvasZonesFor1024Drawing(benchmark::State& state) {
  auto engine = NewWidgetsEngine();
  Ref<Platform::SpriteRenderer> borders = LineDrawing();
  for (auto _ : state) {
    // Made and disposed of inside the loop, so the figure covers the teardown as well as the
    // zones.
    DrawingCanvas canvas(borders, nullptr, {{1, 1}});
    benchmark::DoNotOptimize(canvas.TotalZoneCount());
    canvas.Dispose();
  }
  state.SetItemsProcessed(state.iterations() * kSize * kSize);
}
BENCHMARK(BM_CanvasZonesFor1024Drawing)->Unit(benchmark::kMillisecond);

void BM_CanvasFillOfABox(benchmark::State& state) {
  auto engine = NewWidgetsEngine();
  Ref<Platform::Camera> camera =
      Platform::GameObject::Create("Camera")->AddComponent<Platform::Camera>();
  camera->SetOrthographic(true);
  // An orthographic size is half the height of the view, so 512 makes the camera see 1,024 units
  // from bottom to top.
  camera->SetOrthographicSize(kSize / 2.0f);
  FillPainter painter(LineDrawing(), nullptr, nullptr, {}, camera);
  painter.SetPencil({});
  // Looked up once before the loop, so finding the zone is not part of the fill's time. The point
  // lies inside a box, well off its walls, and is the same one the fill starts from.
  const int zone = painter.Canvas().GetZoneAtPoint(500, 500);
  for (auto _ : state) painter.FillZoneAndApplyMarkedPixelChanges({500, 500}, zone);
  painter.Dispose();
}
BENCHMARK(BM_CanvasFillOfABox)->Unit(benchmark::kMicrosecond);

void BM_CanvasFadeStep(benchmark::State& state) {
  auto engine = NewWidgetsEngine();
  DrawingCanvas canvas(LineDrawing(), nullptr, {});
  // Marks every third pixel of row 512, from x 0 to 1023, which makes 342 pixels. The marking is
  // done once, ahead of the timing.
  for (int x = 0; x < kSize; x += 3) canvas.MarkPixelToChange(x, 512, {255, 0, 0, 255}, true);
  for (auto _ : state) canvas.ApplyFade(0.1f);
  // Counts all pixels of the picture per step, not just the marked ones.
  state.SetItemsProcessed(state.iterations() * kSize * kSize);
  canvas.Dispose();
}
BENCHMARK(BM_CanvasFadeStep)->Unit(benchmark::kMillisecond);

}  // namespace
