// Figures for the English drawing location on a 1024 × 1024 page: one tap-to-fill of a zone of
// 1024 × 1024 pixels (the whole 1025-pixel window), one gallery thumbnail of the page (the CPU
// path of the render-texture blits), and one frame of sparkles over ten zones.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/locations/drawing/DrawingDataProvider.h"
#include "english/locations/drawing/DrawingSparkleParticleSystemController.h"
#include "english/locations/drawing/WQKFillPainter.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"

namespace {

using Platform::Ref;
using namespace Velmoor::App::Wordvale;

// Times three costs of the drawing location, each on an engine of its own. A generated page with a
// closed frame of lines serves the fill and the thumbnail, while the sparkles need only a particle
// system and lists of points. Each benchmark creates the engine first, so it is destroyed after
// the other locals, and turns logging back on at the end.
constexpr int kZone = 1024;
constexpr int kSize = kZone + 2 * 24;  // a frame of lines around the zone, clear of the edges

// Switches logging off globally; the benchmarks restore it themselves, as nothing here does so
// when the engine is destroyed.
std::unique_ptr<Platform::Engine> NewEngine() {
  RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
  Quarn::LogUtil::LoggingDisabled = true;
  Platform::EngineOptions options;
  options.extensions = App::PlatformExtensions().Without({"Preferences"});
  return std::make_unique<Platform::Engine>(options);
}

// Lines two pixels wide around a 1024 × 1024 inside.
Ref<Platform::Texture2D> FramePicture() {
  auto texture = Platform::Object::CreateAsset<Platform::Texture2D>(kSize, kSize);
  std::vector<Platform::Color32> pixels(static_cast<std::size_t>(kSize) * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // With a page of 1072, the lines take columns and rows 22, 23, 1048 and 1049, leaving 24 to
      // 1047 inside, exactly 1024 pixels. The second half of the condition cuts the lines off at
      // the frame's corners: pixel (22, 5) is in a line's column but stays clear.
      const bool line = (x == 22 || x == 23 || x == kSize - 23 || x == kSize - 24 || y == 22 ||
                         y == 23 || y == kSize - 23 || y == kSize - 24) &&
                        x >= 22 && x <= kSize - 23 && y >= 22 && y <= kSize - 23;
      // Every pixel is black, so only alpha tells a line from empty paper.
      pixels[static_cast<std::size_t>(x + y * kSize)] = Platform::Color32(0, 0, 0, line ? 255 : 0);
    }
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

Ref<Platform::SpriteRenderer> Borders(const Ref<Platform::Texture2D>& texture) {
  auto renderer = Platform::GameObject::Create("Borders")->AddComponent<Platform::SpriteRenderer>();
  // One pixel per unit and a central pivot put the page at -536 to 536 in world space.
  renderer->SetSprite(Platform::Sprite::Create(texture, Platform::Rect(0, 0, kSize, kSize),
                                               {0.5f, 0.5f}, 1.0f, 0,
                                               Platform::SpriteMeshType::FullRect));
  return renderer;
}

void BM_DrawingFillOf1024Zone(benchmark::State& state) {
  auto engine = NewEngine();
  auto camera = Platform::GameObject::Create("Camera")->AddComponent<Platform::Camera>();
  camera->SetOrthographic(true);
  // Half the view's height, just over the page's 536, so the whole page is in view.
  camera->SetOrthographicSize(540);
  camera->Transform()->SetPosition({0, 0, -10});
  WQKFillPainter painter(Borders(FramePicture()), nullptr, nullptr, {{0, 0}}, camera);
  painter.SetPencil({});
  // The half-unit offset hits the centre of pixel 536 on each axis, well inside the zone and not
  // on a border between pixels. The painter takes pointer data, so the point is first turned into
  // screen coordinates.
  const Platform::Vector3 screen = camera->WorldToScreenPoint({0.5f, 0.5f, 0});
  Platform::PointerEventData data({});
  data.SetPosition({screen.x, screen.y});
  for (auto _ : state) painter.BeginDraw(data, false);
  // Counts the zone's 1,048,576 pixels per tap, so the rate reads as pixels filled.
  state.SetItemsProcessed(state.iterations() * kZone * kZone);
  painter.Dispose();
  Quarn::LogUtil::LoggingDisabled = false;
}
BENCHMARK(BM_DrawingFillOf1024Zone)->Unit(benchmark::kMillisecond);

void BM_DrawingThumbnailOf1024Page(benchmark::State& state) {
  auto engine = NewEngine();
  const Ref<Platform::Texture2D> border = FramePicture();
  auto drawing = Platform::Object::CreateAsset<Platform::Texture2D>(kSize, kSize);
  std::vector<Platform::Color32> pixels(static_cast<std::size_t>(kSize) * kSize,
                                        Platform::Color32(200, 40, 90, 255));
  drawing->SetPixels32(pixels);
  drawing->Apply();
  for (auto _ : state) {
    // 1072 to 256 is a reduction of about 4.19, so thumbnail pixels do not line up with whole page
    // pixels.
    auto thumbnail = DrawingDataProvider::CreateThumbnailTexture(drawing, border, 256, 256);
    benchmark::DoNotOptimize(thumbnail.Get());
    // Destroyed at once, inside the timing, so that textures do not pile up over the iterations.
    Platform::Object::DestroyImmediate(thumbnail);
  }
  Quarn::LogUtil::LoggingDisabled = false;
}
BENCHMARK(BM_DrawingThumbnailOf1024Page)->Unit(benchmark::kMillisecond);

void BM_DrawingSparkleFrameOverTenZones(benchmark::State& state) {
  auto engine = NewEngine();
  auto system = Platform::GameObject::Create("Sparkles")->AddComponent<Platform::ParticleSystem>();
  system->Main().maxParticles = 1000;
  system->Main().duration = 1.0f;
  system->Main().startLifetime = 1.0f;
  // The system emits nothing by itself, so the particles measured come from the controller.
  system->Emission().enabled = false;
  system->Play();
  DrawingSparkleParticleSystemController sparkles(system, nullptr);
  std::vector<Platform::Vector3> points(26214);
  // Lays the points in rows of 512: point 513 lands at (1, 1), and the last row, 51, is only
  // partly filled.
  for (std::size_t i = 0; i < points.size(); ++i)
    points[i] = {static_cast<float>(i % 512), static_cast<float>(i / 512), 0};
  // Zones 2 to 11, ten in number, all sharing the same points.
  for (int zone = 2; zone < 12; ++zone) sparkles.ApplyEffect(zone, points, true);
  for (auto _ : state) {
    engine->Tick(1.0f / 60.0f);
    // Called by hand after each tick, so a frame covers both the particle system and the
    // controller.
    sparkles.HandleUpdated();
  }
  benchmark::DoNotOptimize(system->ParticleCount());
  sparkles.Dispose();
  Quarn::LogUtil::LoggingDisabled = false;
}
BENCHMARK(BM_DrawingSparkleFrameOverTenZones)->Unit(benchmark::kMicrosecond);

}  // namespace
