#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace palun {

// Why a line did not hold. It never leaves the playthrough runner.
struct PlayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words of one line, taken from the front. Taking what is not there throws a PlayError.
class ScriptLine {
 public:
  explicit ScriptLine(std::string_view text);

  bool AtEnd() const { return next_ == words_.size(); }
  bool NextIsQuoted() const { return !AtEnd() && words_[next_].quoted; }
  std::string Word();
  double Number();
  float Float() { return static_cast<float>(Number()); }
  // Takes the next word if it is this one.
  bool Accept(std::string_view word);
  // Takes one of two words, and returns whether it was the first.
  bool Either(std::string_view first, std::string_view second);
  void ExpectEnd() const;

 private:
  struct Token {
    std::string text;
    bool quoted;
  };

  std::vector<Token> words_;
  size_t next_ = 0;
};

double ParseNumber(const std::string& word);

}  // namespace palun
