#pragma once
// The device as the engine reports it. Values come from the system unless a test sets them;
// DeviceUniqueIdentifier is a random id made once and kept in the persistent data folder.

#include <string>

namespace Platform::SystemInfo {

std::string DeviceModel();
void SetDeviceModel(std::string model);
std::string DeviceName();
void SetDeviceName(std::string name);
std::string DeviceUniqueIdentifier();
void SetDeviceUniqueIdentifier(std::string id);
std::string OperatingSystem();
void SetOperatingSystem(std::string text);
// Megabytes.
int SystemMemorySize();
void SetSystemMemorySize(int megabytes);
std::string GraphicsDeviceName();
void SetGraphicsDeviceName(std::string name);
int ProcessorCount();
void SetProcessorCount(int count);

}  // namespace Platform::SystemInfo
