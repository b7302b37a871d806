#pragma once
// The localized caption cloud over a wagon: a text cloud whose graphic is scaled to its text,
// (width + 2) / 6.5 across and 1 + 0.3 × (height − 1.44) / 1.44 up, each kept within [1, 2].

#include <optional>
#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class RichTextWorld;
class Transform;
}  // namespace Platform

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::App::MainMenu {

class LocalizedHintHierarchy : public Platform::MonoBehaviour {
 public:
  // The document's fields.
  Platform::Ref<Platform::RichTextWorld> Title;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> LocalizedText;
  Platform::Ref<Platform::Transform> CloudTransform;
};

class LocalizedHintController {
 public:
  explicit LocalizedHintController(Platform::Ref<LocalizedHintHierarchy> hierarchy)
      : hierarchy_(std::move(hierarchy)) {}

  // No key: the current key stays.
  void Init(const std::optional<std::string>& textTid = std::nullopt);
  void Show();
  void Hide();

  // The cloud's scale for a text of that size (world units).
  static Platform::Vector2 CloudScale(float width, float height);

 private:
  Platform::Ref<LocalizedHintHierarchy> hierarchy_;
};

}  // namespace Velmoor::App::MainMenu
