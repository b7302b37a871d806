#pragma once
// The looks of building blocks. A host lists the looks it has (BlockStyle: a name and its
// texture); a block lists by name the looks it offers (StyleSet).

#include <string>

#include "framework/engine/assets/AssetReference.h"

namespace Platform {
class Texture2D;
}

namespace Velmoor::App::Citylife {

struct BlockStyle {
  std::string StyleName;
  Quarn::Engine::AssetReference<Platform::Texture2D> TextureReference;
};

struct StyleSet {
  std::string StyleName;
};

}  // namespace Velmoor::App::Citylife
