// The frame cost off-screen of the sampler scene with 2,000 sprites moving over it, for each
// renderer: OpenGL ES on Mesa's software rasteriser, and SDL's software renderer; and on OpenGL ES
// a frame of 300 sprites whose own materials scroll their textures, a third of them drawn by a
// content shader's own program.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/app/SamplerWorld.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Times whole frames of two scenes built on SamplerWorld, from which both take their engine and
// backend. Each scene's constructor creates its objects, keeps references to what it will change,
// and runs five frames so that first-use work stays out of the figures. Its Frame then changes
// every kept transform or material before ticking the engine once. The benchmarks first check that
// the wanted renderer is really active, and skip otherwise.
constexpr int kSprites = 2000;

struct MovingSprites : SamplerWorld {
  explicit MovingSprites(Platform::Sdl::RendererKind renderer) : SamplerWorld(renderer) {
    const Platform::Ref<Platform::Sprite> pictures[] = {
        Platform::Resources::Load<Platform::Sprite>("Sampler/Star"),
        Platform::Resources::Load<Platform::Sprite>("Sampler/Circle")};
    for (int i = 0; i < kSprites; ++i) {
      Platform::Ref<Platform::GameObject> object = Platform::GameObject::Create("Mover");
      Platform::Ref<Platform::SpriteRenderer> sprite =
          object->AddComponent<Platform::SpriteRenderer>();
      // Stars and circles alternate in creation order, so neighbouring sprites use different
      // pictures.
      sprite->SetSprite(pictures[i % 2]);
      sprite->SetColor(Platform::Color(0.5f + 0.5f * std::sin(i * 0.37f), 0.6f, 0.9f, 0.8f));
      object->Transform()->SetLocalScale({0.5f, 0.5f, 1});
      movers.push_back(object->Transform());
    }
    for (int i = 0; i < 5; ++i) Frame();
  }

  // Every sprite a step along its own path, then one frame.
  void Frame() {
    ++frame;
    for (int i = 0; i < kSprites; ++i) {
      // The phase depends on the index, so the sprites spread out instead of moving as one, within
      // 6 units sideways and 3.2 up or down. In frame 50, sprite 10 has t = 7.1 and stands near
      // (4.0, -2.5).
      const float t = frame * 0.02f + i * 0.61f;
      movers[static_cast<std::size_t>(i)]->SetPosition(
          {6.0f * std::sin(t * 0.7f + i), 3.2f * std::cos(t + i * 0.3f), 0});
    }
    engine.Tick(1.0f / 60.0f);
  }

  std::vector<Platform::Ref<Platform::Transform>> movers;
  int frame = 0;
};

void BM_SamplerWithMovingSprites(benchmark::State& state) {
  // Argument 0 is OpenGL ES and 1 is SDL's renderer; the two Arg calls at the registration must
  // match this.
  const auto renderer =
      state.range(0) == 0 ? Platform::Sdl::RendererKind::Gl : Platform::Sdl::RendererKind::Sdl;
  MovingSprites world(renderer);
  if (world.backend->ActiveRenderer() != renderer) {
    state.SkipWithError("this renderer cannot start here");
    return;
  }
  for (auto _ : state) world.Frame();
  state.SetLabel(renderer == Platform::Sdl::RendererKind::Gl ? "gl" : "sdl");
  state.counters["items"] = world.backend->LastFrameItems();
}
BENCHMARK(BM_SamplerWithMovingSprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

constexpr int kSurfaces = 300;

// Always asks for OpenGL ES, since the shader it defines is written as GLSL source.
struct ScrollingSurfaces : SamplerWorld {
  ScrollingSurfaces() : SamplerWorld(Platform::Sdl::RendererKind::Gl) {
    // Must be defined before the Find below looks it up by the same name. The default tint of all
    // ones leaves the colour unchanged.
    Platform::Shader::Define({"Bench/Tinted",
                              {{"_MainTex", Platform::ShaderPropertyType::Texture, {}},
                               {"_Tint", Platform::ShaderPropertyType::Color, {1, 1, 1, 1}}},
                              Platform::RenderQueue::Transparent,
                              Platform::ShaderBlend::Alpha},
                             {}, R"(
uniform vec4 _Tint;
void main() { Emit(texture(_MainTex, v_uv) * v_color * _Tint); }
)");
    const Platform::Ref<Platform::Sprite> picture =
        Platform::Resources::Load<Platform::Sprite>("Sampler/Star");
    const Platform::Ref<Platform::Shader> tinted = Platform::Shader::Find("Bench/Tinted");
    for (int i = 0; i < kSurfaces; ++i) {
      Platform::Ref<Platform::GameObject> object = Platform::GameObject::Create("Surface");
      Platform::Ref<Platform::SpriteRenderer> sprite =
          object->AddComponent<Platform::SpriteRenderer>();
      sprite->SetSprite(picture);
      // Surfaces 0, 3, 6 and so on, 100 of the 300, get a new material of the tinted shader each;
      // the rest keep the sprite renderer's default.
      if (i % 3 == 0) sprite->SetSharedMaterial(Platform::Material::Create(tinted));
      // Twenty columns by fifteen rows. Surface 47 is in column 7 of row 2, at (-2.4, -3.3).
      object->Transform()->SetPosition(
          {static_cast<float>(i % 20) * 0.8f - 8.0f, static_cast<float>(i / 20) * 0.6f - 4.5f, 0});
      // Fetched after the tinted material is set, so that Frame scrolls the material the sprite
      // draws with.
      materials.push_back(sprite->Material());
    }
    for (int i = 0; i < 5; ++i) Frame();
  }

  void Frame() {
    ++frame;
    // The x offset grows with the frame and the y offset differs per surface, so no two materials
    // hold the same offset: surface 200 in frame 10 has (0.1, 0.2).
    for (std::size_t i = 0; i < materials.size(); ++i)
      materials[i]->SetMainTextureOffset({frame * 0.01f, static_cast<float>(i) * 0.001f});
    engine.Tick(1.0f / 60.0f);
  }

  std::vector<Platform::Ref<Platform::Material>> materials;
  int frame = 0;
};

void BM_ScrollingMaterialsAndOwnPrograms(benchmark::State& state) {
  ScrollingSurfaces world;
  if (world.backend->ActiveRenderer() != Platform::Sdl::RendererKind::Gl) {
    state.SkipWithError("OpenGL ES cannot start here");
    return;
  }
  for (auto _ : state) world.Frame();
  state.counters["items"] = world.backend->LastFrameItems();
}
BENCHMARK(BM_ScrollingMaterialsAndOwnPrograms)->Unit(benchmark::kMillisecond);

}  // namespace
