/*
 * Turns outline masks into flat meshes by integer polygon clipping. World points enter through
 * ToPolygon, BuildPieces clips them and passes the remainder to CutRing, and Triangulate converts
 * the pieces back to local floats. Flatten and Unflatten carry finished pieces to and from plain
 * number lists, which lets pieces of earlier masks come back as input for a later one. The
 * functions share no state, so the caller decides the order in which masks claim their area.
 */
#include "games/numbers/sticker/StickerMaskBuilder.h"

#include <algorithm>
#include <cmath>

#include "framework/core/logging/LogUtil.h"
#include "framework/math/geometry/Triangulator.h"

namespace Velmoor::App::Numbers::StickerMaskBuilder {

namespace {

// Polygon units per world unit: a coordinate of 1.2345 becomes 1234, and dividing by the same
// factor gives 1.234 back.
constexpr double kScale = 1000.0;
// Clipper's own limit for integer coordinates, so that no product overflows.
constexpr double kMaxCoordinate = 1.0e15;
// In polygon units, so the silhouette grows by 0.004 world units.
constexpr double kSilhouetteGrowth = 4.0;
constexpr double kMiterLimit = 2.0;
constexpr double kArcTolerance = 0.25;

template <class V>
std::optional<Path> Convert(std::span<const V> worldPoints) {
  Path path;
  path.reserve(worldPoints.size());
  for (const V& p : worldPoints) {
    const double x = static_cast<double>(p.x) * kScale;
    const double y = static_cast<double>(p.y) * kScale;
    // Tested before the cast, because converting NaN or an oversized double to an integer is
    // undefined. One bad point rejects the whole polygon.
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > kMaxCoordinate ||
        std::abs(y) > kMaxCoordinate) {
      Quarn::LogUtil::LogError("Mask polygon point out of range");
      return std::nullopt;
    }
    path.emplace_back(static_cast<ClipperLib::cInt>(x), static_cast<ClipperLib::cInt>(y));
  }
  return path;
}

// Even-odd fill on both sides, as every mask operation uses.
bool Clip(ClipperLib::ClipType type, const Path& subject, const Paths& clips, Paths& result) {
  ClipperLib::Clipper clipper;
  clipper.AddPath(subject, ClipperLib::ptSubject, true);
  clipper.AddPaths(clips, ClipperLib::ptClip, true);
  return clipper.Execute(type, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
}

}  // namespace

std::optional<Path> ToPolygon(std::span<const Platform::Vector2> worldPoints) {
  return Convert(worldPoints);
}

std::optional<Path> ToPolygon(std::span<const Platform::Vector3> worldPoints) {
  return Convert(worldPoints);
}

Quarn::Pair<Point> GetBounds(const Path& polygon) {
  if (polygon.empty()) return {};
  // Seeded from the first point, not from zero, so that a polygon away from the origin does not
  // get bounds stretched to include it.
  Point min = polygon[0], max = polygon[0];
  for (const Point& p : polygon) {
    min.X = std::min(min.X, p.X);
    min.Y = std::min(min.Y, p.Y);
    max.X = std::max(max.X, p.X);
    max.Y = std::max(max.Y, p.Y);
  }
  return {min, max};
}

Path GetQuadPath(Point min, Point max) {
  return {Point(min.X, min.Y), Point(min.X, max.Y), Point(max.X, max.Y), Point(max.X, min.Y)};
}

std::optional<Paths> BuildPieces(const Path& mask, const Path& silhouette, const Path& contour,
                                 const Paths& earlierMasks) {
  Paths grown;
  ClipperLib::ClipperOffset offset(kMiterLimit, kArcTolerance);
  offset.AddPath(silhouette, ClipperLib::jtSquare, ClipperLib::etClosedPolygon);
  offset.Execute(grown, kSilhouetteGrowth);
  const Paths grownSilhouette = grown.empty() ? Paths{} : Paths{grown[0]};

  Paths region;
  if (!Clip(ClipperLib::ctIntersection, mask, grownSilhouette, region)) {
    Quarn::LogUtil::LogError("Ошибка при формировании обводки");
    return std::nullopt;
  }
  // Also reached when growing the silhouette gave nothing, since an intersection with no clip path
  // is empty.
  if (region.empty()) {
    Quarn::LogUtil::LogError("Ошибка при формировании обводки result.Count == 0");
    return std::nullopt;
  }

  // Under even-odd fill an area covered by two of these paths would count as outside and would not
  // be removed, so they must not overlap. Pieces built here against the same contour meet this, as
  // the contour and the earlier masks were cut out of them.
  Paths taken = earlierMasks;
  taken.push_back(contour);
  Paths rest;
  if (!Clip(ClipperLib::ctDifference, region[0], taken, rest)) return std::nullopt;
  // An empty `rest` is no failure: it passes through CutRing unchanged and reaches the caller as
  // an empty list, distinct from none.
  return CutRing(rest);
}

Paths CutRing(const Paths& region) {
  if (region.size() <= 1) return region;
  // Clipper gives no order: the outer polygon is the one of the largest area.
  Paths sorted = region;
  // Clipper's Area is signed by orientation and negative for holes, hence the absolute values.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Path& a, const Path& b) {
    return std::abs(ClipperLib::Area(a)) > std::abs(ClipperLib::Area(b));
  });
  const Path& outer = sorted[0];
  const Path& hole = sorted[1];
  const auto outerBounds = GetBounds(outer);
  const auto holeBounds = GetBounds(hole);
  // With an outer square from 0 to 1000 and a hole from 400 to 600, the middle is 500: `lower`
  // covers y 0 to 500 and `upper` 500 to 1000. The cut runs through the hole, so each half has a
  // notch in its edge and no hole.
  const ClipperLib::cInt middle = (holeBounds.A.Y + holeBounds.B.Y) / 2;
  const Path lower = GetQuadPath(outerBounds.A, Point(outerBounds.B.X, middle));
  const Path upper = GetQuadPath(Point(outerBounds.A.X, middle), outerBounds.B);

  Paths pieces;
  // The given half is removed, not kept: passing `lower` yields the upper piece, which therefore
  // comes first in the result.
  const auto pieceOf = [&](const Path& half) {
    Paths kept, cut;
    Clip(ClipperLib::ctDifference, outer, {half}, kept);
    if (kept.empty()) return;
    Clip(ClipperLib::ctDifference, kept[0], {hole}, cut);
    if (!cut.empty()) pieces.push_back(cut[0]);
  };
  pieceOf(lower);
  pieceOf(upper);
  return pieces;
}

MeshData Triangulate(const Paths& pieces,
                     const Base::Func<Platform::Vector3, const Platform::Vector3&>& toLocal) {
  MeshData mesh;
  for (const Path& piece : pieces) {
    // The triangulator numbers each piece's points from 0, so indices are shifted by the vertices
    // already stored. After a first piece of 4 points, index 2 of the second becomes 6.
    const auto offset = static_cast<int>(mesh.Vertices.size());
    std::vector<Platform::Vector2> plane;
    plane.reserve(piece.size());
    for (const Point& p : piece) {
      const Platform::Vector3 local =
          toLocal({static_cast<float>(static_cast<double>(p.X) / kScale),
                   static_cast<float>(static_cast<double>(p.Y) / kScale), 0.0f});
      mesh.Vertices.push_back(local);
      plane.emplace_back(local.x, local.y);
    }
    for (const int index : Quarn::Engine::MeshGeneration::Triangulator(plane).Triangulate())
      mesh.Triangles.push_back(index + offset);
  }
  return mesh;
}

std::vector<std::vector<std::int64_t>> Flatten(const Paths& pieces) {
  std::vector<std::vector<std::int64_t>> flat;
  flat.reserve(pieces.size());
  for (const Path& piece : pieces) {
    auto& points = flat.emplace_back();
    points.reserve(piece.size() * 2);
    for (const Point& p : piece) {
      points.push_back(p.X);
      points.push_back(p.Y);
    }
  }
  return flat;
}

// Joins the pieces of all masks into one list, dropping the boundaries between masks. An unpaired
// last number in a flat list is ignored.
Paths Unflatten(const std::vector<std::vector<std::vector<std::int64_t>>>& masks) {
  Paths paths;
  for (const auto& mask : masks) {
    for (const auto& flat : mask) {
      Path& path = paths.emplace_back();
      for (std::size_t i = 0; i + 1 < flat.size(); i += 2) path.emplace_back(flat[i], flat[i + 1]);
    }
  }
  return paths;
}

}  // namespace Velmoor::App::Numbers::StickerMaskBuilder
