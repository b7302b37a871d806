#pragma once
// What the dinosaur pet game asks of the rest of the app beyond its game-content base: the root
// UI (fades, the circle transition, the menu music, the audio listener), the notification
// service, the account's difficulty band, the current language, analytics references and the
// asset manager. Found in the service container's Permanent layer (FindDinoNeighbours), where
// the start-up puts the app's DinoNeighbours. Without it the game still runs: a fade calls its
// callback at once, the music and listener calls do nothing, the language is "English".

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "framework/core/services/IService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Bounds.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform

namespace Velmoor::App {
class FunvaleNotificationService;
}

namespace Velmoor::App::Dino {

class DinoGameContent;

class IDinoNeighbours : public virtual Quarn::Service::IService {
 public:
  ~IDinoNeighbours() override = default;

  virtual void DisableBackgroundSound() = 0;
  virtual void FadeInAll(Base::Action<> callback) = 0;
  virtual void FadeOutAll(Base::Action<> callback) = 0;
  // Covers the screen with the circle centred on the bounds seen by the world camera.
  virtual void FadeInAllWithCircleEffect(const Platform::Ref<Platform::Camera>& worldCamera,
                                         const Platform::Bounds& bounds,
                                         Base::Action<> callback) = 0;
  // The root UI's audio listener; none without the root UI.
  virtual Platform::Ref<Platform::Transform> AudioListenerTransform() = 0;
  virtual FunvaleNotificationService* NotificationService() = 0;
  // The index of the child's age band among `count` sets (the account's rule); none outside.
  virtual std::optional<std::size_t> DifficultySetIndex(std::size_t count) = 0;
  // The localiser's current language name ("English" when none).
  virtual std::string CurrentLanguage() = 0;
  // The localised text of the key; "" when missing.
  virtual std::string GetString(const std::string& key) = 0;
  // The analytics reference sent with app-pause and app-close events.
  virtual void SetAppPauseCloseRef(const std::string& reference) = 0;
  virtual void TrackDinoLevelCompleted(int level) = 0;
  virtual void UnloadGameContentBundles(DinoGameContent& content) = 0;
};

// The app's neighbours from the Permanent service layer; none before the start-up made them.
std::shared_ptr<IDinoNeighbours> FindDinoNeighbours();

}  // namespace Velmoor::App::Dino
