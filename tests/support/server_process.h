// Real processes for tests that need them: a child that never outlives its test, and the relay program.
#pragma once

#include <sys/types.h>

#include <csignal>

#include <functional>
#include <string>
#include <vector>

#include "engine/net/wire/transport.h"
#include "engine/storage/files.h"

namespace palun {

// The relay's network threads for the tests that start one, from PALUN_RELAY_THREADS: the relay's tests
// run once on one thread and once on several.
int RelayThreadsUnderTest();

// A child process, which never outlives the test.
class Child {
 public:
  explicit Child(const std::function<void()>& work);
  Child(const Child&) = delete;
  ~Child() { Stop(SIGKILL); }

  // Returns its wait status.
  int Stop(int signal);
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_;
};

// palunsim-server on loopback, from beside the test program. It is up once the constructor returns.
class Server {
 public:
  explicit Server(uint16_t port = 0, std::vector<std::string> arguments = {});
  std::string Output() const;
  int Stop(int signal) { return process_.Stop(signal); }
  pid_t Pid() const { return process_.Pid(); }
  // The most memory that it has held, in megabytes.
  double PeakMegabytes() const;

  NetAddress address;

 private:
  void Execute(uint16_t port, const std::vector<std::string>& arguments) const;

  TemporaryFolder folder_;
  Child process_;
};

}  // namespace palun
