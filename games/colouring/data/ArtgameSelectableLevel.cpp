/*
 * Finds a picture by the folder its template lies in: one method lists these folder names, the
 * other loads the first template whose folder matches.
 */
#include "games/colouring/data/ArtgameSelectableLevel.h"

#include <string_view>

#include "base/Text.h"
#include "framework/engine/assets/AssetProvider.h"

namespace Velmoor::App::Artgame {

namespace {

constexpr std::string_view kTemplateFile = "/Drawing.prefab";

// The text after the last slash, or the whole path without one. The result views the caller's
// string, which must outlive it.
std::string_view LastPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<std::string> ArtgameSelectableLevel::DrawingNames() const {
  std::vector<std::string> names;
  names.reserve(Drawings.size());
  for (const TemplateReference& drawing : Drawings) {
    std::string_view path = drawing.Path();
    const std::size_t slash = path.rfind('/');
    names.emplace_back(slash == std::string_view::npos ? std::string_view{}
                                                       : LastPart(path.substr(0, slash)));
  }
  return names;
}

Platform::Ref<Platform::GameObject> ArtgameSelectableLevel::LoadImage(const std::string& name) {
  for (TemplateReference& drawing : Drawings) {
    // "Rooms/Cat/Drawing.prefab" becomes "Rooms/Cat", whose last part "Cat" is compared with the
    // name.
    const std::string folder = Base::Text::Replace(drawing.Path(), kTemplateFile, "");
    if (LastPart(folder) == name) return Quarn::Engine::AssetProvider::Get(drawing);
  }
  return nullptr;
}

}  // namespace Velmoor::App::Artgame
