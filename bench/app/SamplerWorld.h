#pragma once
// The backend benchmarks' world: a fresh engine with every module registered, an off-screen
// backend drawing with `renderer`, and the sampler scene loaded and drawn for ten frames.

#include <filesystem>
#include <memory>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "platform/assets/DocumentSceneSource.h"
#include "platform/assets/Resources.h"
#include "platform/backend/sdl/Backend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

struct SamplerWorld {
  explicit SamplerWorld(Platform::Sdl::RendererKind renderer = Platform::Sdl::RendererKind::Gl) {
    App::RegisterModules();
    const std::filesystem::path content = FUNVALE_CONTENT_DIR;
    Platform::Resources::SetRoot(content / "Resources");
    Platform::DocumentSceneSource::Install(content / "Scenes");
    Platform::Sdl::BackendOptions options;
    options.offscreen = true;
    options.renderer = renderer;
    backend = std::make_unique<Platform::Sdl::Backend>(options);
    Platform::SceneManager::LoadScene("Sampler");
    for (int i = 0; i < 10; ++i) engine.Tick(1.0f / 60.0f);
  }
  ~SamplerWorld() { backend.reset(); }

  Platform::Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-backend-bench",
       .extensions = App::PlatformExtensions().Without({"Preferences"})}};
  std::unique_ptr<Platform::Sdl::Backend> backend;
};
