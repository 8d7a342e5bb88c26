// Online play in real time, with the real server and each game in a process of its own.
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "playthrough/playthrough.h"
#include "support/server_process.h"
#include "support/test_app.h"

namespace palun {
namespace {

using ::testing::HasSubstr;

// A game that runs on by itself, and plays the lines that it is sent. Messages both ways are the clipboard,
// a line break, and the script or its error.
class RemoteGame {
 public:
  RemoteGame(const NetAddress& server, uint64_t seed) {
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends_) != 0) throw std::runtime_error("socketpair failed");
    process_.emplace([&] { Serve(server, seed); });
    close(ends_[1]);
  }
  ~RemoteGame() { close(ends_[0]); }

  std::string Play(const std::string& script, std::string& clipboard) {
    Send(ends_[0], clipboard, script);
    return Receive(ends_[0], clipboard);
  }

 private:
  static void Send(int end, const std::string& clipboard, const std::string& text) {
    const std::string message = clipboard + "\n" + text;
    send(end, message.data(), message.size(), MSG_NOSIGNAL);
  }
  static std::string Receive(int end, std::string& clipboard) {
    std::string message(8192, '\0');
    message.resize(std::max<ssize_t>(recv(end, message.data(), message.size(), 0), 0));
    if (message.empty()) return "the process died";
    clipboard = message.substr(0, message.find('\n'));
    return message.substr(clipboard.size() + 1);
  }
  void Serve(const NetAddress& server, uint64_t seed) const {
    // This process is killed and tidies nothing, so its temporary files go where the parent removes them.
    setenv("TMPDIR", folder_.Path().c_str(), 1);
    Playthrough run({.dataFolder = folder_.Path(), .seed = seed, .servers = {server}});
    // Between orders the game runs at about real time, as the others do: run flat out, it would let a
    // toast expire while another process was still playing the lines before the one that looks for it.
    constexpr int kIdleMilliseconds = 20;
    for (pollfd orders{ends_[1], POLLIN};;) {
      const bool ordered = poll(&orders, 1, kIdleMilliseconds) > 0;
      const Result<> played = run.Run(ordered ? Receive(ends_[1], run.clipboard) : "wait 0.02");
      if (ordered) Send(ends_[1], run.clipboard, played.Error());
    }
  }

  TemporaryFolder folder_;
  int ends_[2] = {-1, -1};
  std::optional<Child> process_;
};

TEST(SeparateProcesses, ThreePlayersPlayTheLobbyScenario) {
  Server server;
  std::map<std::string, RemoteGame> games;
  RemoteGame* current = nullptr;
  std::string clipboard;
  std::istringstream script(*ReadFile(PALUN_SCENARIOS "/online_lobby.play"));
  for (std::string line; std::getline(script, line);) {
    if (line.starts_with("player ")) {
      current = &games.try_emplace(line, server.address, games.size()).first->second;
    } else if (current && !line.starts_with("shot ")) {
      ASSERT_EQ(current->Play(line, clipboard), "");
    }
  }
  ASSERT_EQ(games.size(), 3u);

  EXPECT_EQ(server.Stop(SIGTERM), 0);
  EXPECT_EQ(current->Play("expect within 5 text \"The server was stopped.\"", clipboard), "");
  EXPECT_THAT(server.Output(), HasSubstr("joined 'Room A' as 'Budi'"));
  EXPECT_THAT(server.Output(), HasSubstr("was refused a room: Room is full"));
}

TEST(SeparateProcesses, AKilledAndRestartedServerIsReportedAndFoundAgain) {
  Server server;
  RemoteGame game(server.address, 1);
  std::string clipboard;
  ASSERT_EQ(
      game.Play("set PlayerNickname \"Ani\"\n start Sarvo-Launcher\n tap Server1\n"
                "expect within 5 hidden ListServer\n tap CreatePrivateRoom\n expect within 10 text \" 1/10\"",
                clipboard),
      "");
  server.Stop(SIGKILL);
  const Server restarted(server.address.port);
  EXPECT_EQ(game.Play("expect within 12 text \"The server stopped answering.\"\n tap Garage\n"
                      "expect within 10 scene GameShop\n tap Online\n expect within 10 shown Server1\n"
                      "tap Server1\n expect within 5 text \"Koneksi Berhasil\"",
                      clipboard),
            "");
}

}  // namespace
}  // namespace palun
