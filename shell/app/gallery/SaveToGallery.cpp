/*
 * Turns a save request into an immediate gallery write, a permission window or a refusal window,
 * depending on the permission read at that moment. Both entry points bring the picture to encoded
 * bytes and meet in Save, which passes the write along as a callback when the user has yet to
 * answer. The calls return no result, so onSaved is the caller's only sign of success.
 */
#include "shell/app/gallery/SaveToGallery.h"

#include <memory>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/assets/Texture2D.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/services/IParentalGate.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"

namespace Velmoor::App {

namespace {

using Platform::Device::Gallery;

void SaveNow(const std::vector<std::uint8_t>& bytes, const std::string& albumName,
             const std::string& fileName, const std::function<void()>& onSaved) {
  // A picture the gallery did not take is not reported as saved.
  if (!Gallery().SaveImage(bytes, albumName, fileName)) return;
  if (onSaved) onSaved();
}

// Without a root UI the request ends here with a log entry: onCreated does not run, and a save
// waiting behind it is dropped.
void ShowModal(const std::string& messageTid,
               Base::Action<std::shared_ptr<ConfirmWindowController>> onCreated) {
  const auto ui = AppContext::UI();
  if (!ui) {
    Quarn::LogUtil::LogError("No root UI: the gallery window \"" + messageTid + "\" is not shown");
    return;
  }
  const std::vector<ConfirmWindowButton> buttons{ConfirmWindowButton::Confirm,
                                                 ConfirmWindowButton::Cancel};
  ui->BeginShowModal("", messageTid, &buttons, onCreated, std::nullopt,
                     WindowIconType::MediaGallery, nullptr);
}

}  // namespace

// The override replaces only this check. With it set to ShouldAsk the window appears, but the
// request behind it and the write still go to the real gallery.
SaveToGallery::Permission SaveToGallery::GetPermissionToGallery() {
  if (SaveToGalleryDebugFlags::OverrideAccessToGalleryPermission)
    return SaveToGalleryDebugFlags::GalleryPermission;
  return Gallery().CheckWritePermission();
}

// Encoding happens before the permission is read, so the texture is no longer needed while a
// window waits for an answer.
void SaveToGallery::TrySaveImageToGallery(const Platform::Ref<Platform::Texture2D>& texture,
                                          const std::string& albumName, const std::string& fileName,
                                          std::function<void()> onSaved) {
  if (!texture) {
    Quarn::LogUtil::LogError("SaveToGallery: no picture to save as " + fileName);
    return;
  }
  Save(texture->EncodeToPNG(), albumName, fileName, std::move(onSaved),
       PermissionRequestMessageTid);
}

void SaveToGallery::TrySaveBytesToGallery(std::vector<std::uint8_t> bytes,
                                          const std::string& albumName, const std::string& fileName,
                                          std::function<void()> onSaved) {
  Save(std::move(bytes), albumName, fileName, std::move(onSaved),
       WorksheetPermissionRequestMessageTid);
}

void SaveToGallery::Save(std::vector<std::uint8_t> bytes, const std::string& albumName,
                         const std::string& fileName, std::function<void()> onSaved,
                         const char* messageTid) {
  switch (GetPermissionToGallery()) {
    case Permission::ShouldAsk: {
      // The callback is copied from closure to closure on its way to the system's answer; sharing
      // the bytes makes each copy cost a pointer instead of the whole picture.
      auto held = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
      AskPermission(
          [held, albumName, fileName, onSaved] { SaveNow(*held, albumName, fileName, onSaved); },
          std::string(messageTid));
      return;
    }
    case Permission::Granted:
      SaveNow(bytes, albumName, fileName, onSaved);
      return;
    case Permission::Denied:
      ShowNoPermissionWindow();
      return;
  }
}

void SaveToGallery::AskPermission(std::function<void()> grantCallback,
                                  std::optional<std::string> messageTid) {
  ShowModal(
      messageTid.value_or(PermissionRequestMessageTid),
      [grantCallback = std::move(grantCallback)](std::shared_ptr<ConfirmWindowController> window) {
        if (!window) return;
        // Cancel ends the request without asking the system, so grantCallback is dropped uncalled.
        window->Cancelled().Subscribe([](ConfirmWindowController& cancelled) {
          Brisola::Analytics::NewBrisolaAnalyticTracker::TrackPrintoutsGalleryPermissionClosed();
          cancelled.Close();
        });
        window->Confirmed().Subscribe([grantCallback](ConfirmWindowController& confirmed) {
          // The system may answer after the window has gone, so the callback holds it weakly. The
          // grant does not depend on it: grantCallback still runs and only the close is skipped.
          std::weak_ptr<ConfirmWindowController> weak =
              std::dynamic_pointer_cast<ConfirmWindowController>(confirmed.shared_from_this());
          Gallery().RequestWritePermission([grantCallback, weak](Permission answer) {
            if (answer == Permission::Granted && grantCallback) grantCallback();
            // Either answer closes the window, after the save if there was one.
            if (const auto held = weak.lock()) held->Close();
          });
        });
      });
}

void SaveToGallery::ShowNoPermissionWindow() {
  ShowModal(PermissionRequestMessageTid, [](std::shared_ptr<ConfirmWindowController> window) {
    if (!window) return;
    window->CommandSetButtonText(ConfirmWindowButton::Confirm, GoToSettingsTid);
    window->Cancelled().Subscribe([](ConfirmWindowController& cancelled) { cancelled.Close(); });
    window->Confirmed().Subscribe([](ConfirmWindowController& confirmed) {
      // The settings open only from the gate's callback; with no gate registered, Confirm merely
      // closes the window. The close follows at once and does not wait for the gate's outcome.
      if (const auto gate = Quarn::Service::IService::GetOrNull<IParentalGate>())
        gate->ShowParentalGate(
            [] {
              if (Gallery().CanOpenSettings()) Gallery().OpenSettings();
            },
            {}, {}, CallParentsReference::None);
      confirmed.Close();
    });
  });
}

}  // namespace Velmoor::App
