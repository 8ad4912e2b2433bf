/*
 * Runs the economy against real content files instead of assets built in code. The first two tests
 * load the shipped coins and starter pack through a content database that also serves as the
 * game's resource source, then buy, or fail to pay, and look at balances, stored preferences and
 * the pop-up on screen. The last test writes small content folders of its own and reads the errors
 * the content check reports. The database has to be created before the resource source that refers
 * to it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/platform/Localization.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/sync/CloudPlayerPrefs.h"
#include "game/economy/Currency.h"
#include "game/economy/ProductPack.h"
#include "game/support/EconomyFixture.h"
#include "game/ui/buttons/ButtonCloseOverlay.h"
#include "game/ui/overlays/OverlayManager.h"

namespace fs = std::filesystem;

namespace {

// The content database as the game's resources.
class ContentResources : public IResourceSource {
 public:
  // Registers itself globally, and the destructor sets the source to null rather than back to an
  // earlier one, so only one may be alive at a time. It keeps a reference, so the database must
  // outlive it; declaring the database first gives that order.
  explicit ContentResources(eng::ContentDatabase& db) : _db(db) { Resources::SetSource(this); }
  ~ContentResources() override { Resources::SetSource(nullptr); }
  const eng::GameObject* FindTemplate(const std::string& name) override { return _db.FindTemplate(name); }
  eng::Object* LoadAsset(const std::string& path) override { return _db.LoadAsset(path); }

 private:
  eng::ContentDatabase& _db;
};

struct EconomyContentTest : test::EconomyFixture {
  // A content folder of the given files, checked whole.
  eng::ContentCheck::Result Check(const std::vector<std::pair<std::string, std::string>>& files) {
    const fs::path root = dir / "content";
    for (const auto& [path, text] : files) {
      fs::create_directories((root / path).parent_path());
      // The stream is a temporary, so it is flushed and closed at the end of this statement,
      // before the content check reads the file.
      std::ofstream(root / path) << text;
    }
    return eng::ContentCheck::Run(root.string());
  }
};

TEST_F(EconomyContentTest, ShippedStarterPackSellsOnceForCoinsAndGrantsItsContents) {
  eng::ContentDatabase db;
  ContentResources source(db);
  auto* coins = db.Load<Currency>("data/economy/coins.json");
  auto* pack = db.Load<ProductPack>("data/economy/starter_pack.json");
  ASSERT_NE(coins, nullptr);
  ASSERT_NE(pack, nullptr);
  ASSERT_NE(Tarnwick::CloudPlayerPrefs::CloudPlayerPrefs::native(), nullptr);  // the desktop system
  EXPECT_FALSE(Tarnwick::CloudPlayerPrefs::CloudPlayerPrefs::GetActiveSettings()->DeleteDataOnStartup());
  coins->SetAmount(1200);
  EXPECT_TRUE(pack->IsAvailable());
  EXPECT_TRUE(pack->Buy(false));
  // The pack costs 1000 and hands back 500 coins among its contents: 1200 - 1000 + 500 = 700,
  // which is also the balance expected after the refused second purchase.
  EXPECT_EQ(coins->Amount(), 1200 - 1000 + 500);
  EXPECT_EQ(eng::Prefs::GetString("sp_starter_pack"), "t");
  EXPECT_EQ(eng::Prefs::GetInt("pack_timer_starter_pack", -1), -1);  // the timer keeps a date text
  EXPECT_FALSE(pack->Buy(false));                                    // bought once
  EXPECT_EQ(coins->Amount(), 700);
}

TEST_F(EconomyContentTest, ShippedCoinsOpenTheirTranslatedNotEnoughCoinsPopUp) {
  eng::ContentDatabase db;
  ContentResources source(db);
  eng::Localization localization;
  ASSERT_TRUE(localization.LoadTables(eng::Localization::DefaultTextsDir()));
  auto* coins = db.Load<Currency>("data/economy/coins.json");
  ASSERT_NE(coins, nullptr);
  ASSERT_TRUE(coins->overlayIfCantAfford);
  coins->SetAmount(7);
  // Asking for 10 with only 7 owned has to fail as a whole: nothing is taken, as the check for 7
  // at the end confirms, and the currency's overlay opens as a side effect.
  EXPECT_FALSE(coins->Remove(10));
  OverlayManager* manager = OverlayManager::script();
  ASSERT_EQ(manager->GetNumberOfVisibleOverlays(), 1);
  Overlay* popUp = manager->VisibleOverlays()[0];
  EXPECT_EQ(popUp->gameObject().name, "OverlayNotEnoughCoins(Clone)");
  std::vector<std::string> texts;
  for (eng::Text* text : popUp->gameObject().GetComponentsInChildren<eng::Text>())
    texts.push_back(text->text());
  // The comparison covers order as well as wording: header, body and then the button label, as the
  // child search returns them.
  EXPECT_EQ(texts, (std::vector<std::string>{localization.GetTranslation("Shop/NotEnoughCoinsHeader"),
                                             localization.GetTranslation("Shop/NotEnoughCoinsBody"),
                                             localization.GetTranslation("General/Close")}));
  // A slash hints at a raw key such as Shop/NotEnoughCoinsBody. The comparison above could not
  // reveal that, since both sides would hold the same key if the translation returned it.
  for (const std::string& text : texts)
    EXPECT_FALSE(text.empty() || text.find('/') != std::string::npos) << text;
  auto* close = popUp->gameObject().GetComponentInChildren<ButtonCloseOverlay>();
  ASSERT_NE(close, nullptr);
  engine.RunSeconds(0.6f);
  close->Click();
  EXPECT_FALSE(popUp->IsOpen());
  EXPECT_EQ(manager->GetNumberOfVisibleOverlays(), 0);
  EXPECT_EQ(coins->Amount(), 7);
  EXPECT_TRUE(eng::ContentCheck::Run(eng::ContentDatabase::DefaultRoot()).errors.empty());
}

TEST_F(EconomyContentTest, RecordsThatWouldShareALocalKeyAreRejected) {
  // Ten records give only two errors. The skin skin_red stores under skin_red_new, which is also
  // the pack's id, and two purchases share sp_a. The other repeats are legal: a sync value and the
  // purchase it marks share a key, the second kills stat is not persistent, and two currencies may
  // share one saveId.
  auto result = Check({
      {"data/skin_red.json", R"({"type": "Skin", "fields": {"_id": "skin_red"}})"},
      {"data/pack.json", R"({"type": "ProductPack", "fields": {"id": "skin_red_new"}})"},
      {"data/flag.json",
       R"({"type": "Tarnwick.CloudPlayerPrefs.SyncValueBoolean_UseServer", "fields": {"id": "sp_a"}})"},
      {"data/once.json", R"({"type": "SinglePurchaseInfo", "fields": {"_purchaseId": "sp_a"}})"},
      {"data/twice.json", R"({"type": "SinglePurchaseInfo", "fields": {"_purchaseId": "sp_a"}})"},
      {"data/stat.json", R"({"type": "Stat", "fields": {"id": "kills", "persistent": true}})"},
      {"data/memory_stat.json", R"({"type": "Stat", "fields": {"id": "kills"}})"},
      {"data/session.json", R"({"type": "GameData", "fields": {"id": "x"}})"},
      {"data/coins.json", R"({"type": "Currency", "fields": {"saveId": "coins"}})"},
      {"data/coins_again.json", R"({"type": "Currency", "fields": {"saveId": "coins"}})"},
  });
  std::vector<std::string> lines;
  for (const auto& e : result.errors) lines.push_back(e.ToString());
  ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
  // The lines are read by index, so this also fixes the order of the report: the skin's error
  // comes before the second purchase's.
  EXPECT_NE(lines[0].find("data/skin_red.json: /fields/_id: stores under the local preference key "
                          "'skin_red_new', which data/pack.json also uses"),
            std::string::npos)
      << lines[0];
  EXPECT_NE(
      lines[1].find("data/twice.json: /fields/_purchaseId: stores under the local preference key 'sp_a'"),
      std::string::npos)
      << lines[1];
}

}  // namespace
