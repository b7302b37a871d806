#include <cstdio>
#include <cstring>

#include "app/Modules.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("funvale %s\n", FUNVALE_VERSION);
      return 0;
    }
  }
  App::RegisterModules();
  std::printf("funvale %s\n", FUNVALE_VERSION);
  std::printf("modules:\n");
  for (const auto& name : App::RegisteredModuleNames()) std::printf("  %s\n", name.c_str());
  return 0;
}
