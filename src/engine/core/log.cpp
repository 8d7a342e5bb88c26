/*
 * Collapses repeated lines before they reach spdlog. Info, Warning and Error go through Format
 * into Write, which finds or adds a Line by its text, counts it, and either hands it to Output or
 * leaves the count waiting in `unwritten`. A waiting count goes out with a later repeat or when
 * ForgetOldest drops the line, which is why the destructor forgets all lines. State has no lock
 * and the sinks are the single-threaded kind, so only one thread at a time may use a Log.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <list>
#include <unordered_map>

namespace palun {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr size_t kFileBytes = 1 << 20, kOldFiles = 2;
constexpr size_t kLinesKept = 4000;
constexpr size_t kLongestLine = 2000;
constexpr auto kRepeatPause = std::chrono::seconds(10);

// Without the cast, UTF-8 bytes above 0x7F would be negative where char is signed, and count as
// control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < ' ' || c == 0x7F; }

// A line is one line: what came from outside cannot start a forged one, or move the terminal's cursor.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (!IsControl(c)) {
      escaped += c;
    } else if (c == '\n' || c == '\r' || c == '\t') {
      escaped += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\t";
    } else {
      escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace

struct Log::State {
  struct Line {
    std::string text;
    LogLevel level;
    int count = 0;
    int unwritten = 0;
    SteadyClock::time_point written;
  };

  void Output(Line& line) {
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const auto level = kLevels[static_cast<size_t>(line.level)];
    // The text is passed as an argument, so braces in it are not read as a format.
    line.unwritten > 1 ? logger.log(level, "{} (x{})", line.text, line.unwritten)
                       : logger.log(level, "{}", line.text);
    line.unwritten = 0;
    line.written = SteadyClock::now();
  }
  void ForgetOldest() {
    if (lines.front().unwritten > 0) Output(lines.front());
    // The key is a view of the line's own text, so it must leave the map before the line is
    // destroyed.
    byText.erase(lines.front().text);
    lines.pop_front();
  }

  spdlog::logger logger{"game"};
  // A list, because `byText` holds pointers to its elements, which must not move.
  std::list<Line> lines;                               // oldest first
  std::unordered_map<std::string_view, Line*> byText;  // the keys point into `lines`
};

Log::Log(const std::filesystem::path& file, bool mirror) : state_(std::make_unique<State>()) {
  spdlog::logger& logger = state_->logger;
  if (mirror) logger.sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
  try {
    if (!file.empty()) {
      logger.sinks().push_back(
          std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kFileBytes, kOldFiles));
    }
  } catch (const spdlog::spdlog_ex& error) {
    fmt::print(stderr, "Playing without a log file: {}\n", error.what());
  }
  logger.set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
  logger.set_error_handler([](const std::string&) {});  // with the disk full, there is nobody to tell
  logger.flush_on(spdlog::level::info);
}

Log::~Log() { ForgetLines(); }

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
  fmt::memory_buffer line;
  fmt::vformat_to(fmt::appender(line), format, args);
  Write(level, {line.data(), line.size()});
}

void Log::Write(LogLevel level, std::string_view text) {
  // The escaped text has no control characters left, so this recurses once at most.
  if (std::ranges::any_of(text, IsControl)) return Write(level, Escaped(text));
  State& state = *state_;
  text = text.substr(0, kLongestLine);
  auto found = state.byText.find(text);
  if (found == state.byText.end()) {
    if (state.lines.size() == kLinesKept) state.ForgetOldest();
    State::Line& added = state.lines.emplace_back(State::Line{std::string(text), level});
    found = state.byText.emplace(added.text, &added).first;
  }
  State::Line& line = *found->second;
  line.level = std::max(line.level, level);
  ++line.unwritten;
  // A new text goes out at once, a repeat only after the pause. Logged at 0, 3, 5 and 12 seconds,
  // a text is output plain at 0 and with (x3) at 12.
  if (++line.count == 1 || SteadyClock::now() - line.written > kRepeatPause) state.Output(line);
}

int Log::Count(std::string_view text) const {
  int count = 0;
  for (const State::Line& line : state_->lines)
    count += line.text.find(text) != std::string::npos ? line.count : 0;
  return count;
}

std::vector<std::string> Log::Lines(LogLevel atLeast) const {
  std::vector<std::string> found;
  for (const State::Line& line : state_->lines) {
    if (line.level >= atLeast) found.push_back(line.text);
  }
  return found;
}

void Log::ForgetLines() {
  while (!state_->lines.empty()) state_->ForgetOldest();
}

}  // namespace palun
