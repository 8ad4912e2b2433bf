/*
 * Loads the skins, fighters, currency and upgrade tree from the real JSON files and uses them as
 * the game does: choosing a skin, making the player, buying. The fixture installs a content
 * database as the global resource source for the length of a test, and the tests load their roots
 * from that same database, so assets reached by different routes can be compared by pointer.
 * Prices and colours mostly come from the loaded assets, while a few fixed numbers pin the upgrade
 * prices. The last test instead writes a small faulty content tree to disk and compares the exact
 * errors of the content check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/economy/ContentResources.h"
#include "game/economy/Currency.h"
#include "game/economy/ProductSkin.h"
#include "game/economy/ProductUpgrade.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/upgrades/CharacterUpgrades.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/support/EconomyFixture.h"

namespace {

namespace fs = std::filesystem;

// The shipped content as the game's resources.
struct ProgressionContentTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    Resources::SetSource(&source);
  }
  // The global source is cleared first, because it points at a member of this fixture and would
  // otherwise outlive it.
  void TearDown() override {
    Resources::SetSource(nullptr);
    EconomyFixture::TearDown();
  }
  // The order of these two matters: source is built from db, so db has to be constructed first and
  // destroyed last.
  eng::ContentDatabase db;
  ContentResources source{db};
};

TEST_F(ProgressionContentTest, EverySkinIsAColourVariantOfThePlayerFighter) {
  auto* skins = db.Load<SkinCollection>("data/fighters/Skins.json");
  ASSERT_NE(skins, nullptr);
  ASSERT_GE(skins->GetCollectionSize(), 4);
  // The skin active at the start counts as collected without having been bought.
  EXPECT_EQ(skins->ActiveSkin()->GetId(), "brumlo");
  EXPECT_TRUE(skins->ActiveSkin()->IsCollected());
  // Holds skin ids. A repeated id would leave the set smaller than the collection, which the last
  // check would catch.
  std::set<std::string> coats;
  for (Skin* s : skins->GetAllSkins()) {
    auto* skin = dynamic_cast<BrumloSkin*>(s);
    ASSERT_NE(skin, nullptr) << s->name;
    auto* fighter = dynamic_cast<eng::GameObject*>(skin->character.Object());
    ASSERT_NE(fighter, nullptr) << skin->name;
    EXPECT_NE(fighter->GetComponent<Player>(), nullptr) << skin->name;
    // The path is a contract with the fighter assets: each skin's fighter needs this child, with
    // one shape in the skin's colour.
    eng::Transform* coat = fighter->transform().Find("Body/Coat");
    ASSERT_NE(coat, nullptr) << skin->name;
    auto* renderer = coat->gameObject().GetComponent<eng::SpriteRenderer>();
    ASSERT_EQ(renderer->shapes.size(), 1u);
    EXPECT_EQ(renderer->shapes[0].fillColor, skin->color)
        << skin->name;  // the fighter wears the skin's colour
    coats.insert(skin->GetId());
    // A skin without a ProductSkin is passed over; one that has it must be the skin its product
    // sells.
    if (auto* product = dynamic_cast<ProductSkin*>(skin->product)) {
      EXPECT_EQ(product->GetSkin(), skin);
    }
  }
  EXPECT_EQ(coats.size(), static_cast<size_t>(skins->GetCollectionSize()));
}

TEST_F(ProgressionContentTest, ThePlayerIsMadeFromTheChosenSkinWithItsScoreItem) {
  auto* skins = db.Load<SkinCollection>("data/fighters/Skins.json");
  ASSERT_NE(skins, nullptr);
  Skin* jade = skins->GetSkinById("skin_jade");
  ASSERT_NE(jade, nullptr);
  skins->SetActiveSkin(jade);
  eng::GameObject* holder = engine.CreateObject("PlayerController");
  // The holder stays off while the skins are set, so the controller has them when it is switched
  // on.
  holder->SetActive(false);
  holder->AddComponent<PlayerController>()->_skins = skins;
  holder->SetActive(true);
  engine.RunFrames(3);

  Player* player = PlayerController::script()->GetPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->skin, jade);
  EXPECT_TRUE(player->scoreItem);
  eng::Transform* coat = player->gameObject().transform().Find("Body/Coat");
  ASSERT_NE(coat, nullptr);
  // The drawn colour is compared as well as the skin pointer, which shows that jade's own fighter
  // was made.
  EXPECT_EQ(coat->gameObject().GetComponent<eng::SpriteRenderer>()->shapes[0].fillColor,
            static_cast<BrumloSkin*>(jade)->color);
}

TEST_F(ProgressionContentTest, ASoldSkinIsBoughtOnceWithCoins) {
  auto* coins = db.Load<Currency>("data/economy/coins.json");
  auto* crimson = db.Load<BrumloSkin>("data/fighters/skins/Crimson.json");
  ASSERT_NE(coins, nullptr);
  ASSERT_NE(crimson, nullptr);
  ASSERT_NE(crimson->product, nullptr);
  const int price = crimson->product->purchaseInfo->GetPrice()._amount;
  // Twice the price is given so that the second purchase is affordable. Its refusal then comes
  // from the single-purchase rule and not from a lack of coins, and exactly one price is left.
  coins->SetAmount(price * 2);
  EXPECT_TRUE(crimson->product->Buy(false));
  EXPECT_TRUE(crimson->IsCollected());
  EXPECT_TRUE(crimson->IsNew());
  EXPECT_FALSE(crimson->product->Buy(false));  // a single purchase
  EXPECT_EQ(coins->Amount(), price);
}

TEST_F(ProgressionContentTest, TheUpgradeTreeSellsEachFighterUpgradeForGrowingCoinPrices) {
  auto* coins = db.Load<Currency>("data/economy/coins.json");
  auto* tree = db.Load<CharacterUpgrades>("data/fighters/CharacterUpgrades.json");
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(coins, nullptr);
  // The three fields have different types, so each is cast to the common base that the list needs.
  for (UpgradeIntEndless* upgrade :
       {static_cast<UpgradeIntEndless*>(tree->attack), static_cast<UpgradeIntEndless*>(tree->defence),
        static_cast<UpgradeIntEndless*>(tree->powerPunch)}) {
    ASSERT_NE(upgrade, nullptr);
    // typeid on the dereferenced pointer gives the upgrade's actual kind, not the base named in
    // the loop. The null check has to come first, as typeid throws on a dereferenced null pointer.
    EXPECT_EQ(tree->GetUpgradeByType(typeid(*upgrade)), upgrade);
    Price* price = upgrade->GetPrice();
    ASSERT_NE(price, nullptr) << upgrade->name;
    EXPECT_EQ(price->GetCurrency(), coins);
    EXPECT_EQ(price->GetCostAmount(), 500);
    // 1500 - 500 leaves 1000, and the price at step 1 has grown to 1000. The coins are set again
    // for each upgrade, so the purchases do not affect one another.
    coins->SetAmount(1500);
    ASSERT_TRUE(upgrade->product->Buy(false)) << upgrade->name;
    EXPECT_EQ(upgrade->CurrStep(), 1);
    EXPECT_EQ(upgrade->GetPrice()->GetCostAmount(), 1000);
    EXPECT_EQ(coins->Amount(), 1000);
  }
  // After the loop each of the three upgrades costs 1000. 999 therefore buys none of them, and one
  // more coin is enough for the tree to report an upgrade.
  coins->SetAmount(999);
  EXPECT_FALSE(tree->IsUpgradeable());
  coins->SetAmount(1000);
  EXPECT_TRUE(tree->IsUpgradeable());
}

TEST_F(ProgressionContentTest, TheContentCheckRefusesMisbuiltSkinsAndTrees) {
  const fs::path root = dir / "content";
  // red, attack and defence are correct and must give no error. skins.json has an unset entry and
  // a repeated skin, and tree.json lists attack twice, leaves defence out of the list and has no
  // powerPunch at all.
  const std::pair<std::string, std::string> files[] = {
      {"data/red.json", R"({"type": "BrumloSkin", "fields": {"_id": "red"}})"},
      {"data/skins.json", R"({"type": "SkinCollection", "fields": {"_skins": ["data/red.json", null,
                                                                               "data/red.json"]}})"},
      {"data/no_skins.json", R"({"type": "SkinCollection", "fields": {}})"},
      {"data/attack.json", R"({"type": "UpgradeAttack", "fields": {}})"},
      {"data/defence.json", R"({"type": "UpgradeDefence", "fields": {}})"},
      {"data/tree.json", R"({"type": "CharacterUpgrades", "fields": {"attack": "data/attack.json",
                                                                      "defence": "data/defence.json",
                                                                      "upgrades": ["data/attack.json",
                                                                               "data/attack.json"]}})"},
  };
  for (const auto& [path, text] : files) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  std::vector<std::string> lines;
  for (const auto& e : eng::ContentCheck::Run(root.string()).errors) lines.push_back(e.ToString());
  // The whole list is compared, so order counts: files by path, and the tree's list before its
  // single fields. One mistake can give two lines: defence is reported as a kind not listed and
  // again as a field that the list does not contain. The unset entry 1 does not stop the check
  // from finding the repeat at entry 2.
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          "data/no_skins.json: /fields/_skins: expected at least one skin",
          "data/skins.json: /fields/_skins/1: expected a skin; the entry is not set",
          "data/skins.json: /fields/_skins/2: expected unique skin ids; \"red\" is already entry 0",
          "data/tree.json: /fields/upgrades/1: expected at most one upgrade of each kind; UpgradeAttack "
          "is already entry 0",
          "data/tree.json: /fields/upgrades: expected an upgrade of the kind UpgradePowerPunch",
          "data/tree.json: /fields/upgrades: expected an upgrade of the kind UpgradeDefence",
          "data/tree.json: /fields/powerPunch: expected an upgrade; the fighter reads this one",
          "data/tree.json: /fields/defence: expected an upgrade that `upgrades` also lists; defence is not "
          "there",
      }));
}

}  // namespace
