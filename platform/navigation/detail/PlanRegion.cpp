#include "platform/navigation/detail/PlanRegion.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace Platform::detail {

namespace {

// Products of plan coordinates (doubled ones too) fit 64 bits inside the plan limit.
std::int64_t PlanOrient(PlanPoint a, PlanPoint b, PlanPoint c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

int PlanSign(std::int64_t v) { return (v > 0) - (v < 0); }

std::int64_t PlanDot(PlanPoint a, PlanPoint b, PlanPoint c) {  // (b - a) . (c - a)
  return (b.x - a.x) * (c.x - a.x) + (b.y - a.y) * (c.y - a.y);
}

bool PlanOnSegment(PlanPoint a, PlanPoint b, PlanPoint p) {
  return PlanOrient(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
         std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

double PlanDistance(PlanPoint a, PlanPoint b) {
  return std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y));
}

PlanPoint PlanDoubled(PlanPoint p) { return {2 * p.x, 2 * p.y}; }

// The segment a-b, seen from corner v whose ring neighbours are `prev` and `next`, passes the
// corner on one side: a shortest path only ever bends round a corner so.
bool PlanTangent(PlanPoint other, PlanPoint v, PlanPoint prev, PlanPoint next) {
  const int s1 = PlanSign(PlanOrient(other, v, prev));
  const int s2 = PlanSign(PlanOrient(other, v, next));
  return s1 * s2 >= 0;
}

}  // namespace

void PlanRegion::Assign(std::vector<PlanRing> rings) {
  rings_ = std::move(rings);
  edges_.clear();
  nodes_.clear();
  links_.clear();
  nodeNeighbours_.clear();
  for (const PlanRing& ring : rings_) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
      const PlanPoint& prev = ring[(i + n - 1) % n];
      const PlanPoint& cur = ring[i];
      const PlanPoint& next = ring[(i + 1) % n];
      edges_.push_back({cur, next});
      // The region lies on each ring's left: a right turn is a corner the region wraps round.
      if (PlanOrient(prev, cur, next) < 0) {
        nodes_.push_back(cur);
        nodeNeighbours_.push_back({prev, next});
      }
    }
  }
  links_.assign(nodes_.size(), {});
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    for (std::size_t j = i + 1; j < nodes_.size(); ++j) {
      if (!PlanTangent(nodes_[j], nodes_[i], nodeNeighbours_[i].first, nodeNeighbours_[i].second) ||
          !PlanTangent(nodes_[i], nodes_[j], nodeNeighbours_[j].first, nodeNeighbours_[j].second) ||
          !Sees(nodes_[i], nodes_[j]))
        continue;
      const double length = PlanDistance(nodes_[i], nodes_[j]);
      links_[i].push_back({static_cast<int>(j), length});
      links_[j].push_back({static_cast<int>(i), length});
    }
  }
}

int PlanRegion::Locate2(PlanPoint p) const {
  bool inside = false;
  for (const Edge& edge : edges_) {
    const PlanPoint a = PlanDoubled(edge.a);
    const PlanPoint b = PlanDoubled(edge.b);
    if (PlanOnSegment(a, b, p)) return 0;
    if ((a.y <= p.y) != (b.y <= p.y)) {
      // The edge crosses the horizontal through p; count it when it does so right of p.
      const std::int64_t side = PlanOrient(a, b, p);
      if ((b.y > a.y) ? side > 0 : side < 0) inside = !inside;
    }
  }
  return inside ? 1 : -1;
}

bool PlanRegion::Contains(PlanPoint point) const { return Locate2(PlanDoubled(point)) >= 0; }

bool PlanRegion::Snap(PlanPoint point, double maxDistance, PlanPoint& snapped) const {
  if (Contains(point)) {
    snapped = point;
    return true;
  }
  double best = std::numeric_limits<double>::infinity();
  double bestX = 0, bestY = 0;
  for (const Edge& edge : edges_) {
    const double ax = static_cast<double>(edge.a.x), ay = static_cast<double>(edge.a.y);
    const double dx = static_cast<double>(edge.b.x) - ax, dy = static_cast<double>(edge.b.y) - ay;
    const double px = static_cast<double>(point.x), py = static_cast<double>(point.y);
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double cx = ax + t * dx, cy = ay + t * dy;
    const double distance = std::hypot(px - cx, py - cy);
    if (distance < best) {
      best = distance;
      bestX = cx;
      bestY = cy;
    }
  }
  if (!(best <= maxDistance)) return false;
  // The nearest border point rounds to a lattice point that may lie a hair outside; the nearest
  // lattice point around it that the region holds is as good.
  const std::int64_t rx = std::llround(bestX), ry = std::llround(bestY);
  double bestLattice = std::numeric_limits<double>::infinity();
  bool found = false;
  for (std::int64_t dy = -2; dy <= 2; ++dy) {
    for (std::int64_t dx = -2; dx <= 2; ++dx) {
      const PlanPoint candidate{rx + dx, ry + dy};
      const double off = std::hypot(static_cast<double>(candidate.x) - bestX,
                                    static_cast<double>(candidate.y) - bestY);
      if (off < bestLattice && Contains(candidate)) {
        bestLattice = off;
        snapped = candidate;
        found = true;
      }
    }
  }
  return found;
}

bool PlanRegion::Sees(PlanPoint a, PlanPoint b) const {
  if (a == b) return Contains(a);
  std::vector<std::int64_t> splits;  // where the segment touches a corner, as (p - a) . (b - a)
  const std::int64_t length2 = PlanDot(a, b, b);
  for (const Edge& edge : edges_) {
    const int o1 = PlanSign(PlanOrient(a, b, edge.a));
    const int o2 = PlanSign(PlanOrient(a, b, edge.b));
    if (o1 * o2 < 0) {
      const int o3 = PlanSign(PlanOrient(edge.a, edge.b, a));
      const int o4 = PlanSign(PlanOrient(edge.a, edge.b, b));
      if (o3 * o4 < 0) return false;  // crosses the border
    }
    if (o1 == 0) {
      const std::int64_t t = PlanDot(a, b, edge.a);
      if (t > 0 && t < length2) splits.push_back(t);
    }
  }
  // Between two touching points the segment is wholly inside or wholly outside: its middle says.
  std::sort(splits.begin(), splits.end());
  splits.erase(std::unique(splits.begin(), splits.end()), splits.end());
  PlanPoint from = a;
  auto middleInside = [&](PlanPoint p, PlanPoint q) {
    return Locate2({p.x + q.x, p.y + q.y}) >= 0;
  };
  for (std::int64_t t : splits) {
    // The touching corner itself (it lies on the segment, so t picks exactly one).
    PlanPoint corner{};
    for (const Edge& edge : edges_) {
      if (PlanOrient(a, b, edge.a) == 0 && PlanDot(a, b, edge.a) == t) {
        corner = edge.a;
        break;
      }
    }
    if (!middleInside(from, corner)) return false;
    from = corner;
  }
  return middleInside(from, b);
}

bool PlanRegion::FindPath(PlanPoint from, PlanPoint to, std::vector<PlanPoint>& corners) const {
  corners.clear();
  if (Sees(from, to)) {
    corners = {from, to};
    return true;
  }
  const int count = static_cast<int>(nodes_.size());
  const int goal = count;
  std::vector<double> cost(static_cast<std::size_t>(count) + 1,
                           std::numeric_limits<double>::infinity());
  std::vector<int> parent(static_cast<std::size_t>(count) + 1, -1);  // -1: from the start
  std::vector<char> seesGoal(static_cast<std::size_t>(count), 0);
  using Entry = std::pair<double, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  auto estimate = [&](int node) { return node == goal ? 0.0 : PlanDistance(nodes_[node], to); };
  for (int i = 0; i < count; ++i) {
    const auto& [prev, next] = nodeNeighbours_[static_cast<std::size_t>(i)];
    if (PlanTangent(to, nodes_[i], prev, next) && Sees(nodes_[i], to)) seesGoal[i] = 1;
    if (PlanTangent(from, nodes_[i], prev, next) && Sees(from, nodes_[i])) {
      cost[i] = PlanDistance(from, nodes_[i]);
      open.push({cost[i] + estimate(i), i});
    }
  }
  std::vector<char> closed(static_cast<std::size_t>(count) + 1, 0);
  while (!open.empty()) {
    const auto [priority, node] = open.top();
    open.pop();
    if (closed[node]) continue;
    closed[node] = 1;
    if (node == goal) break;
    auto relax = [&](int next, double length) {
      const double through = cost[node] + length;
      if (through < cost[next]) {
        cost[next] = through;
        parent[next] = node;
        open.push({through + estimate(next), next});
      }
    };
    if (seesGoal[node]) relax(goal, PlanDistance(nodes_[node], to));
    for (const Link& link : links_[node]) relax(link.to, link.length);
  }
  if (!closed[goal]) return false;
  std::vector<PlanPoint> reversed{to};
  for (int node = parent[goal]; node >= 0; node = parent[node]) reversed.push_back(nodes_[node]);
  reversed.push_back(from);
  corners.assign(reversed.rbegin(), reversed.rend());
  return true;
}

}  // namespace Platform::detail
