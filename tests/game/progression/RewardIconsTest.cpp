/*
 * Follows rewards from their data to what the player sees: icon rows, the preview of the next
 * ladder step, a translated day label, and two background shapes. A row makes icons from the
 * rewards' templates under its container, and the tests read the texts back after running a frame.
 * Ladder claims and language changes must reach displays that already exist. The mesh test needs
 * no rewards, so it uses a bare engine without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/platform/Localization.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/progression/rewards/NextLadderReward.h"
#include "game/progression/rewards/RewardCircleMesh.h"
#include "game/progression/rewards/RewardCurrency.h"
#include "game/progression/rewards/RewardFlareMesh.h"
#include "game/progression/rewards/RewardIcon.h"
#include "game/progression/rewards/RewardIconOfflineEarning.h"
#include "game/progression/rewards/RewardIconRetention.h"
#include "game/progression/rewards/RewardIcons.h"
#include "game/progression/rewards/RewardOfflineEarnings.h"
#include "game/support/ProgressionFixture.h"

namespace {

// Icon templates keep their text on the root object, which is where Texts() looks for it on the
// icons a row has made.
struct RewardIconsTest : test::ProgressionFixture {
  // An icon template of kind T whose text is on the template's root.
  template <class T>
  eng::GameObject& IconTemplate(const std::string& templateName, const std::string& preffix = "+") {
    eng::GameObject& root = resources.AddTemplate(templateName);
    auto* icon = root.AddComponent<T>();
    // This points at the template's own text, so an icon made from it has to write to its own
    // copy. Otherwise the row's texts would not differ from icon to icon.
    icon->_text = root.AddComponent<eng::Text>();
    icon->preffix = preffix;
    return root;
  }
  RewardIcons* Row() {
    eng::GameObject* go = engine.CreateObject("row");
    auto* row = go->AddComponent<RewardIcons>();
    row->_container = engine.CreateObject("container");
    return row;
  }
  // The texts of the row's live icons, in order.
  static std::vector<std::string> Texts(const RewardIcons& row) {
    // An icon's reference tests false once the icon is destroyed; such entries are skipped.
    std::vector<std::string> texts;
    for (const auto& icon : row._icons)
      if (icon) texts.push_back(icon->GetComponent<eng::Text>()->text());
    return texts;
  }
};

TEST_F(RewardIconsTest, ARowShowsOneIconPerRewardForItsMultiplier) {
  eng::GameObject& plain = IconTemplate<RewardIcon>("IconPlain");
  eng::GameObject& doubled = IconTemplate<RewardIcon>("IconDouble", "x2 +");
  eng::GameObject& percent = IconTemplate<RewardIconOfflineEarning>("IconPercent");
  auto& ten = MakeReward<RewardCurrency>("ten", 10);
  ten.icon = &plain;
  auto& quarter = MakeReward<RewardCurrency>("quarter", 25);
  quarter.icon = &plain;
  // This template is used in place of the plain one when the multiplier is exactly 2. Its prefix
  // is just text: the amount is still multiplied, 25 * 2 = 50.
  quarter.iconsForMultipliers = {{&doubled, 2}};
  auto& bonus = MakeReward<RewardOfflineEarnings>("bonus", 10);
  bonus.icon = &percent;
  auto& hidden = MakeReward<RewardCurrency>("hidden", 5);  // no template: no icon
  Rewards& bundle = Asset<Rewards>("bundle");
  bundle._rewards = {&ten, &quarter, &hidden, &bonus};

  RewardIcons* row = Row();
  // With multiplier 2, ten has no special template and shows 10 * 2 as "+20", while the offline
  // bonus is a percentage and stays at "+10%". The reward without a template leaves no gap in the
  // row.
  row->SetRewards(&bundle, 2);
  engine.Frame();
  EXPECT_EQ(Texts(*row), (std::vector<std::string>{"+20", "x2 +50", "+10%"}));
  EXPECT_EQ(row->_icons[0]->transform().parent(), &row->_container->transform());

  Rewards& single = Asset<Rewards>("single");
  single._rewards = {&ten};
  // The references are copied before the row changes, so the old icons can be shown to be
  // destroyed and not merely dropped from the list.
  std::vector<eng::Ref<eng::GameObject>> old = row->_icons;
  row->SetRewards(&single, 1);
  engine.Frame();
  EXPECT_EQ(Texts(*row), std::vector<std::string>{"+10"});
  for (const auto& icon : old) EXPECT_FALSE(icon);  // replaced, not added to

  // A null bundle removes the icons but is not stored: the multiplier stays 1 and not 3, and
  // rewards still names the last bundle.
  row->SetRewards(nullptr, 3);
  engine.Frame();
  EXPECT_TRUE(row->_icons.empty());
  EXPECT_EQ(row->multiplier, 1);  // an empty bundle changes nothing else
  EXPECT_EQ(row->rewards, &single);
}

TEST_F(RewardIconsTest, NextRewardPreviewFollowsClaimsAndEmptiesAtTheLastStep) {
  eng::GameObject& plain = IconTemplate<RewardIcon>("IconPlain");
  for (int i = 0; i < 3; ++i) {
    // The steps pay 0, 100 and 200, so "+100" at index 0 shows that the preview is of the next
    // step and not the current one.
    auto& gold = MakeReward<RewardCurrency>("gold" + std::to_string(i), 100 * i);
    gold._currency = &coins;
    gold.icon = &plain;
    Step(i)._rewards = {&gold};
  }
  eng::GameObject* go = engine.CreateObject("next");
  go->SetActive(false);  // fields first, as content sets them
  auto* row = go->AddComponent<RewardIcons>();
  go->AddComponent<NextLadderReward>()->ladder = &ladder;
  go->SetActive(true);
  engine.Frame();
  EXPECT_EQ(Texts(*row), std::vector<std::string>{"+100"});

  ladder.ClimbAStep();
  ladder.ClimbAStep();
  // Two climbs reach index 2, the last of three steps. With no step after it, the claim leaves the
  // row empty.
  ladder.ClaimRewards();
  engine.Frame();
  EXPECT_TRUE(row->_icons.empty());  // Index 2 is the last step
  go->SetActive(false);
  // The indices are written straight to storage while the object is off, so switching it on has to
  // read the ladder again and show step 1.
  eng::Prefs::SetInt("rewardladder_index", 0);
  eng::Prefs::SetInt("rewardladder_oldindex", 0);
  go->SetActive(true);
  engine.Frame();
  EXPECT_EQ(Texts(*row), std::vector<std::string>{"+100"});
}

// A fixed system language, so the starting language does not depend on the machine running the
// test.
class EnglishSystem final : public eng::SystemLanguage {
 public:
  std::string code() const override { return "en-US"; }
};

// The day label follows the language; the amount is shown as a plain icon shows it.
TEST_F(RewardIconsTest, RetentionDayLabelTranslatesAgainOnALanguageChange) {
  eng::Localization localization;
  eng::MemoryLanguageStore store;
  localization.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "en",
    "terms": [{"term": "General/DayX", "text": "Day [VALUE]"}]}})",
                         "en.json");
  localization.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "zh-CN",
    "terms": [{"term": "General/DayX", "text": "\u7b2c [VALUE] \u5929"}]}})",
                         "zh.json");
  localization.Start(&store, EnglishSystem());
  resources.AddTemplate("LanguageManager").AddComponent<LanguageManager>();
  LanguageManager* manager = LanguageManager::script();
  ASSERT_NE(manager, nullptr);
  // The count is taken before the icon exists, so the checks hold however many others are
  // registered.
  const size_t registered = manager->CustomLocalizationCount();

  auto& gold = MakeReward<RewardCurrency>("gold", 30);
  eng::GameObject* go = engine.CreateObject("day");
  auto* icon = go->AddComponent<RewardIconRetention>();
  icon->reward = &gold;
  icon->_text = go->AddComponent<eng::Text>();
  icon->dayText = engine.CreateObject("label")->AddComponent<eng::Text>();
  EXPECT_EQ(manager->CustomLocalizationCount(), registered + 1);
  // The day number is kept by the icon: the language change below passes no number, and the label
  // must still say 3.
  icon->TranslateText(3);
  engine.Frame();
  EXPECT_EQ(icon->dayText->text(), "Day 3");
  EXPECT_EQ(icon->_text->text(), "+30");
  manager->SetLanguageCode(LanguageManager::Languages::Simplified_Chinese);
  // These escapes are read by the C++ compiler and those in the table by the JSON parser; both
  // give the same characters.
  EXPECT_EQ(icon->dayText->text(), "\u7b2c 3 \u5929");
  // Destroyed at once, so the count can be checked without running a frame. Destroying the icon
  // must take back its registration, or a later language change would reach an icon that is gone.
  eng::DestroyImmediate(go);
  EXPECT_EQ(manager->CustomLocalizationCount(), registered);
}

TEST(RewardMeshTest, ShapesAreBuiltOnceIntoTheRenderersMesh) {
  eng::Engine engine;
  eng::GameObject* disc = engine.CreateObject("disc");
  auto* discRenderer = disc->AddComponent<eng::MeshRenderer>();
  auto* circle = disc->AddComponent<RewardCircleMesh>();
  circle->radius = 2;
  circle->numberOfSegments = 5;
  eng::GameObject* flare = engine.CreateObject("flare");
  auto* flareRenderer = flare->AddComponent<eng::MeshRenderer>();
  auto* flareMesh = flare->AddComponent<RewardFlareMesh>();
  flareMesh->length = 3;
  flareMesh->width = 1;
  eng::GameObject* kept = engine.CreateObject("kept");
  auto* keptRenderer = kept->AddComponent<eng::MeshRenderer>();
  // This mesh already has a vertex when the component starts, and it must be left as it is.
  keptRenderer->mesh().vertices = {{9, 9}};
  kept->AddComponent<RewardFlareMesh>();
  engine.Frame();

  const eng::MeshData& mesh = discRenderer->mesh();
  // 5 segments need 6 pairs of a rim and a centre vertex, so 12 vertices, and 5 * 2 triangles of 3
  // indices, so 30.
  ASSERT_EQ(mesh.vertices.size(), 12u);
  ASSERT_EQ(mesh.triangles.size(), 30u);
  ASSERT_EQ(mesh.uv.size(), 12u);
  // The angle step is 360 / (5 - 1) = 90 degrees, so the fifth rim point falls on the first again.
  // The loop checks these five pairs: even indices are on the rim, odd ones at the centre.
  const eng::Vec2 rims[] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}, {2, 0}};  // 0, 90, 180, 270, 360 degrees
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(mesh.vertices[2 * i].x, rims[i].x, 1e-5f) << i;
    EXPECT_NEAR(mesh.vertices[2 * i].y, rims[i].y, 1e-5f) << i;
    EXPECT_EQ(mesh.vertices[2 * i + 1], (eng::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(mesh.uv[2 * i].x, 0.25f * static_cast<float>(i));
    EXPECT_EQ(mesh.uv[2 * i + 1].y, 1.0f);
  }
  // The second segment starts at vertex 2 and joins the pair 2, 3 to the pair 4, 5 with two
  // triangles.
  EXPECT_EQ(std::vector<int>(mesh.triangles.begin() + 6, mesh.triangles.begin() + 12),
            (std::vector<int>{2, 3, 4, 3, 5, 4}));
  EXPECT_TRUE(mesh.problem().empty()) << mesh.problem();
  // The flare is one triangle from the origin to y = length, half the width to each side: -0.5 and
  // 0.5 for a width of 1.
  EXPECT_EQ(flareRenderer->mesh().vertices, (std::vector<eng::Vec2>{{0, 0}, {-0.5f, 3}, {0.5f, 3}}));
  EXPECT_EQ(keptRenderer->mesh().vertices, (std::vector<eng::Vec2>{{9, 9}}));

  circle->numberOfSegments = 1;  // too few for a disc: built with 2, never divided by zero
  // The mesh is emptied first because a filled one is not built again. The start is then called by
  // hand, and 2 segments give 2 * (2 + 1) = 6 vertices.
  discRenderer->mesh().Clear();
  circle->OnStart();
  EXPECT_EQ(discRenderer->mesh().vertices.size(), 6u);
  EXPECT_TRUE(discRenderer->mesh().problem().empty());
}

}  // namespace
