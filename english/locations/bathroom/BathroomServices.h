#pragma once
// Where the bathroom's objects find their neighbours: the English game's services ("WQK") and
// the location's own per-frame proxy ("BathroomLayer"). Either is none when its layer is not
// there (a tool built outside the game), and the caller goes on without it.

#include <memory>

#include "english/state/WordvaleGameState.h"
#include "framework/core/services/ServiceContainer.h"

namespace Velmoor::App {
class EngineEventProxy;
}

namespace Velmoor::App::Wordvale::Bathroom {

inline constexpr const char* LayerName = "BathroomLayer";

template <class T>
std::shared_ptr<T> EnglishService() {
  using Quarn::Service::ServiceContainer;
  if (!ServiceContainer::HasLayer(WordvaleGameState::WordvaleLayerName)) return nullptr;
  return ServiceContainer::GetLayer(WordvaleGameState::WordvaleLayerName)->TryGetService<T>();
}

template <class T>
std::shared_ptr<T> LayerService() {
  using Quarn::Service::ServiceContainer;
  if (!ServiceContainer::HasLayer(LayerName)) return nullptr;
  return ServiceContainer::GetLayer(LayerName)->TryGetService<T>();
}

}  // namespace Velmoor::App::Wordvale::Bathroom
