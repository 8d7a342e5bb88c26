#include "services/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <thread>

namespace palun {

bool InterfaceReachability::IsReachable() {
  // Asked every frame, but listing the interfaces takes several system calls.
  const auto now = std::chrono::steady_clock::now();
  if (checked_ && now - *checked_ < std::chrono::seconds(1)) return reachable_;
  checked_ = now;
  // Cleared before the query, so that a failed one also counts as unreachable for the next second.
  reachable_ = false;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
    reachable_ |= (each->ifa_flags & IFF_UP) != 0;
  freeifaddrs(interfaces);
  return reachable_;
}

std::filesystem::path PagesFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path("pages") : program.parent_path() / "pages";
}

std::string FileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  // Made absolute because an address has no working directory. Escaping goes by bytes, so "a é"
  // ends as "a%20%C3%A9".
  for (const char c : std::filesystem::absolute(file).lexically_normal().string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || std::string_view("/-._~").find(c) != std::string_view::npos) {
      url += c;
    } else {
      url += fmt::format("%{:02X}", byte);
    }
  }
  return url;
}

std::filesystem::path FileOfUrl(std::string_view url) {
  constexpr std::string_view kScheme = "file://";
  if (!url.starts_with(kScheme)) return {};
  std::string path;
  for (size_t i = kScheme.size(); i < url.size(); ++i) {
    unsigned byte = 0;
    const std::string_view hex = url.substr(i + 1, std::min<size_t>(2, url.size() - i - 1));
    // The digits are checked first because from_chars alone would accept "4G" as 4. A broken
    // escape, such as a "%2" at the end, is kept as it stands.
    if (url[i] == '%' && hex.size() == 2 &&
        std::ranges::all_of(hex, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }) &&
        std::from_chars(hex.data(), hex.data() + 2, byte, 16).ec == std::errc()) {
      path += static_cast<char>(byte);
      i += 2;
    } else {
      path += url[i];
    }
  }
  return path;
}

bool SystemBrowser::Open(const std::string& url) {
  std::error_code error;
  const bool page = std::filesystem::is_regular_file(FileOfUrl(url), error);
  if (!url.starts_with("https://") && !page) return false;
  std::string program = "xdg-open", address = url;
  std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  // Reaps the child without blocking the caller, who learns that xdg-open started, not that it
  // succeeded.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace palun
