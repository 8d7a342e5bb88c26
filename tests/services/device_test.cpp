/*
 * Checks the way a local page takes to the desktop's browser: its path becomes a file address and
 * back again, the pages lie where the program looks for them, and SystemBrowser passes on only an
 * address whose page exists. The last test swaps PATH for a folder with a script in it, so no real
 * browser opens.
 */
#include "services/device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/storage/files.h"

namespace palun {
namespace {

TEST(LocalPages, AFileAddressCarriesAnyNameThereAndBack) {
  for (const char* name : {"/tmp/README.md", "/tmp/Folder Saya/senja é.md", "/tmp/100%/#1?.md"}) {
    const std::string url = FileUrl(name);
    EXPECT_TRUE(url.starts_with("file:///")) << url;
    // A bare # or ? would end the path and begin a fragment or query, so the file's name would be
    // cut short.
    EXPECT_EQ(url.find_first_of(" #?"), std::string::npos) << url;
    EXPECT_EQ(FileOfUrl(url), name);
  }
  EXPECT_EQ(FileUrl("/tmp/a b"), "file:///tmp/a%20b");
  for (const char* other : {"https://example.com/README.md", "README.md", "file:/tmp/README.md"})
    EXPECT_EQ(FileOfUrl(other), "") << other;
}

// The build lays the pages beside every program, the tests' too.
TEST(LocalPages, TheReadmeAndTheDocsLieBesideTheProgram) {
  for (const char* page : {"README.md", "docs/multiplayer.md", "docs/shots/garage.png"})
    EXPECT_TRUE(std::filesystem::is_regular_file(PagesFolder() / page)) << page;
}

// The desktop's opener is a stand-in here, which writes down what it was handed.
TEST(LocalPages, TheSystemBrowserHandsOverPagesThatExistAndNothingElse) {
  const TemporaryFolder folder;
  const std::filesystem::path handed = folder.Path() / "handed";
  ASSERT_TRUE(WriteFile(folder.Path() / "xdg-open",
                        fmt::format("#!/bin/sh\necho \"$1\" >> '{}'\n", handed.string())));
  std::filesystem::permissions(folder.Path() / "xdg-open", std::filesystem::perms::owner_all);
  // Copied into a string, since the pointer from getenv may not survive the setenv below.
  const std::string path = std::getenv("PATH");
  setenv("PATH", folder.Path().c_str(), 1);
  SystemBrowser browser;
  const std::string page = FileUrl(PagesFolder() / "README.md");
  EXPECT_TRUE(browser.Open(page));
  EXPECT_FALSE(browser.Open(FileUrl(PagesFolder() / "missing.md")));
  EXPECT_FALSE(browser.Open("ftp://example.com/README.md"));
  setenv("PATH", path.c_str(), 1);
  Result<std::string> text;
  for (int tries = 0; tries < 100; ++tries) {  // the opener runs on its own
    if ((text = ReadFile(handed)) && text->ends_with('\n')) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(text);
  // The script appends, so a refused address that was handed over after all would show as a second
  // line.
  EXPECT_EQ(*text, page + "\n");
}

}  // namespace
}  // namespace palun
