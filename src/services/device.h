// What the game asks of the device it runs on.
#pragma once

#include <chrono>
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

// The desktop's own browser, started directly and never through a shell.
class SystemBrowser : public Browser {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace palun
