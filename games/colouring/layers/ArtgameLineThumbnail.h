#pragma once
// The material of a contour line drawn on a thumbnail.

#include "platform/engine/Object.h"

namespace Platform {
class LineRenderer;
class Material;
}  // namespace Platform

namespace Velmoor::App::Artgame::ArtgameLineThumbnail {

// A copy of the template line's material whose main texture x-scale is divided by `scale`, so
// that a patterned line keeps its pattern on a scaled-down picture. None when the template has
// no material; a scale of 0 keeps the texture scale.
Platform::Ref<Platform::Material> MaterialFor(const Platform::Ref<Platform::LineRenderer>& prefab,
                                              float scale);

}  // namespace Velmoor::App::Artgame::ArtgameLineThumbnail
