/*
 * Holds the parts of StoredSetting<T> that do not depend on T: error reporting, the table of
 * setting types and the background save. A background save passes through two stages: the value is
 * turned into text on a worker thread or by the installed starter, then a queued main-thread step
 * checks its ticket and writes to the store. The tickets are touched only in that second stage, so
 * they need no lock, while the starter, the type table and the count of running threads each have
 * their own mutex.
 */
#include "framework/storage/StoredSetting.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/services/IService.h"

namespace Quarn::Engine::Settings {

namespace {

struct StarterSlot {
  std::mutex mutex;
  BackgroundSaves::Starter starter;
};

StarterSlot& Slot() {
  static StarterSlot slot;
  return slot;
}

struct SettingTypes {
  std::mutex mutex;
  std::unordered_map<const Base::Reflection::Type*, detail::SettingCaster> casters;
};

SettingTypes& Types() {
  static SettingTypes types;
  return types;
}

}  // namespace

void BackgroundSaves::SetStarter(Starter starter) {
  StarterSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  slot.starter = std::move(starter);
}

namespace detail {

// A null result is kept by the constructor, and the first Load then throws through ThrowNoStorage.
// A service registered in between is not picked up.
std::shared_ptr<Storage::IStorageService> RegisteredStorage() {
  return Service::IService::GetOrNull<Storage::IStorageService>();
}

void ThrowNoStorage(const std::string& key) {
  throw Base::InvalidOperationException("The stored setting \"" + key +
                                        "\" has no storage service: none was given and none is "
                                        "registered in the \"Permanent\" layer.");
}

void LogUnreadable(const std::string& key, const std::string& typeName, std::string_view error) {
  LogUtil::LogError("StoredSetting<" + typeName + "> \"" + key +
                    "\": the stored text cannot be read, the default value is used until the "
                    "setting is written. " +
                    std::string(error));
}

std::string SettingText(const nlohmann::ordered_json& json) { return Base::Json::Dump(json); }

void LogUnsupported(const std::string& typeName) {
  LogUtil::LogError("StoredSetting<" + typeName + "> saving unsupported!");
}

namespace {

// Saves still serialising on their own threads. The process's exit waits for them: made after
// the type registry they read, this is destroyed before it.
struct RunningSaves {
  std::mutex mutex;
  std::condition_variable idle;
  int count = 0;
  ~RunningSaves() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return count == 0; });
  }
};

RunningSaves& Running() {
  static RunningSaves running;
  return running;
}

}  // namespace

void StartBackgroundSave(std::shared_ptr<SaveTickets> tickets, std::uint64_t ticket,
                         std::shared_ptr<Storage::IStorageService> storage, std::string key,
                         std::string typeName, std::function<std::string()> serialize) {
  auto work = [tickets = std::move(tickets), ticket, storage = std::move(storage),
               key = std::move(key), typeName = std::move(typeName),
               serialize = std::move(serialize)]() mutable {
    // Shared, so that copies of the queued lambda refer to one text instead of each copying it.
    auto text = std::make_shared<std::string>();
    std::string error;
    try {
      *text = serialize();
    } catch (const std::exception& e) {
      // An exception that left a detached thread would end the process, so its message is carried
      // to the main thread as text.
      error = e.what();
    }
    serialize = nullptr;  // the snapshot is released on this thread
    Threads::EngineMainThreadDispatcher::Enqueue([tickets, ticket, storage, key, typeName, text,
                                                  error] {
      // Runs before the checks so that failed and outdated saves are counted down too; otherwise
      // inFlight would never return to 0 and later saves would keep taking the background path.
      --tickets->inFlight;
      if (!error.empty()) {
        LogUtil::LogError("StoredSetting<" + typeName + "> \"" + key +
                          "\": the background save failed, the value stays in memory: " + error);
        return;
      }
      // If saves 4 and 5 finish in reverse order, 5 equals issued and is written; 4 arrives later,
      // differs from 5 and is dropped.
      if (ticket != tickets->issued) return;  // a newer write has begun since
      storage->Set(key, *text);
      storage->Save();
    });
  };
  BackgroundSaves::Starter starter;
  {
    StarterSlot& slot = Slot();
    std::lock_guard lock(slot.mutex);
    // Copied under the lock but called after it is released, so a starter may run the work at once
    // or call SetStarter without deadlocking.
    starter = slot.starter;
  }
  if (starter) {
    starter(std::move(work));
  } else {
    RunningSaves& running = Running();
    {
      std::lock_guard lock(running.mutex);
      // Counted before the thread starts, so a process exit just after this call already waits for
      // the save.
      ++running.count;
    }
    std::thread([work = std::move(work), &running]() mutable {
      {
        auto job = std::move(work);  // its captures go with it, before the count drops
        job();
      }
      std::lock_guard lock(running.mutex);
      // Notifying under the lock keeps the waiting destructor from finishing, and destroying idle,
      // while notify_all is still using it.
      if (--running.count == 0) running.idle.notify_all();
    }).detach();
  }
}

void AddSettingType(const Base::Reflection::Type* type, SettingCaster caster) {
  SettingTypes& types = Types();
  std::lock_guard lock(types.mutex);
  // emplace leaves an existing entry as it is, so adding the same type again has no effect.
  types.casters.emplace(type, caster);
}

SettingCaster FindSettingType(const Base::Reflection::Type* type) {
  SettingTypes& types = Types();
  std::lock_guard lock(types.mutex);
  auto it = types.casters.find(type);
  return it == types.casters.end() ? nullptr : it->second;
}

}  // namespace detail

}  // namespace Quarn::Engine::Settings
