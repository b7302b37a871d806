#pragma once
// The colouring game's configuration asset, referred to by the game content: the music, the
// voice lines and tutorial hand of the rooms, the view templates, and the drawing layers' stroke
// settings. The fields are the document's; the getters are what the game reads.

#include <cstdint>

#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"

namespace Velmoor::App::Artgame {

class ArtgameConfig final : public Platform::ScriptableObject {
 public:
  ArtgameConfig() = default;

  const Platform::Ref<Platform::AudioClip>& MusicTheme() const noexcept { return _musicTheme; }
  // The stamp material of a stroke whose layer has no point material of its own.
  const Platform::Ref<Platform::Material>& LineMaterial() const noexcept { return _lineMaterial; }
  // World units between two stamps along a stroke.
  float MeshPointStep() const noexcept { return _meshPointStep; }
  // The most strokes one drawing layer takes.
  std::int32_t MaxLinesCountPerLayer() const noexcept { return _maxLinesCountPerLayer; }
  const Platform::Ref<Platform::AudioClip>& GreetingSound() const noexcept {
    return _greetingSound;
  }
  const Platform::Ref<Platform::AudioClip>& HelloSound() const noexcept { return _helloSound; }
  const Platform::Ref<Platform::AudioClip>& WannaDrawMoreSound() const noexcept {
    return _wannaDrawMoreSound;
  }
  const Platform::Ref<Platform::GameObject>& HelpHand() const noexcept { return _helpHand; }
  // A SimpleExitButtonViewInformer template.
  const Platform::Ref<Platform::GameObject>& GalleryView() const noexcept { return _galleryView; }
  // An ArtgameDrawingView template.
  const Platform::Ref<Platform::GameObject>& DrawingView() const noexcept { return _drawingView; }
  // An ArtgameSelectModeViewInformer template.
  const Platform::Ref<Platform::GameObject>& SelectModeView() const noexcept {
    return _selectModeView;
  }

  // The document's fields.
  Platform::Ref<Platform::AudioClip> _musicTheme;
  Platform::Ref<Platform::Material> _lineMaterial;
  float _meshPointStep = 2.0f;
  std::int32_t _maxLinesCountPerLayer = 1000;
  Platform::Ref<Platform::AudioClip> _greetingSound;
  Platform::Ref<Platform::AudioClip> _helloSound;
  Platform::Ref<Platform::AudioClip> _wannaDrawMoreSound;
  Platform::Ref<Platform::GameObject> _helpHand;
  Platform::Ref<Platform::GameObject> _galleryView;
  Platform::Ref<Platform::GameObject> _drawingView;
  Platform::Ref<Platform::GameObject> _selectModeView;
};

}  // namespace Velmoor::App::Artgame
