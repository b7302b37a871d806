#pragma once
// How the learning services reach their neighbours and keep their stored maps.

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/IStorageService.h"
#include "framework/storage/StoredSetting.h"

namespace Velmoor::App::Wordvale::detail {

inline constexpr std::string_view LearningLayer = "WQK";

// The service of the English game's layer; none when the layer or the service is absent.
template <class T>
std::shared_ptr<T> TryGetWordvaleService() {
  const auto layer = Quarn::Service::ServiceContainer::GetLayerSafe(LearningLayer);
  return layer ? layer->TryGetService<T>() : nullptr;
}

// The English game's storage; a missing one is the layer's lookup failure.
std::shared_ptr<Quarn::Storage::IStorageService> WordvaleStorage();

// Moves the stored text aside under "<key>.corrupt" and logs.
void KeepAside(Quarn::Storage::IStorageService& storage, const std::string& key,
               const std::string& text, std::string_view error);

// A number or flag stored where a text belongs, as text.
std::string NonTextEntry(Quarn::Storage::IStorageService& storage, const std::string& key);

// Before a stored setting reads its key: a text that is no T is kept under "<key>.corrupt" (and
// the key dropped), so the setting's default replaces it without losing what was stored.
template <class T>
void KeepUnreadable(Quarn::Storage::IStorageService& storage, const std::string& key) {
  if (!storage.Exists(key)) return;
  std::string text;
  try {
    text = storage.Get(key);
  } catch (const std::exception& e) {
    KeepAside(storage, key, NonTextEntry(storage, key), e.what());
    return;
  }
  try {
    (void)Quarn::Engine::Settings::detail::FromText<T>(text);
  } catch (const std::exception& e) {
    KeepAside(storage, key, text, e.what());
  }
}

}  // namespace Velmoor::App::Wordvale::detail
