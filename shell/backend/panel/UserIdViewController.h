#pragma once
// The user's numeric id, which parents quote to support: hidden for the id 0; as the only
// parameter of the label's localised text (use-as-parameter) or as the text itself. A tap on its
// button copies the id, at most once per 1.5 s of game time, with a notification.

#include <memory>

#include "platform/engine/MonoBehaviour.h"

class AdvancedButton;

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::Rarerar::Account {

class IdViewHierarchy final : public Platform::MonoBehaviour {
 public:
  IdViewHierarchy() = default;

  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> IdText;
  Platform::Ref<AdvancedButton> Button;  // optional
};

class UserIdViewController final : public std::enable_shared_from_this<UserIdViewController> {
 public:
  static constexpr float CopyInterval = 1.5f;
  static constexpr const char* CopiedTid = "Account_UserId_Copied";

  UserIdViewController(Platform::Ref<IdViewHierarchy> hierarchy, bool useAsParameter);

  // Wires the copy button; once, right after construction.
  void Initialize();
  void Show();
  void Hide();
  void SwitchVisible(bool visible) { visible ? Show() : Hide(); }
  void Copy();

 private:
  Platform::Ref<IdViewHierarchy> hierarchy_;
  bool _useAsParameter;
  // Never copied yet: the first copy is never throttled.
  float _lastCopiedTime = -CopyInterval;
};

}  // namespace Velmoor::Rarerar::Account
