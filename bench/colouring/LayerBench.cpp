// A colouring picture of three layers holding 1000 batched strokes between them (loaded from a
// saved drawing, as a reopened picture gets them): a frame of the scene with the first layer
// active and the two others in the completed order (the engine's frame and the gathering of the
// camera's draw list, as a renderer does each frame), and the load of the 1000 strokes. Beside
// each figure stands its floor: the same frame with as many plain one-quad renderers, and the
// creation of as many plain scene objects.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "bench/ShippedLayers.h"
#include "games/colouring/ArtgameGameTypes.h"
#include "games/colouring/data/ArtgameLevelData.h"
#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"
#include "games/colouring/layers/IArtgameDrawingLayerHost.h"
#include "games/common/strokes/Line.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/render/Shader.h"
#include "platform/testing/SetField.h"

namespace {

using namespace Velmoor::App::Artgame;
using Platform::Ref;
using Platform::Testing::SetField;

constexpr float kPictureFrame = 1.0f / 60.0f;
constexpr int kPictureLayers = 3;
constexpr int kPictureStrokes = 1000;

void RegisterOnce() {
  static const bool registered = [] {
    auto& registry = Base::Reflection::Registry::Global();
    RegisterArtgameGameTypes(registry);
    return true;
  }();
  (void)registered;
}

// What the layers read of the picture view; the picture is being looked at, not drawn on.
class BenchView final : public IArtgameDrawingLayerHost {
 public:
  Ref<Platform::Camera> Camera() const override { return camera; }
  Velmoor::App::Common::StrokeSettings Settings() const override { return {}; }
  Ref<Quarn::Sound::Sound> DrawSound() const override { return nullptr; }
  Ref<Platform::BoxCollider2D> BoundsCollider() const override { return bounds; }
  bool IsEraseMode() const override { return false; }
  float StartDelay() const override { return 1.0f; }
  const Quarn::Sound::AudioInfo& StartSoundInfo() const override { return startSound; }
  Platform::Vector2 Position() const override { return {}; }
  Platform::Vector3 CameraInitialPosition() const override { return {0, 0, -500}; }
  float CameraOrthoSize() const override { return 5.0f; }
  void StartZoom(const Platform::Vector2&, const Platform::Vector2&, float,
                 std::function<void()>) override {}
  void StartZoom(float, const Platform::Vector3&, float, std::function<void()>) override {}

  Ref<Platform::Camera> camera;
  Ref<Platform::BoxCollider2D> bounds;
  Quarn::Sound::AudioInfo startSound;
};

// A scribble of 12 points, about 9 units of path at the default stamp step of 2: 5 stamps.
LineData Scribble(int i) {
  LineData line;
  line.Color = {0.1f * static_cast<float>(i % 10), 0.5f, 1.0f, i % 17 == 16 ? 0.0f : 1.0f};
  const auto x0 = static_cast<std::int16_t>(-350 + (i * 37) % 700);
  const auto y0 = static_cast<std::int16_t>(-300 + (i * 53) % 600);
  for (int k = 0; k < 12; ++k)
    line.Points.push_back({static_cast<std::int16_t>(x0 + 75 * k),
                           static_cast<std::int16_t>(y0 + (k % 2 ? 40 : -40))});
  return line;
}

// The saved strokes of the three layers, 1000 in all.
std::vector<LayerData> SavedLayers() {
  std::vector<LayerData> layers(kPictureLayers);
  for (int i = 0; i < kPictureStrokes; ++i)
    layers[static_cast<std::size_t>(i % kPictureLayers)].Lines.push_back(Scribble(i));
  return layers;
}

struct PictureWorld {
  PictureWorld() {
    auto cameraObject = Platform::GameObject::Create("GameCamera");
    // A stroke's stamps lie at z = -Index: the camera stands below the deepest of them.
    cameraObject->Transform()->SetPosition({0, 0, -500});
    view.camera = cameraObject->AddComponent<Platform::Camera>();
    view.camera->SetOrthographic(true);
    view.camera->SetOrthographicSize(5.0f);
    picture = Platform::GameObject::Create("Drawing");
    auto boundsObject = Platform::GameObject::Create("Bounds");
    boundsObject->Transform()->SetParent(picture->Transform(), false);
    view.bounds = boundsObject->AddComponent<Platform::BoxCollider2D>();
    view.bounds->SetSize({10, 8});
    view.bounds->SetEnabled(false);
    mask = Platform::Material::Create(Platform::Shader::Find("Stencil/Fill"));
    paint = Platform::Material::Create(Platform::Shader::Find("Stencil/Stroke"));
  }

  // Three fresh layers, initialised as a visit starts them.
  void AddLayers() {
    for (int i = 0; i < kPictureLayers; ++i) {
      auto object = Platform::GameObject::Create("Layer" + std::to_string(i));
      object->Transform()->SetParent(picture->Transform(), false);
      auto layer = object->AddComponent<ArtgameDrawingLayerComponent>();
      SetField(layer, "_pointMaterial", paint);
      SetField(layer, "_maskMaterial", mask);
      SetField(layer, "_eraseLineMaterial", paint);
      SetField(layer, "_width", 0.5f);
      layer->Initialize(&view, i, i);
      layers.push_back(layer);
    }
  }
  void LoadLayers(const std::vector<LayerData>& saved) {
    for (int i = 0; i < kPictureLayers; ++i)
      layers[static_cast<std::size_t>(i)]->LoadLines(saved[static_cast<std::size_t>(i)], false);
  }
  // The measured frames: the engine's frame and the camera's draw list.
  void Frames(benchmark::State& state) {
    Platform::RenderList list;
    for (auto _ : state) {
      engine.Tick(kPictureFrame);
      list.Gather(*view.camera);
    }
    state.counters["items"] = static_cast<double>(list.Items().size());
    state.counters["vertices"] = static_cast<double>(list.Vertices().size());
  }
  void DestroyLayers() {
    for (const auto& layer : layers) Platform::Object::Destroy(layer->GameObject());
    layers.clear();
    engine.Tick(kPictureFrame);
  }

  Platform::Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-colouring-bench",
       .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  [[maybe_unused]] const bool shippedLayers = Bench::ApplyShippedLayerTables();
  BenchView view;
  Ref<Platform::GameObject> picture;
  Ref<Platform::Material> mask, paint;
  std::vector<Ref<ArtgameDrawingLayerComponent>> layers;
};

void BM_FrameOfAPictureWith1000Strokes(benchmark::State& state) {
  RegisterOnce();
  PictureWorld world;
  world.AddLayers();
  world.LoadLayers(SavedLayers());
  // Reopened unfinished at its first layer: the others stay in the completed order.
  world.layers[0]->SetCurrentDrawColor({1, 0, 0, 1});
  world.layers[0]->ActivateDrawingMode(nullptr);
  world.engine.Tick(2.0f);  // the fade-in over
  world.Frames(state);
  std::size_t strokes = 0;
  for (const auto& layer : world.layers) strokes += layer->Lines().size();
  state.counters["strokes"] = static_cast<double>(strokes);
}
BENCHMARK(BM_FrameOfAPictureWith1000Strokes)->Unit(benchmark::kMicrosecond);

// The floor of the frame: as many renderers of one shared quad and material, nothing else.
void BM_FrameWith1000PlainQuads(benchmark::State& state) {
  RegisterOnce();
  PictureWorld world;
  for (int i = 0; i < kPictureStrokes; ++i) {
    auto object = Platform::GameObject::Create("Quad");
    object->Transform()->SetParent(world.picture->Transform(), false);
    object->Transform()->SetPosition({static_cast<float>(i % 10) - 5.0f, 0, 0});
    object->AddComponent<Platform::MeshFilter>()->SetSharedMesh(
        Velmoor::App::Common::Line::QuadMesh());
    auto renderer = object->AddComponent<Platform::MeshRenderer>();
    renderer->SetSharedMaterial(world.paint);
  }
  world.engine.Tick(kPictureFrame);
  world.Frames(state);
}
BENCHMARK(BM_FrameWith1000PlainQuads)->Unit(benchmark::kMicrosecond);

void BM_Load1000Strokes(benchmark::State& state) {
  RegisterOnce();
  PictureWorld world;
  const std::vector<LayerData> saved = SavedLayers();
  for (auto _ : state) {
    state.PauseTiming();
    world.AddLayers();
    state.ResumeTiming();
    world.LoadLayers(saved);
    state.PauseTiming();
    world.DestroyLayers();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Load1000Strokes)->Unit(benchmark::kMillisecond);

// The floor of the load: as many plain scene objects made under the picture.
void BM_Create1000PlainObjects(benchmark::State& state) {
  RegisterOnce();
  PictureWorld world;
  std::vector<Ref<Platform::GameObject>> objects;
  objects.reserve(kPictureStrokes);
  for (auto _ : state) {
    for (int i = 0; i < kPictureStrokes; ++i) {
      auto object = Platform::GameObject::Create("Plain");
      object->Transform()->SetParent(world.picture->Transform(), true);
      objects.push_back(object);
    }
    state.PauseTiming();
    for (const auto& object : objects) Platform::Object::Destroy(object);
    objects.clear();
    world.engine.Tick(kPictureFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Create1000PlainObjects)->Unit(benchmark::kMillisecond);

}  // namespace
