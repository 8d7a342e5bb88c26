#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace palun {

enum class LogLevel { Info, Warning, Error };

// The game's log: a rotating file with repeats collapsed, and a bounded memory that tests read.
class Log {
 public:
  // With an empty path nothing is written to disk. `mirror` copies the lines to the terminal.
  explicit Log(const std::filesystem::path& file = {}, bool mirror = false);
  ~Log();

  template <class... Args>
  void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  // A line that was written recently is only counted, which allocates nothing.
  void Write(LogLevel level, std::string_view line);

  // How often lines that contain `text` were logged.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  // The distinct lines of that level or worse, oldest first.
  std::vector<std::string> Lines(LogLevel atLeast = LogLevel::Info) const;
  void ForgetLines();

 private:
  void Format(LogLevel level, fmt::string_view format, fmt::format_args args);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace palun
