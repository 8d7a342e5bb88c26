// The end of every program's main.
#pragma once

#include <cstdio>
#include <exception>

namespace palun {

// Runs a program's real main. Whatever escapes it is said on the terminal, rather than ending the
// program without a word.
template <class Main>
int RunGuarded(Main&& main, int argc, char** argv) {
  try {
    return main(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}

}  // namespace palun
