#pragma once
// BaseAccountManager<AT, UA, CA>: the safari game's account store, a scene singleton (AT is the
// manager itself, UA the user account record, CA the child record). Init names the file (the
// data folder + the configuration's userAccountPath) and the default accounts; LoadUserAccount
// reads it on the calling thread, falling back to a copy of the default account, and gives an
// account without children one default child (id 0, "child1"); SaveUserAccount writes it, on the
// calling thread or on a worker thread. A load and a save never overlap; saves asked for during
// a save fold into one follow-up save.
//
// The file is the account's save JSON, with "$type" only where a record's kind differs from its
// place's, and only ever naming UA or CA. Writes replace the file through a temporary file. A
// file that cannot be read is moved aside as "<file>.corrupt" (so the next save cannot replace
// it), the error is logged and the default account is used. The account is serialised on the
// main thread; the worker only writes the text, and its completion comes back through the
// main-thread dispatcher. The in-progress flags are main-thread state.

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "base/Event.h"
#include "base/reflection/Module.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/runtime/MonoSingleton.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/serialization/JsonSerializer.h"
#include "games/safari/kit/BaseAccount.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Velmoor::App::Safari {

namespace detail {
// The "$type" values an account file may hold: UA's and CA's "<full name>, <module>".
bool AccountTypeTagsAllowed(const nlohmann::json& json, const Base::Reflection::Type* userType,
                            const Base::Reflection::Type* childType);
std::string AccountTypeTag(const Base::Reflection::Type* type);
}  // namespace detail

template <class AT, class UA, class CA>
class BaseAccountManager : public Quarn::MonoSingleton<AT> {
 public:
  using AccountEvent = Base::Event<const std::shared_ptr<UA>&>;

  AccountEvent OnAccountLoaded;
  AccountEvent OnAccountSaved;

  // Config: anything with a userAccountPath text (the game's BaseConfig).
  template <class Config>
  void Init(const Config& config, std::shared_ptr<UA> defaultUser,
            std::shared_ptr<CA> defaultChild) {
    if (inited) {
      Platform::Debug::LogWarning("[AccountManager] Alread inited ...");
      return;
    }
    userAccountPath = Platform::Application::PersistentDataPath().string() + config.userAccountPath;
    defaultUserAccount = std::move(defaultUser);
    defaultChildAccount = std::move(defaultChild);
    inited = true;
  }

  const std::shared_ptr<UA>& userAccount() const {
    if (!inited) {
      Platform::Debug::LogError("Trying to get user account, but AccountManager isn't intied yet");
    }
    return _userAccount;
  }
  bool Inited() const noexcept { return inited; }
  bool LoadingInProgress() const noexcept { return loadingInProgress; }
  bool SavingInProgress() const noexcept { return savingInProgress; }
  const std::string& UserAccountPath() const noexcept { return userAccountPath; }

  bool CanLoadUserAccount() const {
    if (!inited) {
      Platform::Debug::LogError(
          "[AccountManager] Trying to load account, but Account Manager isn't inited yet");
      return false;
    }
    if (loadingInProgress) {
      Platform::Debug::LogError(
          "[AccountManager] Trying to load account, while account is loading");
      return false;
    }
    if (savingInProgress) {
      Platform::Debug::LogError("[AccountManager] Trying to load account, while save in progress");
      return false;
    }
    return true;
  }
  bool CanSaveUserAccount() const {
    if (!inited) {
      Platform::Debug::LogError(
          "[AccountManager] Trying to save account, but Account Manager isn't inited yet");
      return false;
    }
    if (loadingInProgress) {
      Platform::Debug::LogError(
          "[AccountManager] Trying to save account while loading in progress. It makes no sense!");
      return false;
    }
    return true;
  }

  void LoadUserAccount() {
    if (!CanLoadUserAccount()) return;
    loadingInProgress = true;
    std::shared_ptr<UA> account = ReadAccountFile();
    if (!account) {
      Platform::Debug::LogWarning("[AccountManager] User account was null. Assigning default one");
      account = defaultUserAccount ? DeepCopy(defaultUserAccount) : std::make_shared<UA>();
    }
    if (account->children.empty()) {
      std::shared_ptr<CA> child =
          defaultChildAccount ? DeepCopy(defaultChildAccount) : std::make_shared<CA>();
      child->id = 0;
      child->name = "child1";
      child->levelDataFile =
          Platform::Application::PersistentDataPath().string() + "/child1_save.json";
      account->children = {child};
    }
    _userAccount = account;
    loadingInProgress = false;
    OnAccountLoaded.Raise(_userAccount);
    Platform::Debug::Log("[AccountManager] Loaded user account");
  }

  void SaveUserAccount(bool inBackground) {
    if (!CanSaveUserAccount()) return;
    if (savingInProgress) {
      saveOnSaveCompleted = true;
      return;
    }
    savingInProgress = true;
    std::string text;
    try {
      text = SerializeToText(_userAccount);
    } catch (const std::exception& e) {
      SaveFailed(e.what());
      return;
    }
    if (!inBackground) {
      try {
        Quarn::Storage::AtomicFile::WriteAllText(userAccountPath, text);
      } catch (const std::exception& e) {
        SaveFailed(e.what());
        return;
      }
      SaveCompleted();
      return;
    }
    if (writer_.joinable()) writer_.join();
    Platform::Ref<AT> self(static_cast<AT*>(this));
    writer_ = std::jthread([self, path = userAccountPath, text = std::move(text)] {
      std::string error;
      try {
        Quarn::Storage::AtomicFile::WriteAllText(path, text);
      } catch (const std::exception& e) {
        error = e.what();
        if (error.empty()) error = "write failed";
      }
      Quarn::Threads::EngineMainThreadDispatcher::Enqueue([self, error] {
        if (!self) return;
        if (error.empty()) {
          self->SaveCompleted();
        } else {
          self->SaveFailed(error);
        }
      });
    });
  }

  // The record's file form, written over the file through a temporary file (failures reach the
  // caller as Base::IOException).
  static void SerializeToFile(const std::shared_ptr<UA>& record, const std::string& path) {
    Quarn::Storage::AtomicFile::WriteAllText(path, SerializeToText(record));
  }
  // The record in the file; none when there is no file. A file that cannot be read or holds
  // another kind is a Base::Exception reaching the caller.
  static std::shared_ptr<UA> DeserializeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      if (!std::filesystem::exists(path)) return nullptr;
      throw Base::IOException("Cannot open " + path);
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return DeserializeText(buffer.str());
  }
  static std::string SerializeToText(const std::shared_ptr<UA>& record) {
    Quarn::Serialization::JsonSerializer serializer;
    Quarn::Serialization::ISerializer::Text text;
    Quarn::Serialization::ISerializer::Bytes bytes;
    serializer.Serialize(record, text, bytes);
    return text.value_or("null");
  }
  static std::shared_ptr<UA> DeserializeText(const std::string& text) {
    const nlohmann::json tree = nlohmann::json::parse(text);  // throws on broken JSON
    if (!detail::AccountTypeTagsAllowed(tree, Base::Reflection::Registry::Global().TypeOf<UA>(),
                                        Base::Reflection::Registry::Global().TypeOf<CA>())) {
      throw Base::FormatException("The account file names a kind that is no account record");
    }
    Quarn::Serialization::JsonSerializer serializer;
    return serializer.Deserialize<std::shared_ptr<UA>>(text, std::nullopt);
  }

 protected:
  BaseAccountManager() = default;

  void OnDestroy() override {
    if (writer_.joinable()) writer_.join();
  }

 private:
  std::shared_ptr<UA> ReadAccountFile() {
    try {
      return DeserializeFile(userAccountPath);
    } catch (const std::exception& e) {
      Platform::Debug::LogError(std::string("Exception while trying to load User Account: ") +
                                e.what());
      // Kept aside so that the next save cannot overwrite what may still be recovered.
      Quarn::Storage::AtomicFile::KeepCorrupt(userAccountPath);
      return nullptr;
    }
  }
  void SaveCompleted() {
    savingInProgress = false;
    OnAccountSaved.Raise(_userAccount);
    if (saveOnSaveCompleted) {
      saveOnSaveCompleted = false;
      SaveUserAccount(true);
    }
  }
  void SaveFailed(const std::string& error) {
    savingInProgress = false;
    Platform::Debug::LogError("[AccountManager] Failed to save the user account: " + error);
    if (saveOnSaveCompleted) {
      saveOnSaveCompleted = false;
      SaveUserAccount(true);
    }
  }

  bool inited = false;
  std::shared_ptr<UA> defaultUserAccount;
  std::shared_ptr<CA> defaultChildAccount;
  std::shared_ptr<UA> _userAccount;
  std::string userAccountPath;
  bool loadingInProgress = false;
  bool savingInProgress = false;
  bool saveOnSaveCompleted = false;
  std::jthread writer_;
};

}  // namespace Velmoor::App::Safari
