// The bedtime stories page view: a headless frame of a fork page showing both pictures (each a
// sky, a ground and a character with 40 fireflies in flight) while the left half is highlighted;
// a page change from one fork page to the other (both pictures rebuilt, their particles switched
// off and on again), with the frame that destroys the old pictures.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "games/bedtime_stories/story/StoryConfig.h"
#include "games/bedtime_stories/story/StoryPageInformer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace Velmoor::App::BedtimeStories;
using Platform::Ref;

constexpr float kFrame = 1.0f / 60.0f;

Ref<Platform::GameObject> Sprite(const std::string& name, const Ref<Platform::Transform>& parent,
                                 const Platform::Vector3& position) {
  Ref<Platform::GameObject> object = Platform::GameObject::Create(name);
  object->Transform()->SetParent(parent, false);
  object->Transform()->SetLocalPosition(position);
  object->AddComponent<Platform::SpriteRenderer>();
  return object;
}

// A picture template: sky, ground, a character and its fireflies, out of the camera's sight.
Ref<Platform::GameObject> Picture(const std::string& name, float x) {
  Ref<Platform::GameObject> root = Platform::GameObject::Create(name);
  root->Transform()->SetLocalPosition({100.0f, 0.0f, 0.0f});
  Sprite("Sky", root->Transform(), {x, 0.0f, 0.2f});
  Sprite("Ground", root->Transform(), {x, -3.5f, 0.1f});
  Sprite("Character", root->Transform(), {x, -0.8f, 0.0f});
  Ref<Platform::GameObject> flies = Platform::GameObject::Create("Fireflies");
  flies->Transform()->SetParent(root->Transform(), false);
  flies->AddComponent<Platform::ParticleSystem>();
  return root;
}

struct PageWorld {
  PageWorld() {
    ::App::RegisterModules();
    const Ref<Platform::GameObject> camera = Platform::GameObject::Create("Camera");
    camera->Transform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
    camera->AddComponent<Platform::Camera>();
    const Ref<Platform::GameObject> view = Platform::GameObject::Create("Story");
    const Ref<Platform::GameObject> pages = Platform::GameObject::Create("Pages");
    pages->Transform()->SetParent(view->Transform(), false);
    const Ref<Platform::GameObject> mask = Sprite("Mask", view->Transform(), {0.0f, 0.0f, -1.5f});
    informer = view->AddComponent<StoryPageInformer>();
    informer->_pagesContainer = pages->Transform();
    informer->_mask = mask->Transform();
    informer->_leftPageDarkner = Sprite("LeftDarkner", view->Transform(), {-4.45f, 0.0f, -1.0f})
                                     ->GetComponent<Platform::SpriteRenderer>();
    informer->_rightPageDarkner = Sprite("RightDarkner", view->Transform(), {4.45f, 0.0f, -1.0f})
                                      ->GetComponent<Platform::SpriteRenderer>();
    for (int i = 0; i < 2; ++i) {
      forks[i] = Platform::ScriptableObject::CreateInstance<StoryPageConfigFork>();
      forks[i]->Background = Picture("Left" + std::to_string(i), -4.45f);
      forks[i]->Foreground = Picture("Right" + std::to_string(i), 4.45f);
      forks[i]->RememberChoose = true;
    }
    informer->SetPage(forks[0], {"a"});
    // The fireflies back on and in flight.
    for (int frame = 0; frame < 120; ++frame) engine.Tick(kFrame);
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-bedtime-bench";
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  Ref<StoryPageInformer> informer;
  Ref<StoryPageConfigFork> forks[2];
};

void BM_ForkPageFrameWithBothPicturesAndParticles(benchmark::State& state) {
  PageWorld world;
  world.informer->DoGray(false, true, {});
  for (auto _ : state) world.engine.Tick(kFrame);
}
BENCHMARK(BM_ForkPageFrameWithBothPicturesAndParticles)->Unit(benchmark::kMicrosecond);

void BM_PageChange(benchmark::State& state) {
  PageWorld world;
  int page = 0;
  for (auto _ : state) {
    page = 1 - page;
    world.informer->SetPage(world.forks[page], {"a", "b"});
    world.engine.Tick(kFrame);
  }
}
BENCHMARK(BM_PageChange)->Unit(benchmark::kMicrosecond);

}  // namespace
