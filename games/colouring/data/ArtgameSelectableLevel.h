#pragma once
// One room of the colouring gallery, a level descriptor that arrives in the game's level
// bundles: the room's view template and its pictures' templates. Each picture's template is a
// "Drawing.prefab" in a folder named after the picture; that name keys its saved drawing.

#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "shell/content/SelectableLevel.h"

namespace Velmoor::App::Artgame {

using TemplateReference = Quarn::Engine::AssetReference<Platform::GameObject>;

// An empty asset whose only use is to tie a level to its content bundle.
class DummyLink final : public Platform::ScriptableObject {
 public:
  DummyLink() = default;
};

class ArtgameSelectableLevel final : public SelectableLevel {
 public:
  ArtgameSelectableLevel() = default;

  // Stored as the last visited room.
  const std::string& RoomName() const noexcept { return _roomName; }
  // The pictures' names in Drawings order: the folder of each template ("" for a path without
  // one).
  std::vector<std::string> DrawingNames() const;
  // The first picture template of that name, through the asset provider; none when no template
  // has it.
  Platform::Ref<Platform::GameObject> LoadImage(const std::string& name);

  // The document's fields.
  std::string _roomName;
  // The ArtgameRoomInformer template.
  TemplateReference Room;
  // The ArtgameDrawingInformer templates.
  std::vector<TemplateReference> Drawings;
  Platform::Ref<DummyLink> ContentLink;
};

}  // namespace Velmoor::App::Artgame
