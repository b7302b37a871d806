#pragma once
// Makes the renderers below it sort as one: the group takes its place in the draw order by its own
// sorting layer, order and distance, and its renderers (and nested groups) sort among themselves
// inside it.

#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class SortingGroup final : public Behaviour {
 public:
  SortingGroup();

  std::string SortingLayerName() const;
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int SortingLayerID() const;
  // An unknown id selects "Default".
  void SetSortingLayerID(int id);
  int SortingOrder() const noexcept { return sortingOrder_; }
  void SetSortingOrder(int order) noexcept { sortingOrder_ = order; }

  std::uint64_t CreationOrder() const noexcept { return creationOrder_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);

  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  std::uint64_t creationOrder_ = 0;
};

}  // namespace Platform
