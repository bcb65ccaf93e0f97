/*
 * Decides, without contacting any server, whether a JACK server may be present, and loads libjack
 * at run time into a table of function pointers. JackServerMayRun looks for jackd's shared-memory
 * entry for this user, then for signs of PipeWire's JACK library. OpenJackLibrary resolves every
 * listed function once, on its first call, and yields null if the library or any function is
 * missing.
 */
#include "platform/jack_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace corvane {

bool JackServerMayRun() {
  const char* named = std::getenv("JACK_DEFAULT_SERVER");
  const std::string server = named && *named ? named : "default";
  std::error_code ec;
  // getuid makes the name per user; with JACK_DEFAULT_SERVER unset or empty, the server part is
  // "default".
  if (std::filesystem::exists("/dev/shm/jack_" + server + "_" + std::to_string(getuid()) + "_0", ec)) return true;
  const char* paths = std::getenv("LD_LIBRARY_PATH");
  if (paths && std::string(paths).find("pipewire") != std::string::npos) return true;  // pw-jack
  for (const auto& entry : std::filesystem::directory_iterator("/etc/ld.so.conf.d", ec))
    if (entry.path().filename().string().find("pipewire-jack") != std::string::npos) return true;
  return false;
}

const JackLibrary* OpenJackLibrary() {
  static const JackLibrary* const library = []() -> const JackLibrary* {
    void* handle = dlopen("libjack.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    static JackLibrary functions;
    bool complete = true;
#define CORVANE_JACK_LOOKUP(name)                                                   \
  functions.name = reinterpret_cast<decltype(functions.name)>(dlsym(handle, #name)); \
  complete = complete && functions.name;
    CORVANE_JACK_FUNCTIONS(CORVANE_JACK_LOOKUP)
#undef CORVANE_JACK_LOOKUP
    return complete ? &functions : nullptr;  // the library stays loaded for the program's life
  }();
  return library;
}

}  // namespace corvane
