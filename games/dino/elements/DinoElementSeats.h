#pragma once
// The play spots of an element and the dinosaur on its way to or playing at each: an element
// takes one dinosaur per spot. A visit that finds every seat taken still runs, at spot 0, without
// being recorded. A destroyed dinosaur frees its seat.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/engine/Object.h"

namespace Velmoor::App::Dino {

class DinoController;

class DinoElementSeats {
 public:
  // `count` empty seats.
  void Reset(std::size_t count) { _dinos.assign(count, nullptr); }
  std::size_t Count() const noexcept { return _dinos.size(); }
  std::size_t Occupied() const noexcept {
    std::size_t occupied = 0;
    for (const auto& dino : _dinos)
      if (dino) ++occupied;
    return occupied;
  }
  // Seats the dinosaur on the first empty seat and returns it; none when every seat is taken.
  std::optional<std::size_t> Take(const Platform::Ref<DinoController>& dino) {
    for (std::size_t i = 0; i < _dinos.size(); ++i) {
      if (_dinos[i]) continue;
      _dinos[i] = dino;
      return i;
    }
    return std::nullopt;
  }
  // The spot of a visit: the seat taken, else spot 0.
  std::size_t TakeSpot(const Platform::Ref<DinoController>& dino) { return Take(dino).value_or(0); }
  // Empties the first seat holding the dinosaur; false when none does.
  bool Release(const Platform::Ref<DinoController>& dino) {
    for (auto& seated : _dinos) {
      if (!(seated == dino) || !seated) continue;
      seated = nullptr;
      return true;
    }
    return false;
  }
  const std::vector<Platform::Ref<DinoController>>& Dinos() const noexcept { return _dinos; }

 private:
  std::vector<Platform::Ref<DinoController>> _dinos;
};

}  // namespace Velmoor::App::Dino
