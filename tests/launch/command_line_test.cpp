// The game's own command line, run as a player would run it.
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/storage/files.h"
#include "support/test_app.h"

namespace palun {
namespace {

using ::testing::HasSubstr;

struct Outcome {
  int exitCode = -1;  // -1: it did not end by itself
  std::string errors;
};

// Without a display and with a home of its own, so that whatever it gets past opens no window and
// touches no real progress.
Outcome RunGame(const std::vector<std::string>& arguments) {
  const TemporaryFolder home;
  const std::filesystem::path errors = home.Path() / "errors";
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(creat(errors.c_str(), 0600), STDERR_FILENO);
    setenv("HOME", home.Path().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    unsetenv("DISPLAY"), unsetenv("WAYLAND_DISPLAY"), unsetenv("XDG_DATA_HOME");
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("palunsim");
    std::vector<char*> argv{const_cast<char*>("palunsim")};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  for (int tries = 0; tries < 300 && waitpid(pid, &status, WNOHANG) == 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  Outcome outcome;
  if (waitpid(pid, &status, WNOHANG) == 0) {
    kill(pid, SIGKILL), waitpid(pid, &status, 0);
  } else if (WIFEXITED(status)) {
    outcome.exitCode = WEXITSTATUS(status);
  }
  const Result<std::string> text = ReadFile(errors);
  outcome.errors = text ? *text : "";
  return outcome;
}

TEST(CommandLine, RefusesWhatCannotBePlayedWithAReason) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--data-dir", ""}, "--data-dir"},
      {{"--size", "10x10"}, "is no screen size"},
      {{"--lag", "1,2"}, "is no lag"},
      {{"--server", "host:port"}, "host:port"},
      {{"--data-dir"}, "--data-dir"}};
  for (const auto& [arguments, reason] : cases) {
    const Outcome outcome = RunGame(arguments);
    EXPECT_GT(outcome.exitCode, 0) << arguments.front();
    EXPECT_THAT(outcome.errors, HasSubstr(reason)) << arguments.front();
  }
}

}  // namespace
}  // namespace palun
