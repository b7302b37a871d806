/*
 * Builds backend commands for the app's actions and runs the start-up steps as coroutines.
 * DoStartup or LoadSettingsAndUserData comes first, because BeginLoops starts the base service's
 * loops and decides isFirstStart_, which LoadCustomProperties and ApplySaves read afterwards.
 * Single user properties gather in userPropertiesToSend_ and wait for a scheduled upload, whereas
 * custom properties, saves and the remaining actions each start a command directly. Callers learn
 * the outcome through the callback or, for the start-up steps, the loading context.
 */
#include "shell/backend/remote/FunvaleRemoteService.h"

#include "base/Json.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/commands/GetAccountV3DataRemoteCommand.h"
#include "shell/backend/commands/RemoteCommandCustomPropertiesLoad.h"
#include "shell/backend/commands/RemoteCommandCustomPropertiesSavesUpdate.h"
#include "shell/backend/commands/RemoteCommandDeleteUser.h"
#include "shell/backend/commands/RemoteCommandGetSettingsAndLogin.h"
#include "shell/backend/commands/RemoteCommandUserUpdate.h"

namespace Velmoor::App {

using Rarerar::Remote::CommandParameters;

namespace {
CommandParameters One(std::string_view key, Base::Any value) {
  CommandParameters parameters;
  parameters.emplace(std::string(key), std::move(value));
  return parameters;
}
}  // namespace

// Null when the account is of another type. The callers here use the result unchecked, so the
// registered account has to be a FunvaleAccount.
std::shared_ptr<FunvaleAccount> FunvaleRemoteService::AppAccount() const {
  return std::dynamic_pointer_cast<FunvaleAccount>(Account());
}

// ---- start-up steps -----------------------------------------------------------------------------

void FunvaleRemoteService::BeginLoops() {
  // Cleared first, so that an error kept from an earlier run is not taken for one of this
  // start-up.
  SetLastCommandErrorResult(std::nullopt);
  ProcessAccessTokenAsync();
  ProcessCommandQueueV3Async();
  ProcessDelayedCommandsAsync();
  // Taken before the exchange starts: the later steps must still see a first start even when the
  // exchange has given the account an id.
  isFirstStart_ = Account()->UserId() == 0;
}

Platform::Routine FunvaleRemoteService::DoStartup(Context context) {
  // Holds the service alive while the routine is suspended; the lambda below captures only a plain
  // this.
  auto self = shared_from_this();
  co_await Platform::EndOfFrame{};
  BeginLoops();
  // StartAndWait receives a factory instead of a routine, since each repeated attempt needs a new
  // command.
  if (!OfflineMode()) co_await StartAndWait(context, [this] { return StartAndWaitStartup(); });
}

// An alternative to DoStartup, not a step after it: both run BeginLoops, and a second run would
// decide isFirstStart_ again, by then perhaps with a user id present.
Platform::Routine FunvaleRemoteService::LoadSettingsAndUserData(Context context) {
  auto self = shared_from_this();
  co_await Platform::EndOfFrame{};
  BeginLoops();
  if (!OfflineMode())
    co_await StartAndWait(context, [this] { return StartAndWaitGetSettingsAndLogin(); });
}

Platform::Routine FunvaleRemoteService::LoadCustomProperties(Context context) {
  auto self = shared_from_this();
  // The flag is false until BeginLoops has run, so calling this step too early skips the load.
  if (!OfflineMode() && isFirstStart_)
    co_await StartAndWait(context, [this] { return StartAndWaitCustomPropertiesLoad(); });
}

Platform::Routine FunvaleRemoteService::ApplySaves(Context context) {
  auto self = shared_from_this();
  if (!context->HasConnectionError() && !isFirstStart_) {
    const std::optional<Base::DateTime>& last =
        AppAccount()->CustomPropertiesLastServerTime().Value();
    // With the last upload at noon on day 1, nothing is sent up to noon on day 8 and everything
    // changed is sent after it. The upload is started without being awaited, so its result does
    // not hold up the loading.
    if (!last || *last + Base::TimeSpan::FromDays(7) < Base::DateTime::UtcNow()) SavesUpdate({});
  }
  // Awaited on every path, so the step takes a frame even with nothing to send.
  co_await Platform::EndOfFrame{};
}

Platform::Routine FunvaleRemoteService::StartAndWaitStartup() {
  return CreateStartAndWaitRemoteCommand<RemoteCommandStartup>();
}

Platform::Routine FunvaleRemoteService::StartAndWaitGetSettingsAndLogin() {
  return CreateStartAndWaitRemoteCommand<RemoteCommandGetSettingsAndLogin>();
}

Platform::Routine FunvaleRemoteService::StartAndWaitCustomPropertiesLoad() {
  return CreateStartAndWaitRemoteCommand<RemoteCommandCustomPropertiesLoad>();
}

// ---- user record and properties -----------------------------------------------------------------

void FunvaleRemoteService::ForceUpdateUser(Callback onComplete) {
  CreateAndStartRemoteCommand<RemoteCommandUserUpdate>({}, std::move(onComplete));
}

Platform::Routine FunvaleRemoteService::ForceUpdateUserAndWait(Callback onComplete) {
  return CreateStartAndWaitRemoteCommand<RemoteCommandUserUpdate>({}, std::move(onComplete));
}

void FunvaleRemoteService::UpdateUserProperties(const std::string& name, const Base::Any& value) {
  const auto found = userPropertiesToSend_.find(name);
  // Any can hold different types, so equality is judged on the JSON text. Setting 3 over 3 stops
  // here; setting 4 replaces the value and schedules an upload.
  if (found != userPropertiesToSend_.end() &&
      Base::Json::ToJson(found->second) == Base::Json::ToJson(value))
    return;
  userPropertiesToSend_.insert_or_assign(name, value);
  ScheduleUserPropertiesUpdate();
}

void FunvaleRemoteService::ProcessUserPropertiesUpdate() {
  UpdateUserProperties(userPropertiesToSend_, [](Rarerar::Remote::IRemoteCommand&) {});
}

void FunvaleRemoteService::UpdateUserProperties(const Properties& properties, Callback onComplete) {
  // The command gets its own copy: the pending map stays complete, and later changes to it do not
  // affect a request already built.
  CommandParameters parameters(properties.begin(), properties.end());
  CreateAndStartRemoteCommand<RemoteCommandUserPropertiesUpdate>(std::move(parameters),
                                                                 std::move(onComplete));
}

void FunvaleRemoteService::ForceUpdateUserProperties(const Properties& properties) {
  // Merges into the pending map: a given name replaces its value even when equal, and names not
  // given keep theirs for the same upload.
  for (const auto& [name, value] : properties) userPropertiesToSend_.insert_or_assign(name, value);
  RemoteService::ForceUpdateUserProperties();
}

void FunvaleRemoteService::UserPropertiesChildAge() {
  const std::optional<float>& age = AppAccount()->ChildAgeSetted().Value();
  if (!age) return;
  // Naming the Properties type selects the overload that sends at once. The pending map does not
  // learn this value, so its later uploads do not repeat it on account of this call.
  UpdateUserProperties(
      Properties{{std::string(RemoteCommandUserPropertiesUpdate::DifficultySetUserPropertyKey),
                  Base::Any::From(*age)}},
      {});
}

// ---- custom properties and saves ----------------------------------------------------------------

void FunvaleRemoteService::SendCustomProperty(const std::string& key, const Base::Any& value) {
  // Changes announced by the custom property sources arrive here as well, with their value already
  // in JSON text.
  CreateAndStartRemoteCommand<RemoteCommandCustomPropertiesUpdate>(One(key, value));
}

void FunvaleRemoteService::CustomPropertiesLanguage(
    const Quarn::Engine::Localization::LanguageInfo& language) {
  SendCustomProperty(std::string(RemoteCommandCustomPropertiesBase::LanguagePropertyKey),
                     Base::Any::From(language.Name()));
}

void FunvaleRemoteService::CustomPropertiesLanguageData(const ContentLanguages& contentLanguages) {
  // Serialized first, so the property's value is a string containing JSON, the same form the
  // sources use.
  SendCustomProperty(std::string(RemoteCommandCustomPropertiesBase::ContentLanguagesKey),
                     Base::Any::From(Base::Json::Serialize(contentLanguages)));
}

void FunvaleRemoteService::CustomPropertiesLoad(Callback onComplete) {
  CreateAndStartRemoteCommand<RemoteCommandCustomPropertiesLoad>({}, std::move(onComplete));
}

void FunvaleRemoteService::SavesUpdate(Callback onComplete) {
  CreateAndStartRemoteCommand<RemoteCommandCustomPropertiesSavesUpdate>({}, std::move(onComplete));
}

void FunvaleRemoteService::SaveUpdate(IAccountServerSave& save, Callback onComplete) {
  // The parameter carries the address of the caller's save, not a copy, so the save has to stay
  // alive until the command is done with it.
  CreateAndStartRemoteCommand<RemoteCommandCustomPropertiesSavesUpdate>(
      One(RemoteCommandCustomPropertiesSavesUpdate::AppContentCoreParamName,
          Base::Any::From(SaveOwnerParameter{&save})),
      std::move(onComplete));
}

void FunvaleRemoteService::SaveClear(IAccountServerSave* save, Callback onComplete) {
  CommandParameters parameters =
      One(RemoteCommandCustomPropertiesSavesUpdate::ClearSaveParamName, Base::Any::From(true));
  // Without a save only the clear flag is sent, which means all saves; adding the owner limits the
  // clearing to that one.
  if (save != nullptr)
    parameters.emplace(
        std::string(RemoteCommandCustomPropertiesSavesUpdate::AppContentCoreParamName),
        Base::Any::From(SaveOwnerParameter{save}));
  CreateAndStartRemoteCommand<RemoteCommandCustomPropertiesSavesUpdate>(std::move(parameters),
                                                                        std::move(onComplete));
}

// ---- other --------------------------------------------------------------------------------------

void FunvaleRemoteService::DeleteUser() { CreateAndStartRemoteCommand<RemoteCommandDeleteUser>(); }

Platform::Routine FunvaleRemoteService::GetAccountV3Data(Callback onComplete) {
  return CreateStartAndWaitRemoteCommand<Rarerar::Remote::FunvaleRemoteCommandGetAccountV3Data>(
      {}, std::move(onComplete));
}

}  // namespace Velmoor::App
