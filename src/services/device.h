// What the game asks of the device it runs on.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace palun {

// Whether there is a network at all; no connection is tried.
class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool IsReachable() = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  // Returns whether the address was handed over.
  virtual bool Open(const std::string& url) = 0;
};

// The game's own pages, its README and docs, which the build lays beside the program in their folders.
std::filesystem::path PagesFolder();
// The file:// address of a local file, with what an address cannot hold written as %XX.
std::string FileUrl(const std::filesystem::path& file);
// The file that a file:// address names; empty for any other address.
std::filesystem::path FileOfUrl(std::string_view url);

// A desktop grants everything; a port to a phone provides its own.
class Permissions {
 public:
  virtual ~Permissions() = default;
  virtual bool IsGranted(std::string_view /*permission*/) const { return true; }
  virtual void Request(std::string_view /*permission*/) {}
};

// Reachable while any interface is up. Loopback counts, because the default services are local.
class InterfaceReachability : public Reachability {
 public:
  bool IsReachable() override;

 private:
  std::optional<std::chrono::steady_clock::time_point> checked_;
  bool reachable_ = false;
};

// The desktop's own browser, started directly and never through a shell. It opens web addresses and
// local files that exist.
class SystemBrowser : public Browser {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace palun
