#pragma once
// The pencils of the drawing screens: a sprite, a colour, an optional pattern texture, the clip
// played when the pencil is picked and whether it sparkles; and the configuration asset that
// lists a screen's pencils. Authored data without behaviour of its own.

#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class AudioClip;
class Sprite;
class Texture;
}  // namespace Platform

namespace Velmoor::Wordvale::Drawing {

struct DrawingPencil {
  Platform::Ref<Platform::Sprite> Sprite;
  Platform::Color Color = Platform::Color::White();
  // None when the pencil draws plain colour.
  Platform::Ref<Platform::Texture> Pattern;
  Quarn::Engine::AssetReference<Platform::AudioClip> SelectPencilClip;
  bool HasSparkles = false;
};

class DrawingPencilSetDescription final : public Platform::ScriptableObject {
 public:
  DrawingPencilSetDescription() = default;
  std::vector<DrawingPencil> Pencils;
};

}  // namespace Velmoor::Wordvale::Drawing
