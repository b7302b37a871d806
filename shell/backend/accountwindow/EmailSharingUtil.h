#pragma once
// Submits a parent's e-mail address for the maker's mailings. The address is cleaned of
// surrounding blanks and zero-width spaces (U+200B). A valid one is sent with the window's id
// (true at once); once the server accepted it, it is stored in the account and, with
// `showSuccessView`, the success message is shown, whose confirmation calls `onComplete` (else
// `onComplete` runs at once). A refused request stores nothing and calls nothing. An invalid
// address returns false with the wrong-address message when `emailRequired`, otherwise true
// without sending anything. The address is never logged.

#include <functional>
#include <string>

namespace Velmoor::Rarerar::Account {

struct EmailSharingUtil {
  static bool ShareEmail(const std::string& email, const std::string& windowId,
                         std::function<void()> onComplete, bool showSuccessView,
                         bool emailRequired);
  static std::string Clean(const std::string& email);
};

}  // namespace Velmoor::Rarerar::Account
