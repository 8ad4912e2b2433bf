// A skin tile tells how its skin is obtained: a level badge while a ladder level grants it, the coin
// purchase button while it is for sale, and the unlock effect once when it was just collected.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Product.h"
#include "game/progression/rewards/RewardCharacter.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/skins/Unlockable.h"
#include "game/progression/upgrades/UnlockWithLevelButton.h"
#include "game/support/ProgressionFixture.h"
#include "game/ui/LockedEffect.h"
#include "game/ui/buttons/purchase/OpenPurchaseButton.h"

namespace {

// Holds one skin, its tile's image and the two button templates. A test sets up how the skin is
// obtained, then calls Tile(), then checks the result, because the assertions read the tile
// straight after its activation with no frame run in between.
struct UnlockableTest : test::ProgressionFixture {
  void SetUp() override {
    ProgressionFixture::SetUp();
    SetThresholds({0, 100, 200, 300, 400, 500});
    skin._id = "crimson";
    badge = eng::Engine::CreateDetached("Badge");
    badge->AddComponent<UnlockWithLevelButton>();
    buy = eng::Engine::CreateDetached("Buy");
    buy->AddComponent<OpenPurchaseButton>();
  }
  Unlockable* Tile() {
    eng::GameObject* tile = engine.CreateObject("Tile");
    // The tile stays inactive until the skin, ladder, templates and locked effect are all set, so
    // that its activation on the last step finds a complete component.
    tile->SetActive(false);
    image = tile->AddComponent<eng::Image>();
    // Pure red is the reference colour: the tests compare against it to tell whether the tile has
    // been tinted or restored.
    image->SetColor(eng::Color(1, 0, 0));
    auto* unlockable = tile->AddComponent<Unlockable>();
    unlockable->_skin = &skin;
    unlockable->_ladder = &ladder;
    unlockable->_levelButtonTemplate = badge.get();
    unlockable->_purchaseButtonTemplate = buy.get();
    unlockable->_lockedEffect.Reset(tile->AddComponent<LockedEffect>());
    tile->SetActive(true);
    return unlockable;
  }

  BrumloSkin& skin = Asset<BrumloSkin>("Crimson");
  // The tile receives raw pointers from these owners, so they have to live as long as any tile
  // that uses them.
  std::unique_ptr<eng::GameObject> badge, buy;
  eng::Image* image = nullptr;
};

TEST_F(UnlockableTest, ALadderSkinShowsItsLevelGreyedUntilCollectedThenUnlocksOnce) {
  auto& reward = Asset<RewardCharacter>("skin_crimson");
  reward._skin = &skin;
  Step(4)._rewards.push_back(&reward);
  Unlockable* tile = Tile();
  ASSERT_NE(tile->UnlockButton(), nullptr);
  EXPECT_NE(tile->UnlockButton()->GetComponent<UnlockWithLevelButton>(), nullptr);
  EXPECT_TRUE(tile->UnlockButton()->activeSelf());
  EXPECT_TRUE(tile->_lockedEffect->IsLocked());
  // Only a change from red is required, so the exact locked tint can be altered without breaking
  // this test.
  EXPECT_NE(image->color(), eng::Color(1, 0, 0));

  skin.Collect();  // new: the unlock effect plays and clears the flag
  // No frame runs after Collect(), so the button, the lock, the colour and the new flag must all
  // be settled by the time that call returns.
  EXPECT_FALSE(tile->UnlockButton()->activeSelf());
  EXPECT_FALSE(tile->_lockedEffect->IsLocked());
  EXPECT_EQ(image->color(), eng::Color(1, 0, 0));
  EXPECT_FALSE(skin.IsNew());
}

TEST_F(UnlockableTest, ASkinForSaleShowsThePurchaseButtonUntilBought) {
  auto& product = Asset<Product>("ProductSkinCrimson");
  skin.product = &product;
  Unlockable* tile = Tile();
  ASSERT_NE(tile->UnlockButton(), nullptr);
  auto* button = tile->UnlockButton()->GetComponent<OpenPurchaseButton>();
  ASSERT_NE(button, nullptr);
  // SetUp leaves the template without a product, so the pointer found here has to be filled in
  // while the tile is being set up.
  EXPECT_EQ(button->product, &product);
  EXPECT_TRUE(tile->UnlockButton()->activeSelf());
  skin.Collect();
  EXPECT_FALSE(tile->UnlockButton()->activeSelf());
}

}  // namespace
