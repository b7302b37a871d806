/*
 * Hands out the one keyboard object of the process, creating the default on first use.
 */
#include "platform/device/OnScreenKeyboard.h"

namespace Platform::Device {

namespace {
std::shared_ptr<IOnScreenKeyboard>& InstalledOnScreenKeyboard() {
  static std::shared_ptr<IOnScreenKeyboard> keyboard;
  return keyboard;
}
}  // namespace

IOnScreenKeyboard& OnScreenKeyboard() {
  std::shared_ptr<IOnScreenKeyboard>& keyboard = InstalledOnScreenKeyboard();
  if (!keyboard) keyboard = std::make_shared<LocalOnScreenKeyboard>();
  // The reference does not own the keyboard: after SetOnScreenKeyboard it stays valid only while
  // someone still holds the replaced object.
  return *keyboard;
}

std::shared_ptr<IOnScreenKeyboard> SetOnScreenKeyboard(std::shared_ptr<IOnScreenKeyboard> keyboard) {
  std::shared_ptr<IOnScreenKeyboard> previous = std::move(InstalledOnScreenKeyboard());
  InstalledOnScreenKeyboard() =
      keyboard ? std::move(keyboard) : std::make_shared<LocalOnScreenKeyboard>();
  return previous;
}

}  // namespace Platform::Device
