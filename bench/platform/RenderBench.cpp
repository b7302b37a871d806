// Figures for gathering a camera's draw list: 5,000 sprite renderers spread over sorting layers
// and orders, all in view, with and without a sorting group around part of them.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/Extensions.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderList.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace Platform;

constexpr int kSprites = 5000;

// The engine is declared first, so it is destroyed last, after the camera reference has gone.
struct Scene {
  std::unique_ptr<Engine> engine;
  Ref<Camera> camera;
};

Scene MakeScene(bool grouped) {
  EngineOptions options;
  options.extensions = App::PlatformExtensions().Without({"Preferences"});
  Scene scene{std::make_unique<Engine>(options), {}};
  // Defined before the loop below assigns these layers by name.
  SortingLayer::Define({"Background", "Default", "Objects", "UI"});
  scene.camera = GameObject::Create("Camera")->AddComponent<Camera>();
  scene.camera->SetOrthographic(true);
  scene.camera->SetOrthographicSize(50);
  scene.camera->Transform()->SetPosition({0, 0, -10});
  Ref<Texture2D> texture = Object::CreateAsset<Texture2D>(64, 64);
  Ref<Sprite> sprite = Sprite::Create(texture, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 64);
  Ref<Transform> group;
  if (grouped) group = GameObject::Create("Group")->AddComponent<SortingGroup>()->Transform();
  const char* layers[] = {"Background", "Default", "Objects", "UI"};
  for (int i = 0; i < kSprites; ++i) {
    Ref<GameObject> object = GameObject::Create("Sprite");
    // The same i % 4 picks the layer, so the group takes 1,250 sprites, exactly those on
    // "Background". The group object is never moved, and SetPosition below comes after the
    // parenting, so both variants lay out the same grid.
    if (grouped && i % 4 == 0) object->Transform()->SetParent(group);
    Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingLayerName(layers[i % 4]);
    // 7919 % 100 is 19, which shares no factor with 100, so the orders jump about (0, 19, 38, ...)
    // and take each value from 0 to 99 once in every 100 sprites. Each order falls in a single
    // layer, as 100 is a multiple of 4, leaving 50 sprites tied on every layer and order pair.
    renderer->SetSortingOrder((i * 7919) % 100);
    object->Transform()->SetPosition(
        {static_cast<float>(i % 100) - 50.0f, static_cast<float>(i / 100) - 25.0f, 0.0f});
  }
  return scene;
}

// The scene is built before the timed loop, and one list is gathered into again and again, so
// storage it keeps between gathers is not paid for each time.
void BM_Gather5000Sprites(benchmark::State& state) {
  Scene scene = MakeScene(state.range(0) != 0);
  RenderList list;
  for (auto _ : state) {
    list.Gather(*scene.camera);
    benchmark::DoNotOptimize(list.Items().data());
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
  state.counters["items"] = static_cast<double>(list.Items().size());
}
BENCHMARK(BM_Gather5000Sprites)->Arg(0)->Arg(1)->ArgName("grouped")->Unit(benchmark::kMillisecond);

}  // namespace
