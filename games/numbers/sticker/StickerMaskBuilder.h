#pragma once
// The reveal masks of a sticker's outlines, in polygon coordinates (world x and y × 1000 as
// integers). A mask's region is its own polygon inside the sticker's silhouette (grown by a hair
// so that the edges meet), less the contour's interior and whatever earlier masks took. A region
// that comes out as a ring is cut at its hole's middle height into an upper and a lower piece,
// each without a hole, because the ear clipping cannot take holes.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <clipper.hpp>

#include "base/Delegate.h"
#include "framework/core/utilities/Pair.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::App::Numbers::StickerMaskBuilder {

using Point = ClipperLib::IntPoint;
using Path = ClipperLib::Path;
using Paths = ClipperLib::Paths;

// World points truncated to polygon coordinates; none (logged) when one is not finite or too
// large for the clipping.
std::optional<Path> ToPolygon(std::span<const Platform::Vector2> worldPoints);
std::optional<Path> ToPolygon(std::span<const Platform::Vector3> worldPoints);

// The minimum and the maximum corner; (0, 0) twice for no point.
Quarn::Pair<Point> GetBounds(const Path& polygon);
// The rectangle's corners: min-min, min-max, max-max, max-min.
Path GetQuadPath(Point min, Point max);

// The pieces of one mask, given the polygons of the masks built before it. None when the mask
// must keep its old mesh: the intersection with the silhouette failed or came out empty (both
// logged) or the difference failed. An empty list: everything was taken already.
std::optional<Paths> BuildPieces(const Path& mask, const Path& silhouette, const Path& contour,
                                 const Paths& earlierMasks);
// One polygon as it is; otherwise the largest polygon is taken as a ring around the next one and
// cut in two.
Paths CutRing(const Paths& region);

struct MeshData {
  std::vector<Platform::Vector3> Vertices;
  std::vector<int> Triangles;
};
// Every piece's points (÷ 1000, z 0) through `toLocal`; each piece ear-clipped on its own in the
// local x-y plane.
MeshData Triangulate(const Paths& pieces,
                     const Base::Func<Platform::Vector3, const Platform::Vector3&>& toLocal);

// Stored pieces as flat x, y lists, the way the sticker keeps them.
std::vector<std::vector<std::int64_t>> Flatten(const Paths& pieces);
Paths Unflatten(const std::vector<std::vector<std::vector<std::int64_t>>>& masks);

}  // namespace Velmoor::App::Numbers::StickerMaskBuilder
