#pragma once
// The app's backend client: the remote service with the app's operations on top. It runs the
// backend part of the start-up (each step a routine over the loading task's context):
//   DoStartup             the loops begin; the first start is the one without a user id; the
//                         start-up exchange (repeated every second while it fails and the
//                         failure may not be passed over);
//   LoadCustomProperties  on a first start only: the custom properties and the server saves;
//   ApplySaves            unless first or after a connection error: every changed save when the
//                         last upload of all saves is unknown or older than 7 days;
// and offers one call per app-level backend action. In offline mode nothing is sent. User
// properties collect in a map that is never emptied, so that each upload carries every property
// set since the start; setting one to the value it holds already changes nothing. Main thread.

#include <map>
#include <memory>
#include <string>

#include "shell/backend/remote/RemoteService.h"

namespace Quarn::Engine::Localization {
class LanguageInfo;
}

namespace Velmoor::App {

class FunvaleAccount;
class IAccountServerSave;
struct ContentLanguages;

class FunvaleRemoteService : public Rarerar::Remote::RemoteService {
 public:
  using Context = std::shared_ptr<Rarerar::Remote::LoadingRemoteDataContext>;
  using Callback = Rarerar::Remote::CommandCallback;
  using Properties = std::map<std::string, Base::Any>;

  FunvaleRemoteService() = default;

  // ---- start-up steps ----------------------------------------------------------------------
  Platform::Routine DoStartup(Context context);
  Platform::Routine LoadCustomProperties(Context context);
  Platform::Routine ApplySaves(Context context);
  // DoStartup with the settings-and-login exchange instead of the start-up exchange.
  Platform::Routine LoadSettingsAndUserData(Context context);
  Platform::Routine StartAndWaitStartup();
  Platform::Routine StartAndWaitGetSettingsAndLogin();
  Platform::Routine StartAndWaitCustomPropertiesLoad();
  bool IsFirstStart() const noexcept { return isFirstStart_; }

  // ---- user record and properties ----------------------------------------------------------
  void ForceUpdateUser(Callback onComplete) override;
  Platform::Routine ForceUpdateUserAndWait(Callback onComplete) override;
  // Into the pending map, uploaded at the upload loop's next pass.
  void UpdateUserProperties(const std::string& name, const Base::Any& value);
  void SendUserProperty(const std::string& key, const Base::Any& value) override {
    UpdateUserProperties(key, value);
  }
  // The whole pending map, now.
  void ProcessUserPropertiesUpdate() override;
  void UpdateUserProperties(const Properties& properties, Callback onComplete);
  // Into the pending map, then the pending map at once.
  void ForceUpdateUserProperties(const Properties& properties);
  using RemoteService::ForceUpdateUserProperties;
  // The stored child age as "difficultySet", now and outside the pending map.
  void UserPropertiesChildAge();

  // ---- custom properties and saves ---------------------------------------------------------
  void SendCustomProperty(const std::string& key, const Base::Any& value) override;
  void CustomPropertiesLanguage(const Quarn::Engine::Localization::LanguageInfo& language);
  void CustomPropertiesLanguageData(const ContentLanguages& contentLanguages);
  void CustomPropertiesLoad(Callback onComplete);
  // Every save whose content changed.
  void SavesUpdate(Callback onComplete);
  void SaveUpdate(IAccountServerSave& save, Callback onComplete);
  // That save (none: every save) cleared on the server.
  void SaveClear(IAccountServerSave* save, Callback onComplete);

  // ---- other -------------------------------------------------------------------------------
  void DeleteUser();
  Platform::Routine GetAccountV3Data(Callback onComplete) override;

 protected:
  void OnInitialize() override {}

 private:
  std::shared_ptr<FunvaleAccount> AppAccount() const;
  void BeginLoops();

  Properties userPropertiesToSend_;
  bool isFirstStart_ = false;
};

}  // namespace Velmoor::App
