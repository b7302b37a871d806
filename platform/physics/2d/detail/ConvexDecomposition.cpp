#include "platform/physics/2d/detail/ConvexDecomposition.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

#include "platform/geometry/EarClippingRing.h"

namespace Platform::detail {

namespace {

constexpr float kEpsilon = 1e-9f;

double Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

double SignedArea(const std::vector<Vector2>& p) {
  double area = 0;
  for (std::size_t i = 0, n = p.size(); i < n; ++i) {
    const Vector2& a = p[i];
    const Vector2& b = p[(i + 1) % n];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return area * 0.5;
}

}  // namespace

// Collinear corners go in passes over the ring in index order, as erasing them from an array
// while walking it would: a removed corner's successor is passed over until the next pass (its
// neighbour changed under the walk), and passes repeat until one removes nothing. The outcome
// depends on that order, because the test has a tolerance: removing a corner can make its
// neighbours collinear. A corner whose neighbours did not change since it was last tested would
// answer the same, so each pass tests only the corners whose neighbours changed; on a linked ring
// that is linear time however many passes it takes.
std::vector<Vector2> RemoveRepeatedAndCollinear(const std::vector<Vector2>& polygon) {
  std::vector<Vector2> p;
  for (const Vector2& v : polygon) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
    if (p.empty() || (v - p.back()).SqrMagnitude() > kEpsilon) p.push_back(v);
  }
  while (p.size() > 1 && (p.front() - p.back()).SqrMagnitude() <= kEpsilon) p.pop_back();
  const int n = static_cast<int>(p.size());
  if (n < 3) return {};

  std::vector<int> next(n), prev(n);
  for (int i = 0; i < n; ++i) {
    next[i] = (i + 1) % n;
    prev[i] = (i + n - 1) % n;
  }
  std::vector<std::uint8_t> live(n, 1);
  std::vector<std::uint8_t> queued(n, 0);  // in the next pass
  auto collinear = [&](int i) {
    const Vector2& before = p[prev[i]];
    const Vector2& after = p[next[i]];
    const double scale = std::max(1.0, static_cast<double>((after - before).SqrMagnitude()));
    return std::abs(Cross(before, p[i], after)) <= 1e-9 * scale;
  };
  int count = n, first = 0, last = n - 1;
  // The corners to test in this pass and in the next, each in index order.
  std::vector<int> pass(n);
  std::iota(pass.begin(), pass.end(), 0);
  std::vector<int> later;
  while (!pass.empty() && count >= 3) {
    later.clear();
    int wrapped = -1;  // the first corner, when the last one went: it goes before the others
    auto queue = [&](int i) {
      if (queued[i] != 0) return;
      queued[i] = 1;
      later.push_back(i);
    };
    for (std::size_t k = 0; k < pass.size() && count >= 3; ++k) {
      const int i = pass[k];
      if (!collinear(i)) continue;
      const int before = prev[i];
      const int after = next[i];
      next[before] = after;
      prev[after] = before;
      live[i] = 0;
      --count;
      if (i == last) {
        // The walk ends here; the first corner saw its neighbour change.
        last = before;
        queue(before);
        if (queued[after] == 0) {
          queued[after] = 1;
          wrapped = after;
        }
        break;
      }
      if (i == first) {
        // The last corner, still ahead of the walk, is tested against its new neighbour.
        first = after;
        if (pass.back() != before) pass.push_back(before);
      } else {
        queue(before);
      }
      // Passed over in this pass.
      if (k + 1 < pass.size() && pass[k + 1] == after) ++k;
      queue(after);
    }
    if (wrapped >= 0) later.insert(later.begin(), wrapped);
    for (int i : later) queued[i] = 0;
    std::swap(pass, later);
  }
  if (count < 3) return {};
  std::vector<Vector2> kept;
  kept.reserve(count);
  for (int i = 0; i < n; ++i)
    if (live[i] != 0) kept.push_back(p[i]);
  if (SignedArea(kept) < 0) std::reverse(kept.begin(), kept.end());
  return kept;
}

namespace {

bool IsConvex(const std::vector<Vector2>& points, const std::vector<int>& polygon) {
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2& a = points[polygon[i]];
    const Vector2& b = points[polygon[(i + 1) % n]];
    const Vector2& c = points[polygon[(i + 2) % n]];
    if (Cross(a, b, c) < -1e-12) return false;
  }
  return true;
}

bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Merges `b` into `a` across their shared edge (u, v) where a runs u -> v and b runs v -> u.
std::vector<int> Merge(const std::vector<int>& a, const std::vector<int>& b, int u, int v) {
  std::vector<int> merged;
  const std::size_t na = a.size(), nb = b.size();
  std::size_t ia = std::find(a.begin(), a.end(), v) - a.begin();
  for (std::size_t k = 0; k < na; ++k) merged.push_back(a[(ia + k) % na]);  // v ... u
  std::size_t ib = std::find(b.begin(), b.end(), u) - b.begin();
  for (std::size_t k = 1; k + 1 < nb; ++k) merged.push_back(b[(ib + k) % nb]);  // after u, before v
  return merged;
}

bool RunsAlong(const std::vector<int>& polygon, int u, int v) {
  for (std::size_t i = 0, n = polygon.size(); i < n; ++i)
    if (polygon[i] == u && polygon[(i + 1) % n] == v) return true;
  return false;
}

}  // namespace

// Cuts, each time, the first ear of the ring counted from corner 0 (ring order is index
// order), or the first convex corner when no ear is left. Which corners are ears is kept up to
// date instead of rescanning: cutting b changes the triangles of its two neighbours only, and
// can free the corners that only b blocked. So each blocked corner remembers one corner that
// blocks it (any one serves: it stays blocked while that one lives), and is tested again when
// that one goes. The candidates for blocking come from the ring's grid.
std::vector<std::array<int, 3>> ClipEars(const std::vector<Vector2>& p) {
  std::vector<std::array<int, 3>> triangles;
  const int n = static_cast<int>(p.size());
  if (n < 3) return triangles;
  EarClippingRing ring(p);
  const std::size_t words = (static_cast<std::size_t>(n) + 63) / 64;
  std::vector<std::uint64_t> ears(words), convex(words);
  auto set = [](std::vector<std::uint64_t>& bits, int i, bool on) {
    const std::uint64_t mask = std::uint64_t{1} << (i % 64);
    if (on) {
      bits[static_cast<std::size_t>(i / 64)] |= mask;
    } else {
      bits[static_cast<std::size_t>(i / 64)] &= ~mask;
    }
  };
  auto first = [](const std::vector<std::uint64_t>& bits) {
    for (std::size_t w = 0; w < bits.size(); ++w) {
      if (bits[w] != 0) return static_cast<int>(w * 64) + std::countr_zero(bits[w]);
    }
    return -1;
  };
  std::vector<std::vector<int>> blocks(static_cast<std::size_t>(n));  // who waits on whom

  auto evaluate = [&](int ib) {
    const int ia = ring.Prev(ib), ic = ring.Next(ib);
    const bool isConvex = Cross(p[ia], p[ib], p[ic]) > 0;
    set(convex, ib, isConvex);
    set(ears, ib, false);
    if (!isConvex) return;
    int blocker = -1;
    ring.AnyNearTriangle(p[ia], p[ib], p[ic], [&](int iv) {
      if (iv == ia || iv == ib || iv == ic) return false;
      const Vector2& v = p[iv];
      if (!InTriangle(v, p[ia], p[ib], p[ic])) return false;
      if ((v - p[ia]).SqrMagnitude() <= kEpsilon || (v - p[ib]).SqrMagnitude() <= kEpsilon ||
          (v - p[ic]).SqrMagnitude() <= kEpsilon)
        return false;  // a pinch point shared with the ear's corners
      blocker = iv;
      return true;
    });
    if (blocker < 0) {
      set(ears, ib, true);
    } else {
      blocks[static_cast<std::size_t>(blocker)].push_back(ib);
    }
  };

  // Corners are tested in index order only as far as the search for the first ear needs:
  // those below `scanned` are tested and kept up to date, the others wait for their turn (so a
  // corner whose neighbours change before then is tested once, not twice).
  int scanned = 0;
  auto isEar = [&](int i) { return (ears[static_cast<std::size_t>(i / 64)] >> (i % 64)) & 1; };
  auto firstEar = [&] {
    if (const int ear = first(ears); ear >= 0) return ear;
    while (scanned < n) {
      const int i = scanned++;
      if (!ring.IsLive(i)) continue;
      evaluate(i);
      if (isEar(i)) return i;
    }
    return -1;
  };
  auto update = [&](int i) {
    if (i < scanned) evaluate(i);
  };
  while (ring.Count() > 3) {
    // A polygon that crosses itself may have no clean ear: clip a convex corner anyway (all
    // corners are tested by then), or give up when there is none.
    int ear = firstEar();
    if (ear < 0) ear = first(convex);
    if (ear < 0) break;
    const int ia = ring.Prev(ear), ic = ring.Next(ear);
    triangles.push_back({ia, ear, ic});
    ring.Remove(ear);
    set(ears, ear, false);
    set(convex, ear, false);
    update(ia);
    update(ic);
    std::vector<int> waiting = std::move(blocks[static_cast<std::size_t>(ear)]);
    for (int iw : waiting) {
      if (ring.IsLive(iw) && iw != ia && iw != ic) update(iw);
    }
  }
  if (ring.Count() == 3) {
    const int r0 = ring.First(), r1 = ring.Next(r0), r2 = ring.Next(r1);
    if (Cross(p[r0], p[r1], p[r2]) > 0) triangles.push_back({r0, r1, r2});
  }
  return triangles;
}

std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& polygon,
                                                  int maxVertices) {
  std::vector<std::vector<Vector2>> result;
  std::vector<Vector2> p = RemoveRepeatedAndCollinear(polygon);
  if (p.empty()) return result;
  std::vector<int> whole(p.size());
  std::iota(whole.begin(), whole.end(), 0);
  if (static_cast<int>(p.size()) <= maxVertices && IsConvex(p, whole)) {
    result.push_back(std::move(p));
    return result;
  }

  std::vector<std::vector<int>> pieces;
  for (const auto& t : ClipEars(p)) pieces.push_back({t[0], t[1], t[2]});
  // Each inner edge (a diagonal) and the two pieces beside it; a merged piece takes over the
  // diagonals of the one it swallowed through `owner`.
  std::vector<int> owner(pieces.size());
  std::iota(owner.begin(), owner.end(), 0);
  auto find = [&](int i) {
    while (owner[i] != i) i = owner[i] = owner[owner[i]];
    return i;
  };
  // The edges of all pieces, sorted by corner pair and then by piece, so that the pieces beside
  // one edge are neighbours (in piece order) and the edges are visited in pair order.
  struct Side {
    int u, v, piece;
    auto operator<=>(const Side&) const = default;
  };
  std::vector<Side> sides;
  sides.reserve(pieces.size() * 3);
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    for (int k = 0; k < 3; ++k) {
      const auto [u, v] = std::minmax(pieces[i][k], pieces[i][(k + 1) % 3]);
      sides.push_back({u, v, i});
    }
  }
  std::sort(sides.begin(), sides.end());
  for (std::size_t at = 0; at < sides.size();) {
    std::size_t end = at + 1;
    while (end < sides.size() && sides[end].u == sides[at].u && sides[end].v == sides[at].v) ++end;
    const std::size_t count = end - at;
    const std::size_t first = at;
    at = end;
    if (count != 2) continue;
    int x = find(sides[first].piece), y = find(sides[first + 1].piece);
    if (x == y) continue;
    int u = sides[first].u, v = sides[first].v;
    if (!RunsAlong(pieces[x], u, v)) std::swap(u, v);
    if (!RunsAlong(pieces[x], u, v) || !RunsAlong(pieces[y], v, u)) continue;
    std::vector<int> merged = Merge(pieces[x], pieces[y], u, v);
    if (static_cast<int>(merged.size()) > maxVertices || !IsConvex(p, merged)) continue;
    pieces[x] = std::move(merged);
    pieces[y].clear();
    owner[y] = x;
  }
  for (const auto& piece : pieces) {
    if (piece.size() < 3) continue;
    std::vector<Vector2> points;
    for (int i : piece) points.push_back(p[i]);
    result.push_back(std::move(points));
  }
  return result;
}

}  // namespace Platform::detail
