/*
 * Checks how a rider's clothes travel between games: from the owner's saved choice to the other
 * screens, and never from another player into the owner's store. Each game knows the rider
 * template, and a rider is spawned after its clothes are saved. The tests then compare two views,
 * what riders wear on a given screen and what a given player has stored. Changes need a Run before
 * other games can show them.
 */
#include "appearance/costume/data_kostum_photon.h"
#include "engine/storage/settings_store.h"
#include "support/net_fixture.h"

namespace palun {
namespace {

// A rider with three helmets, two pairs of shoes and two jackets. The helmet that is worn is the shown one.
void BuildRider(Object& root) {
  root.Add<NetworkView>();
  auto& costume = root.Add<DataKostumPhoton>();
  // The helmets share one name, so they are told apart by their place in the list, not by a
  // search.
  for (int i = 0; i < 3; ++i)
    costume.ListHelmItem.push_back({.IDHelm = i, .HelmItem = root.AddChild("Helm")});
  for (int i = 0; i < 2; ++i) {
    costume.ListSepatuItem.push_back(
        {.IDSepatu = i, .SepatuItemKiri = root.AddChild("Kiri"), .SepatuItemKanan = root.AddChild("Kanan")});
  }
  // Both jackets point at this one renderer: changing a jacket swaps the body's material, where
  // helmets and shoes are objects that show or hide.
  auto& body = root.AddChild("Body").Add<MeshRenderer>();
  for (int i = 0; i < 2; ++i) {
    auto skin = std::make_shared<Material>();
    skin->name = fmt::format("Jacket{}", i);
    costume.ListJacketItem.push_back({.IDJacket = i, .SkinJacket = skin, .Body = body});
  }
}

class OnlineCostume : public NetTest {
 protected:
  // In the room, knowing the rider.
  TestPlayer& Join(const std::string& name) {
    TestPlayer& player = AddPlayer(name);
    // Added before the join, so that riders already in the room can be built when this player
    // arrives.
    player.net->Objects().AddTemplate({"Rider", BuildRider});
    player.net->JoinOrCreateRoom("Room");
    Run();
    return player;
  }
  TestPlayer& Rider(const std::string& name, int helm, int shoes, int jacket) {
    TestPlayer& player = Join(name);
    SettingsStore& store = player.app->Store();
    // The clothes must be stored before the rider is spawned, as nothing else here tells it what
    // to wear.
    store.SetInt("selectedHelmIndex", helm);
    store.SetInt("selectedSepatuIndex", shoes);
    store.SetInt("selectedJacketIndex", jacket);
    player.net->Objects().Instantiate("Rider");
    Run();
    return player;
  }
  // What every rider on that player's screen wears, by owner: helmet, shoes and jacket.
  static std::map<std::string, std::string> Worn(const TestPlayer& player) {
    // Helmet 2 of three, shoes 1 of two and jacket 1 read "--H-S Jacket1". More than one H or S
    // would mean that an old item was not hidden.
    std::map<std::string, std::string> worn;
    for (DataKostumPhoton* costume : player.app->GetScene().FindAllOfType<DataKostumPhoton>()) {
      const NetPlayer* owner = costume->View()->Owner();
      std::string& line = worn[owner ? owner->nickname : "?"];
      for (const ListHelm& helm : costume->ListHelmItem) line += helm.HelmItem->IsActiveSelf() ? "H" : "-";
      for (const ListSepatu& pair : costume->ListSepatuItem) {
        // A pair counts as worn only when both shoes show, so a single shoe reads as "-".
        line += pair.SepatuItemKiri->IsActiveSelf() && pair.SepatuItemKanan->IsActiveSelf() ? "S" : "-";
      }
      line += " " + costume->ListJacketItem[0].Body->SharedMaterial()->name;
    }
    return worn;
  }
  static std::vector<int> Saved(const TestPlayer& player) {
    const SettingsStore& store = player.app->Store();
    // A key that was never saved reads as 0, so a player who only watches has three zeros.
    return {store.GetInt("selectedHelmIndex"), store.GetInt("selectedSepatuIndex"),
            store.GetInt("selectedJacketIndex")};
  }
  static DataKostumPhoton& CostumeOf(const TestPlayer& player, const std::string& owner) {
    for (DataKostumPhoton* costume : player.app->GetScene().FindAllOfType<DataKostumPhoton>()) {
      if (costume->View()->Owner()->nickname == owner) return *costume;
    }
    throw std::runtime_error("no rider of " + owner);
  }
};

TEST_F(OnlineCostume, EveryoneSeesEachRiderInTheOwnersClothes) {
  TestPlayer& ana = Rider("Ana", 2, 1, 1);
  TestPlayer& budi = Rider("Budi", 1, 0, 0);
  // Cici joins after both riders were dressed and has none of her own. She must still see their
  // clothes, and her store must stay untouched.
  TestPlayer& late = Join("Cici");
  Run();
  const std::map<std::string, std::string> expected{{"Ana", "--H-S Jacket1"}, {"Budi", "-H-S- Jacket0"}};
  for (TestPlayer* player : {&ana, &budi, &late})
    EXPECT_EQ(Worn(*player), expected) << player->net->LocalPlayer().nickname;
  EXPECT_EQ(Saved(ana), (std::vector{2, 1, 1}));
  EXPECT_EQ(Saved(budi), (std::vector{1, 0, 0}));
  EXPECT_EQ(Saved(late), (std::vector{0, 0, 0}));

  // A change is stored by its owner and shown everywhere; a helmet past the list shows none.
  CostumeOf(budi, "Budi").ChangeHelm(3);
  Run();
  EXPECT_EQ(Saved(budi), (std::vector{3, 0, 0}));
  for (TestPlayer* player : {&ana, &budi, &late}) EXPECT_EQ(Worn(*player)["Budi"], "---S- Jacket0");
  EXPECT_EQ(Saved(ana), (std::vector{2, 1, 1}));
}

TEST_F(OnlineCostume, AnotherPlayersClothesNeverReachMyStore) {
  TestPlayer& ana = Rider("Ana", 2, 1, 1);
  TestPlayer& budi = Rider("Budi", 1, 0, 0);
  // Budi aims the message at Ana's rider, through his copy of it.
  CostumeOf(budi, "Ana").View()->Call("SyncPlayerCustomization", Receivers::AllBuffered, 0, 0, 0, 0, 0, 0, 0);
  // The same attempt through the ordinary method, again on a copy that Budi does not own.
  CostumeOf(budi, "Ana").ChangeHelm(0);
  Run();
  EXPECT_EQ(Saved(ana), (std::vector{2, 1, 1}));
  EXPECT_EQ(Worn(ana)["Ana"], "--H-S Jacket1");
  // A newcomer's copy of Ana's rider is not dressed by Budi's message either.
  TestPlayer& late = Join("Cici");
  Run();
  EXPECT_EQ(Worn(late)["Ana"], "--H-S Jacket1");
}

TEST_F(OnlineCostume, AWalkerWearsWhatItIsHandedAndTellsTheOthers) {
  TestPlayer& ana = Rider("Ana", 0, 0, 0);
  TestPlayer& budi = Rider("Budi", 0, 0, 0);
  DataKostumPhoton& walker = CostumeOf(ana, "Ana");
  walker.currentHelmIndex = 1;
  // Past the two pairs, so no shoes show, though the number itself is kept and later stored.
  walker.currentSepatuIndex = 5;
  walker.currentJacketIndex = 1;
  // These three calls dress only this copy, from the current indices. The others learn of it from
  // the sync call further down.
  walker.PanggilHelmDipakai();
  walker.PanggilSepatuDipakai();
  walker.PanggilJaketDipakai();
  EXPECT_EQ(Worn(ana)["Ana"], "-H--- Jacket1") << "at once, and locally";
  EXPECT_EQ(Worn(budi)["Ana"], "H--S- Jacket0");
  // Tells the other games and also stores the clothes: Ana's store ends as helmet 1, shoes 5,
  // jacket 1.
  walker.CallSyncPlayerCustomization(1, 1, 0, 5, 0, 0, 0);
  Run();
  EXPECT_EQ(Worn(budi)["Ana"], "-H--- Jacket1");
  EXPECT_EQ(Saved(ana), (std::vector{1, 5, 1}));
}

// Leaving keeps the clothes worn and puts them on the player, for whatever room comes next.
TEST_F(OnlineCostume, LeavingStoresTheClothesAndCarriesThemOnThePlayer) {
  TestPlayer& ana = Rider("Ana", 2, 1, 1);
  TestPlayer& budi = Rider("Budi", 0, 0, 0);
  // The change and the exit follow each other without a Run, so leaving must already count the new
  // shoes: 0 is stored, not the 1 she came with.
  CostumeOf(ana, "Ana").ChangeSepatu(0);
  CostumeOf(ana, "Ana").ExitRoom();
  Run();
  EXPECT_FALSE(ana.net->InRoom());
  EXPECT_EQ(budi.net->CurrentRoom().players.size(), 1U);
  EXPECT_EQ(Saved(ana), (std::vector{2, 0, 1}));
  const NetProperties& carried = ana.net->LocalPlayer().properties;
  // The properties use shorter keys than the store. The default of -1 makes a missing key fail,
  // where a default of 0 would pass for the shoes.
  for (const auto& [key, value] : {std::pair{"HelmIndex", 2}, {"SepatuIndex", 0}, {"JacketIndex", 1}})
    EXPECT_EQ(PropertyOr(carried, key, -1), value) << key;
}

}  // namespace
}  // namespace palun
