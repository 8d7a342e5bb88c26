#include "engine/core/asset_cache.h"

#include <gtest/gtest.h>

namespace palun {
namespace {

TEST(AssetCache, KeepsWhatItGetsAndLendsWhatItBorrows) {
  AssetCache assets;
  int made = 0;
  const auto make = [&] { return ++made; };

  const std::shared_ptr<int> kept = assets.Get<int>("kept", make);
  std::shared_ptr<int> lent = assets.Borrow<int>("lent", make);
  EXPECT_EQ(assets.Borrow<int>("lent", make), lent);  // while it is held, the same one
  EXPECT_EQ(made, 2);

  // Let go everywhere, a lent asset is gone and made anew when asked for; a kept one stays.
  const std::weak_ptr<int> gone = lent;
  lent.reset();
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(*assets.Borrow<int>("lent", make), 3);
  EXPECT_EQ(assets.Get<int>("kept", make), kept);
  EXPECT_EQ(made, 3);
  // Keys are per type and per way of holding.
  EXPECT_EQ(*assets.Borrow<int>("kept", make), 4);
  EXPECT_EQ(*assets.Borrow<float>("lent", [] { return 0.5f; }), 0.5f);
}

}  // namespace
}  // namespace palun
