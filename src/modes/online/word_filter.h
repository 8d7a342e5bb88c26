#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace palun {

// The word filter of nicknames, room names and the chat.
struct WordFilter {
  // In any case, and also inside a longer word.
  bool ContainsForbiddenWords(std::string input) const {
    for (char& c : input) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return std::ranges::any_of(forbiddenWords,
                               [&](auto word) { return input.find(word) != std::string::npos; });
  }

  std::array<std::string_view, 4> forbiddenWords{"kontol", "memek", "asu", "anjing"};
};

}  // namespace palun
