// The fighter's look and the small reward pieces from content, headless on the virtual clock: the
// menu's fighter (the active skin's figure with its belt and belt front, swapped when the skin
// changes, with the skin's own parts) and the next level's rewards beside it; the skin-coloured tag
// over the fighter in a run; the offline-bonus icon, the coin-multiplier step and the level-up
// backdrop of the level-up screen; the chest stop's backdrop sized to the screen. Screens are saved
// under screenshots/rewards/ in English and Chinese.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/CountedObject.h"
#include "game/fighters/body/Equipment.h"
#include "game/fighters/body/EquipmentItem.h"
#include "game/framework/StateController.h"
#include "game/framework/VectorSprite.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/progression/presentation/RewardAnimationMultiplier.h"
#include "game/progression/rewards/RewardIcon.h"
#include "game/progression/rewards/RewardIcons.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/rewards/Rewards.h"
#include "game/progression/rewards/RewardSquareMesh.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/progression/skins/SkinColor.h"
#include "game/progression/skins/SpawnActiveCharacterGfx.h"
#include "game/progression/xp/Belt.h"
#include "game/progression/xp/BeltFront.h"
#include "game/progression/xp/XPSystem.h"
#include "game/ui/UIVectorImage.h"
#include "game/ui/hud/XPBar.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/ui/overlays/screens/OverlayLevelUpBackground.h"
#include "game/ui/overlays/screens/OverlayLevelUpReward.h"
#include "game/world/segments/LevelSegment.h"
#include "scenarios/IslandSceneFixture.h"

namespace {

struct FighterLookAndRewards : IslandSceneFixture {
  FighterLookAndRewards() : IslandSceneFixture("rewards") {}

  static std::string PictureOf(const eng::GameObject* go) {
    const auto* image = go ? go->GetComponent<UIVectorImage>() : nullptr;
    return image && image->picture ? image->picture->GetName() : "(none)";
  }
  // The texts the icons of a reward row show, in row order.
  static std::vector<std::string> IconTexts(const RewardIcons& row) {
    std::vector<std::string> texts;
    for (const auto& icon : row._icons)
      if (icon)
        if (auto* shown = icon->GetComponent<RewardIcon>(); shown && shown->_text) texts.push_back(shown->_text->text());
    return texts;
  }
  static constexpr const char* FIGURE = "MenuFighter/Panel/Figure";
};

// The menu shows the active skin's figure where its placeholder stood, wearing the belt and the
// belt's front; picking another skin swaps the figure (the belt pieces move over, the skin's own
// parts come with it); claiming a level changes the belt front and the preview of the next level.
TEST_F(FighterLookAndRewards, TheMenusFighterWearsTheActiveSkinTheBeltAndPreviewsTheNextLevel) {
  auto* skins = Asset<SkinCollection>("data/fighters/Skins.json");
  auto* belt = Asset<Belt>("data/progression/Belt.json");
  auto* ladder = Asset<RewardLadder>("data/progression/RewardLadder.json");
  auto* xp = Asset<XPSystem>("data/progression/XPSystem.json");
  ASSERT_TRUE(skins && belt && ladder && xp);
  OpenMenu();
  ASSERT_NE(Find("MenuFighter/Panel/Figure_Spawner"), nullptr) << "the placeholder keeps its place, renamed";
  auto figure = [] { return Find(FIGURE); };
  auto figureColor = [&] { return figure()->GetComponent<UIVectorImage>()->color(); };
  auto frontOnFigure = [&] { return Find(std::string(FIGURE) + "/Waist/BeltFront"); };
  ASSERT_NE(figure(), nullptr);
  auto* first = dynamic_cast<BrumloSkin*>(skins->ActiveSkin());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(figureColor(), first->color);
  const eng::Vec2 place = Find("MenuFighter/Panel/Figure_Spawner")->GetComponent<eng::RectTransform>()->worldRect().center();
  const eng::Vec2 at = figure()->GetComponent<eng::RectTransform>()->worldRect().center();
  EXPECT_NEAR(at.x, place.x, 0.5f) << "the figure stands where its placeholder stood";
  EXPECT_NEAR(at.y, place.y, 0.5f);
  ASSERT_NE(frontOnFigure(), nullptr) << "the belt front rides on the figure's waist";
  EXPECT_NE(Find(std::string(FIGURE) + "/Waist/Belt"), nullptr);
  EXPECT_EQ(PictureOf(frontOnFigure()), "WhiteFront");
  auto* row = Find("MenuFighter/Panel/NextRewards")->GetComponent<RewardIcons>();
  ASSERT_NE(row, nullptr);
  engine.RunFrames(2);
  EXPECT_EQ(IconTexts(*row), (std::vector<std::string>{"+100"})) << "level 2 gives 100 coins";
  EXPECT_EQ(Shown("MenuFighter/Panel/NextLabel"), "Next level");
  // The panel keeps clear of its neighbours on the menu.
  const eng::Rect panel = Find("MenuFighter/Panel")->GetComponent<eng::RectTransform>()->worldRect();
  for (const char* other : {"MenuWallet/Fighter", "MenuBoosterPanel/Panel", "MenuUI/MainMenuPanel/RightColumn",
                            "MenuUI/MainMenuPanel/PlayButton"}) {
    eng::GameObject* go = Find(other);
    auto* rect = go ? go->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect) continue;  // a neighbour this menu does not have
    const eng::Rect r = rect->worldRect();
    EXPECT_TRUE(r.xMax() <= panel.x || panel.xMax() <= r.x || r.yMax() <= panel.y || panel.yMax() <= r.y)
        << "the fighter panel overlaps " << other;
  }
  Shoot("menu-fighter-en", 2);

  // A new skin: one figure, the new one, with the belt pieces and the ninja's mask.
  auto* ninja = dynamic_cast<BrumloSkin*>(skins->GetSkinById("ninja"));
  ASSERT_NE(ninja, nullptr);
  eng::Ref<eng::GameObject> old(figure());
  skins->SetActiveSkin(ninja);
  engine.RunFrames(2);
  EXPECT_FALSE(old) << "the previous figure is gone";
  ASSERT_NE(figure(), nullptr);
  EXPECT_EQ(figureColor(), ninja->color);
  EXPECT_NE(Find(std::string(FIGURE) + "/NinjaMask(Clone)"), nullptr) << "the skin's own part";
  EXPECT_NE(frontOnFigure(), nullptr) << "the belt front survives the swap";
  int figures = 0;
  for (auto* t : Find("MenuFighter/Panel")->transform().children())
    figures += t->gameObject().GetComponent<Equipment>() != nullptr;
  EXPECT_EQ(figures, 1);

  // A claimed level: the yellow belt's front, and the next level's bundle in the row.
  xp->GiveXP(xp->GetItemAt(2)->neededXP, false);
  while (ladder->HasUnclaimedReward()) ladder->ClaimRewards();
  engine.RunFrames(2);
  EXPECT_EQ(PictureOf(frontOnFigure()), "YellowFront");
  ASSERT_EQ(row->_icons.size(), ladder->GetNextData()->GetRewards().size()) << "one icon per reward";
  EXPECT_EQ(IconTexts(*row).front(), "+100") << "level 4 gives 100 coins and the power punch";
  MenuInChinese();
  EXPECT_EQ(Shown("MenuFighter/Panel/NextLabel"), "下一级");
  Shoot("menu-fighter-ninja-zh", 2);
}

// The fighter of a run carries a tag over its head in its skin's colour, whichever skin it wears.
TEST_F(FighterLookAndRewards, TheRunsFighterIsTaggedInItsSkinsColour) {
  auto* skins = Asset<SkinCollection>("data/fighters/Skins.json");
  ASSERT_NE(skins, nullptr);
  for (const char* id : {"brumlo", "skin_crimson", "ninja"}) {
    SCOPED_TRACE(id);
    auto* skin = dynamic_cast<BrumloSkin*>(skins->GetSkinById(id));
    ASSERT_NE(skin, nullptr);
    skins->SetActiveSkin(skin);
    ASSERT_NE(LoadIsland(), nullptr);
    engine.RunSeconds(1);
    Player* fighter = ThePlayer();
    ASSERT_NE(fighter, nullptr);
    // The tag's canvas stands apart from the fighter (so that it stays upright) once it starts.
    const std::vector<SkinColor*> tags = eng::FindObjectsOfType<SkinColor>();
    ASSERT_EQ(tags.size(), 1u);
    SkinColor* tag = tags[0];
    ASSERT_EQ(tag->_images.size(), 1u);
    ASSERT_TRUE(tag->_images[0]);
    EXPECT_EQ(tag->_images[0]->color(), skin->color);
    if (std::string(id) == "skin_crimson") Shoot("run-fighter-tag-crimson");
  }
}

// The level-up screen of level 8: its backdrop grows in and then pulses, and its steps show the
// coin multiplier as "3X", which the claim grants as one use of the triple-coins booster. The
// offline bonus icon reads its percentage whatever the row's multiplier.
TEST_F(FighterLookAndRewards, TheLevelUpScreenShowsTheMultiplierOnItsPulsingBackdrop) {
  auto* xp = Asset<XPSystem>("data/progression/XPSystem.json");
  auto* ladder = Asset<RewardLadder>("data/progression/RewardLadder.json");
  auto* uses = Asset<CountedObject>("data/economy/coins3x_uses.json");
  ASSERT_TRUE(xp && ladder && uses);
  OpenMenu();
  xp->GiveXP(xp->GetItemAt(7)->neededXP, false);
  ASSERT_EQ(ladder->Index(), 7);
  while (ladder->HasUnclaimedReward() && ladder->OldIndex() + 1 < 7) ladder->ClaimRewards();
  ASSERT_EQ(ladder->OldIndex(), 6);
  XPBar::SetLastTimeShowedXP(xp->GetXP());
  const int before = uses->Amount();
  eng::GameObject* templ = content.LoadTemplate("templates/ui/rewards/OverlayLevelUpReward.json");
  ASSERT_NE(templ, nullptr);
  eng::Ref<Overlay> screen(OverlayManager::script()->CreateInstance(templ->GetComponent<Overlay>()));
  ASSERT_TRUE(screen);
  OverlayManager::script()->AddOverlay(screen.Get());
  engine.RunFrames(2);
  auto* backdrop = screen->GetComponentInChildren<OverlayLevelUpBackground>();
  ASSERT_NE(backdrop, nullptr);
  ASSERT_NE(backdrop->_animation.Get(), nullptr);
  EXPECT_TRUE(backdrop->_animation->IsPlaying("LevelUpRaysOpen")) << "the backdrop grows in first";
  RewardAnimationMultiplier* multiplier = nullptr;
  for (int i = 0; i < 240 && !multiplier; ++i) {
    engine.Frame();
    multiplier = screen ? screen->GetComponentInChildren<RewardAnimationMultiplier>() : nullptr;
  }
  ASSERT_NE(multiplier, nullptr) << "the multiplier has its step";
  EXPECT_TRUE(backdrop->_animation->IsPlaying("LevelUpRaysIdle")) << "the open clip hands over to the pulse";
  EXPECT_FALSE(backdrop->_animation->IsPlaying("LevelUpRaysOpen"));
  ASSERT_TRUE(multiplier->_amount);
  EXPECT_EQ(multiplier->_amount->text(), "3X");
  for (int i = 0; i < 600 && screen && !multiplier->gameObject().activeInHierarchy(); ++i) engine.Frame();
  engine.RunSeconds(0.3f);
  Shoot("levelup-multiplier-en");
  for (int i = 0; i < 60 * 20 && screen; ++i) engine.Frame();
  EXPECT_FALSE(screen) << "the screen ends by itself";
  EXPECT_EQ(uses->Amount(), before + 1) << "one use of the triple coins, once";

  // The offline bonus reads its percentage in a row shown at any multiplier.
  const struct {
    int multiplier;
    std::vector<std::string> texts;
  } rows[] = {{1, {"+200", "+10%"}}, {2, {"+400", "+10%"}}};
  auto* level5 = ladder->GetAtIndex(4);
  ASSERT_NE(level5, nullptr);
  eng::GameObject* holder = engine.CreateObject("Row");
  auto* row = holder->AddComponent<RewardIcons>();
  for (const auto& c : rows) {
    SCOPED_TRACE(c.multiplier);
    row->SetRewards(level5, c.multiplier);
    engine.RunFrames(2);
    std::vector<std::string> texts = IconTexts(*row);
    ASSERT_GE(texts.size(), 2u) << "coins first, the bonus last";
    EXPECT_EQ(texts.front(), c.texts[0]);
    EXPECT_EQ(texts.back(), c.texts[1]);
  }
}

// The chest stop's backdrop is a shape the size of the screen's canvas, built once when it starts.
TEST_F(FighterLookAndRewards, TheChestStopsBackdropIsSizedToTheScreen) {
  eng::GameObject* templ = content.LoadTemplate("templates/segments/RingChest.json");
  ASSERT_NE(templ, nullptr);
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Empty"));
  eng::GameObject* stop = eng::Instantiate(*templ);
  ASSERT_NE(stop, nullptr);
  engine.RunFrames(2);
  auto* backdrop = stop->GetComponentInChildren<RewardSquareMesh>(true);
  ASSERT_NE(backdrop, nullptr);
  ASSERT_TRUE(backdrop->targetCanvas);
  auto* renderer = backdrop->gameObject().GetComponent<eng::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  const eng::MeshData& mesh = renderer->mesh();
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2}));
  EXPECT_FLOAT_EQ(mesh.vertices[2].x, static_cast<float>(WIDTH)) << "the canvas's width in pixels";
  EXPECT_FLOAT_EQ(mesh.vertices[2].y, static_cast<float>(HEIGHT));
}

}  // namespace
