/*
 * Starts child processes for tests and, built on them, the relay program. Child forks and runs the
 * work it is given; Server passes it Execute, which sends the output to a file and replaces the
 * process with the program. The parent then polls that file until the first full line tells it the
 * port.
 */
#include "support/server_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

namespace palun {

// Unset means one thread, and so does a value that is zero, negative or no number; "4" gives four.
int RelayThreadsUnderTest() {
  const char* threads = std::getenv("PALUN_RELAY_THREADS");
  return threads ? std::max(1, std::atoi(threads)) : 1;
}

Child::Child(const std::function<void()>& work) : pid_(fork()) {
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ > 0) return;
  // The kernel kills the child when its parent dies, which covers a test that crashes before the
  // destructor runs.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  work();
  // Reached when the work returns, for instance after a failed exec. _exit skips the exit handlers
  // and buffers that the child copied from the test program.
  _exit(1);
}

int Child::Stop(int signal) {
  int status = -1;
  // Setting pid_ to 0 makes a second Stop harmless: it returns -1, whereas kill with pid 0 would
  // signal the test's whole process group.
  if (pid_ > 0) kill(pid_, signal), waitpid(std::exchange(pid_, 0), &status, 0);
  return status;
}

Server::Server(uint16_t port, std::vector<std::string> arguments)
    : process_([&] { Execute(port, arguments); }) {
  // Waits up to ten seconds, 1000 times 10 ms, for a complete line, so that a half-written port is
  // not read. If nothing was printed, stoi throws.
  for (int tries = 0; tries < 1000 && Output().find('\n') == std::string::npos; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const std::string output = Output();
  address.port = std::stoi(output.substr(output.rfind(':') + 1));
}

// A file that cannot be read gives an empty text, so polling may begin before the child has
// created it.
std::string Server::Output() const {
  const Result<std::string> text = ReadFile(folder_.Path() / "output");
  return text ? *text : "";
}

// VmHWM is the kernel's peak of resident memory in kB. Once the process has been stopped there is
// no status to read and the result is 0.
double Server::PeakMegabytes() const {
  std::ifstream status(fmt::format("/proc/{}/status", process_.Pid()));
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> kilobytes;
  }
  return kilobytes / 1024;
}

void Server::Execute(uint16_t port, const std::vector<std::string>& arguments) const {
  dup2(creat((folder_.Path() / "output").c_str(), 0600), STDOUT_FILENO);
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("palunsim-server");
  std::vector<std::string> words = {"palunsim-server", "--listen", "127.0.0.1", "--port",
                                    std::to_string(port)};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // The tests' thread count is a default; a caller's own --threads takes its place.
  if (std::ranges::find(arguments, "--threads") == arguments.end()) {
    words.insert(words.end(), {"--threads", std::to_string(RelayThreadsUnderTest())});
  }
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // The pointers lead into `words`, which must not change from here until execv.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
}

}  // namespace palun
