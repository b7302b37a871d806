#pragma once
// The tile column made of scene objects: each tile is a clone of a source object under the
// generator, placed by local y and named "->" + its index.

#include "games/rocket/lanes/VerticalTileGeneratorComponent.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Zorbit {

class GameObjectVerticalTileGenerator
    : public VerticalTileGeneratorComponent<Platform::Ref<Platform::GameObject>,
                                            Platform::Ref<Platform::GameObject>> {
 public:
  GameObjectVerticalTileGenerator() = default;

 protected:
  void SetY(const Platform::Ref<Platform::GameObject>& content, float y) override;
  Platform::Ref<Platform::GameObject> CreateInstance(
      const Platform::Ref<Platform::GameObject>& source) override;
  void SetCaption(const Platform::Ref<Platform::GameObject>& content,
                  const std::string& text) override;
};

}  // namespace Velmoor::App::Zorbit
