/*
 * Describes the device by taking a value set on the current world first, and otherwise asking the
 * operating system or using a fixed text. System queries are repeated on each call. The device id
 * differs: it is read from or written to a file in the persistent data folder, then remembered in
 * the world's state.
 */
#include "platform/engine/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <thread>

#include "platform/engine/detail/World.h"

namespace Platform::SystemInfo {

namespace {
detail::SystemInfoState& State() { return detail::CurrentWorld().systemInfo; }

// Refuses an empty, shortened or altered id: only exactly 32 digits in lower case pass.
bool IsDeviceId(const std::string& text) {
  return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string NewDeviceId() {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id += kHex[device() & 15u];
  return id;
}
}  // namespace

std::string DeviceModel() { return State().deviceModel.value_or("PC"); }
void SetDeviceModel(std::string model) { State().deviceModel = std::move(model); }

std::string DeviceName() {
  if (State().deviceName) return *State().deviceName;
  char host[256] = {};
  // The buffer's last byte is not offered, so it stays zero and ends even a name that fills the
  // rest.
  if (gethostname(host, sizeof host - 1) != 0) return "localhost";
  return host;
}
void SetDeviceName(std::string name) { State().deviceName = std::move(name); }

std::string DeviceUniqueIdentifier() {
  auto& s = State();
  std::filesystem::path folder = Application::PersistentDataPath();
  // The remembered id counts only for the folder it was stored with; after a change of folder, the
  // file there decides.
  if (s.deviceId && s.deviceIdFolder == folder) return *s.deviceId;
  std::filesystem::path file = folder / "device-id";
  std::string id;
  {
    std::ifstream in(file);
    if (in) std::getline(in, id);
  }
  // A missing or unreadable file leaves the id empty, so it comes through here too.
  if (!IsDeviceId(id)) {
    id = NewDeviceId();
    // Taking an error code keeps a failure here from throwing; the write below then fails and is
    // logged, and the id is still returned.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream out(file, std::ios::trunc);
    out << id << '\n';
    if (!out.flush())
      Debug::LogError("Could not store the device id in '" + file.string() +
                      "'; it lasts for this run only.");
  }
  s.deviceId = id;
  s.deviceIdFolder = folder;
  return id;
}
// Held in memory only and tied to the present data folder: a later change of folder drops it.
void SetDeviceUniqueIdentifier(std::string id) {
  auto& s = State();
  s.deviceId = std::move(id);
  s.deviceIdFolder = Application::PersistentDataPath();
}

std::string OperatingSystem() {
  if (State().operatingSystem) return *State().operatingSystem;
  utsname name{};
  if (uname(&name) != 0) return "Linux";
  std::string machine = name.machine;
  // Both "x86_64" and "aarch64" contain "64".
  bool wide = machine.find("64") != std::string::npos;
  return std::string(name.sysname) + " " + name.release + (wide ? " 64bit" : "");
}
void SetOperatingSystem(std::string text) { State().operatingSystem = std::move(text); }

int SystemMemorySize() {
  if (State().memory) return *State().memory;
  long pages = sysconf(_SC_PHYS_PAGES);
  long size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  // Widened before multiplying, so a 32-bit long cannot overflow: 4194304 pages of 4096 bytes give
  // 16384.
  return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}
void SetSystemMemorySize(int megabytes) { State().memory = megabytes; }

std::string GraphicsDeviceName() { return State().graphicsDevice.value_or("Null Device"); }
void SetGraphicsDeviceName(std::string name) { State().graphicsDevice = std::move(name); }

int ProcessorCount() {
  if (State().processors) return *State().processors;
  // The library may return 0 when the count is unknown.
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}
void SetProcessorCount(int count) { State().processors = count; }

}  // namespace Platform::SystemInfo
