/*
 * Splits a script line into words on construction and hands them out from the front, with next_
 * moving on only when a word is taken.
 */
#include "playthrough/script_line.h"

#include <fmt/format.h>

#include <charconv>

namespace palun {

ScriptLine::ScriptLine(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  for (size_t at = text.find_first_not_of(kBlanks); at < text.size() && text[at] != '#';) {
    const bool quoted = text[at] == '"';
    // ++at steps over the opening quote. Quotes and # count only where a word starts, so `a#b` is
    // one word.
    const size_t end = quoted ? text.find('"', ++at) : std::min(text.find_first_of(kBlanks, at), text.size());
    if (end == std::string_view::npos) throw PlayError("a quotation mark is not closed");
    words_.push_back({std::string(text.substr(at, end - at)), quoted});
    at = text.find_first_not_of(kBlanks, end + 1);
  }
}

std::string ScriptLine::Word() {
  if (AtEnd()) throw PlayError("the line ends too early");
  return words_[next_++].text;
}

double ParseNumber(const std::string& word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be a number: `12ms` stops at `m` and is refused, as are infinity and NaN.
  if (error != std::errc() || *end != '\0' || !std::isfinite(number))
    throw PlayError(fmt::format("'{}' is not a number", word));
  return number;
}

double ScriptLine::Number() { return ParseNumber(Word()); }

bool ScriptLine::Accept(std::string_view word) {
  // A quoted word never matches, so `"off"` can be given as plain text.
  const bool matches = !AtEnd() && !NextIsQuoted() && words_[next_].text == word;
  next_ += matches ? 1 : 0;
  return matches;
}

bool ScriptLine::Either(std::string_view first, std::string_view second) {
  if (Accept(first)) return true;
  if (Accept(second)) return false;
  throw PlayError(fmt::format("expected '{}' or '{}'", first, second));
}

void ScriptLine::ExpectEnd() const {
  if (!AtEnd()) throw PlayError(fmt::format("'{}' is a word too many", words_[next_].text));
}

}  // namespace palun
