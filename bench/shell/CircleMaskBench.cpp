// The circle mask's Draw, which runs on every update of the screen's circle reveal: the view split
// at the hole, two clippings of 72-point outlines, ear clipping and the mesh upload.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "shell/app/effects/CircleCameraEffectController.h"

namespace {

void BM_CircleMaskDraw(benchmark::State& state) {
  App::RegisterModules();
  Platform::EngineOptions options;
  options.extensions = App::PlatformExtensions().Without({"Preferences"});
  Platform::Engine engine(options);
  auto camera = Platform::GameObject::Create("Camera")->AddComponent<Platform::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  camera->Transform()->SetPosition({0, 0, -10});
  auto filter = Platform::GameObject::Create("Mask")->AddComponent<Platform::MeshFilter>();
  Velmoor::App::CircleCameraEffectController controller(filter, camera);
  float scale = 0.5f;
  for (auto _ : state) {
    // A hole that grows and shrinks as the reveal's steps do.
    scale = scale > 4.0f ? 0.5f : scale + 0.05f;
    controller.Draw(Platform::Bounds({1.0f, -0.5f, 0.0f}, {scale * 2, scale * 2, 0.0f}));
    benchmark::DoNotOptimize(filter->SharedMesh()->VertexCount());
  }
}
BENCHMARK(BM_CircleMaskDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
