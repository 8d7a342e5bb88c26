#include "services/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace palun {

bool InterfaceReachability::IsReachable() {
  // Asked every frame, but listing the interfaces takes several system calls.
  const auto now = std::chrono::steady_clock::now();
  if (checked_ && now - *checked_ < std::chrono::seconds(1)) return reachable_;
  checked_ = now;
  reachable_ = false;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
    reachable_ |= (each->ifa_flags & IFF_UP) != 0;
  freeifaddrs(interfaces);
  return reachable_;
}

bool SystemBrowser::Open(const std::string& url) {
  if (!url.starts_with("https://")) return false;
  std::string program = "xdg-open", address = url;
  std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace palun
