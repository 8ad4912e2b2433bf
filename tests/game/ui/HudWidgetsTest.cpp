/*
 * Drives HUD and menu widgets against the game objects they follow: currencies, run stats,
 * upgrades, skins, settings, the scene's player and the screen state. A test fills in the fields,
 * lets a frame or an activation start the widget, changes the source and reads the text, fill,
 * colour or active flag. Widgets that act on being enabled are wired on an inactive object first
 * or switched off and on. Where a test reads right after a change, it relies on the source
 * notifying the widget inside the call; tweens and flights need engine time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/fighters/body/PushForce.h"
#include "game/economy/boosters/Booster.h"
#include "game/economy/Currency.h"
#include "game/modes/ScoreItem.h"
#include "game/modes/Stat.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/support/EconomyFixture.h"
#include "game/ui/hud/CoinFill.h"
#include "game/ui/hud/CurrencyUIUpdater.h"
#include "game/ui/hud/GainIndicators.h"
#include "game/ui/hud/IngameCoinCounter.h"
#include "game/ui/hud/PlayerHealth.h"
#include "game/ui/hud/ProgressBar.h"
#include "game/ui/ShowIfHaveBooster.h"
#include "game/ui/ShowIfHaveNewCharacter.h"
#include "game/ui/hud/TextScoreUpdater.h"
#include "game/ui/hud/UIStatText.h"
#include "game/ui/hud/CoinsGiveAnimation.h"
#include "game/ui/hud/PlayerAttackMainMenu.h"
#include "game/ui/hud/PlayerAttackPanel.h"
#include "game/ui/hud/PlayerHealthMainMenu.h"
#include "game/progression/upgrades/CharacterUpgrades.h"
#include "game/progression/upgrades/UpgradeAttack.h"
#include "game/ui/ColorIfHighscore.h"
#include "game/ui/ShowIfUseTheseSettings.h"
#include "game/framework/managers/SettingsManager.h"
#include "game/framework/StateController.h"
#include "game/modes/RulesSinglePlayerWithHighscore.h"
#include "game/ui/hud/VersionNumber.h"
#include "game/ui/hud/VersionText.h"

namespace {

struct HudWidgetsTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    coins.saveId = "coins";
  }
  eng::Text* Label(const std::string& name) { return engine.CreateObject(name)->AddComponent<eng::Text>(); }
  // The scene's player made the way the controller makes it.
  Player* ScenePlayer() {
    // The template's path and the skin's character reference must be the same string: the
    // controller gets from the skin to the fighter through it.
    eng::GameObject& fighter = resources.AddTemplate("Fighters/Red");
    fighter.AddComponent<PushForce>();
    fighter.AddComponent<Player>();
    BrumloSkin& red = Asset<BrumloSkin>("red");
    red._id = "red";
    red.character = WeakReference("Fighters/Red");
    SkinCollection& skins = Asset<SkinCollection>("skins");
    skins._skins = {&red};
    eng::GameObject* holder = engine.CreateObject("Controller");
    // The controller wakes with its skins already assigned; added to an active object it would
    // start without any.
    holder->SetActive(false);
    holder->AddComponent<PlayerController>()->_skins = &skins;
    holder->SetActive(true);
    return PlayerController::script()->GetPlayer();
  }
  Currency& coins = Asset<Currency>("coins");
};

TEST_F(HudWidgetsTest, CurrencyCounterCountsFromZeroRebasesOnSpendingAndHidesAtZero) {
  coins.SetAmount(120);
  auto* text = Label("counter");
  auto* counter = text->gameObject().AddComponent<CurrencyUIUpdater>();
  counter->currency = &coins;
  counter->textComponent = text;
  // Counting from zero makes the amount at the start the base: 155 - 120 = 35. Falling to 100,
  // below the base, makes 100 the new base and the text 0.
  counter->countFromZero = true;
  // The placeholder appears twice to show that each occurrence is replaced.
  counter->text = "[COINS] coins, [COINS]!";
  engine.Frame();
  EXPECT_EQ(text->text(), "0 coins, 0!");
  coins.SetAmount(155);
  EXPECT_EQ(text->text(), "35 coins, 35!");
  coins.SetAmount(100);
  EXPECT_EQ(text->text(), "0 coins, 0!") << "spending below the start re-bases";

  auto* plainText = Label("plain");
  auto* plain = plainText->gameObject().AddComponent<CurrencyUIUpdater>();
  plain->currency = &coins;
  plain->textComponent = plainText;
  plain->_hideIfZero = true;
  engine.Frame();
  EXPECT_EQ(plainText->text(), "100");
  coins.SetAmount(0);
  // The widget sits on the object it hides, so it has to keep hearing about the currency while
  // inactive, or the 7 below would not bring it back.
  EXPECT_FALSE(plainText->gameObject().activeSelf());
  coins.SetAmount(7);
  EXPECT_TRUE(plainText->gameObject().activeSelf());
  EXPECT_EQ(plainText->text(), "7");
}

TEST_F(HudWidgetsTest, CoinJarFillsInStepsOfThirtyCoins) {
  struct Case {
    int coins;
    float ratio;
  } cases[] = {{29, 0}, {30, 1.0f / 11}, {329, 10.0f / 11}, {330, 1}, {5000, 1}, {-40, 0}};
  // Whole steps of 30 out of 11, held between 0 and 1: 329 gives 10 steps and 10/11, 330 gives 11
  // and a full jar, -40 gives 0.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(CoinFill::TargetRatio(c.coins), c.ratio) << c.coins;

  coins.SetAmount(45);
  auto* jar = engine.CreateObject("jar")->AddComponent<CoinFill>();
  jar->_currency = &coins;
  // 45 coins are one whole step; 0.4 s is enough for the tween to end, so none is active when the
  // same step comes again.
  engine.RunSeconds(0.4f);
  EXPECT_FLOAT_EQ(jar->Ratio(), 1.0f / 11);
  eng::LogCapture capture;
  coins.SetAmount(50);  // the same step: no new tween
  EXPECT_EQ(eng::Tweens::activeCount(), 0u);
  coins.SetAmount(330);
  // Caught on the way at 0.15 s, the ratio lies strictly between one step and full; at 0.35 s it
  // has arrived.
  engine.RunSeconds(0.15f);
  EXPECT_GT(jar->Ratio(), 1.0f / 11);
  EXPECT_LT(jar->Ratio(), 1);
  engine.RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(jar->Ratio(), 1);
}

TEST_F(HudWidgetsTest, ProgressBarClampsSetButNotAnimate) {
  auto* bar = engine.CreateObject("bar")->AddComponent<ProgressBar>();
  auto* fill = engine.CreateObject("fill")->AddComponent<eng::Image>();
  auto* back = engine.CreateObject("back")->AddComponent<eng::Image>();
  bar->_progressBar = fill;
  bar->_background = back;
  bar->SetProgress(1.4f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
  bar->SetProgress(0.25f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
  // The background takes the rest, 1 - 0.25. With flip the two shares swap, and UpdateProgress()
  // is called to apply the changed field to the images.
  EXPECT_FLOAT_EQ(back->fillAmount(), 0.75f);
  bar->flip = true;
  bar->UpdateProgress();
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);
  bar->AnimateProgress(1.4f, 0.5f, eng::Ease::Linear);
  engine.RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1.4f);
  bar->Hide();
  EXPECT_FALSE(fill->gameObject().activeSelf());
  EXPECT_FALSE(back->gameObject().activeSelf());
}

TEST_F(HudWidgetsTest, RunCoinsShowPlusZeroThenTheAmount) {
  Stat& runCoins = Asset<Stat>("run_coins");
  auto* text = Label("coins");
  auto* counter = text->gameObject().AddComponent<IngameCoinCounter>();
  counter->stat = &runCoins;
  counter->textComponent = text;
  engine.Frame();
  EXPECT_EQ(text->text(), "+0");
  runCoins.Add(12);
  EXPECT_EQ(text->text(), "+12");
  runCoins.SetAmount(-3);
  EXPECT_EQ(text->text(), "+0");

  runCoins.SetAmount(2.5f);
  auto* once = Label("once");
  auto* statText = once->gameObject().AddComponent<UIStatText>();
  statText->text = once;
  statText->stat = &runCoins;
  engine.Frame();
  EXPECT_EQ(once->text(), "2.5");
  runCoins.Add(1);
  EXPECT_EQ(once->text(), "2.5") << "written only when it starts";
}

TEST_F(HudWidgetsTest, LifeAndScoreFollowTheScenePlayer) {
  Player* player = ScenePlayer();
  ASSERT_NE(player, nullptr);
  auto* hud = engine.CreateObject("hud");
  // Both widgets are wired while the hud is inactive, after the player exists, so they can find
  // the player when they start.
  hud->SetActive(false);
  auto* lifeText = Label("life");
  auto* bar = engine.CreateObject("bar")->AddComponent<eng::Image>();
  auto* health = hud->AddComponent<PlayerHealth>();
  health->_textAttack = lifeText;
  health->_barStrength = bar;
  auto* scoreText = Label("score");
  auto* score = hud->AddComponent<TextScoreUpdater>();
  score->_text = scoreText;
  score->colorHighscore = {1, 0.8f, 0, 1};
  score->colorDailyHighscore = {0, 0.8f, 1, 1};
  hud->SetActive(true);
  engine.Frame();
  PushForce* force = player->GetComponent<PushForce>();
  ASSERT_NE(force, nullptr);
  EXPECT_EQ(lifeText->text(), std::to_string(static_cast<int>(force->GetLife())) + " HP");
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
  EXPECT_EQ(scoreText->text(), "0");
  player->scoreItem->AddToScore(12);
  EXPECT_EQ(scoreText->text(), "12");
  player->scoreItem->AddToScore(0.5f);
  EXPECT_EQ(scoreText->text(), "12.5");
  score->OnSetDailyHighscoreColor();
  score->OnSetHighscoreColor();
  EXPECT_EQ(scoreText->color(), score->colorHighscore) << "the later event wins";

  struct Case {
    float life;
    const char* text;
  } cases[] = {{42.5f, "42 HP"}, {43.5f, "44 HP"}, {0.4f, "0 HP"}};
  // Halves go to the even number: 42.5 gives 42 and 43.5 gives 44. Adding a half and cutting off
  // would give 43 for the first.
  for (const Case& c : cases) {
    force->SetLife(c.life);  // raises nothing: refresh as a change would
    health->UpdateLife();
    EXPECT_EQ(lifeText->text(), c.text);
  }

  // A fighter that fell out lies dead with life left: the readout says 0 until it is back.
  force->SetLife(80);
  health->UpdateLife();
  player->Die();
  // UpdateLife() is not called after Die(), so the death itself has to refresh the readout; the
  // stored 80 must not show through.
  EXPECT_EQ(lifeText->text(), "0 HP");
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
}

TEST_F(HudWidgetsTest, BoosterMarkerFollowsTheCountAlsoWhileHidden) {
  CountedObject& uses = Asset<CountedObject>("resurrect_uses");
  uses.saveId = "resurrect";
  Booster& booster = Asset<Booster>("resurrect");
  booster._countedObject = &uses;
  auto* marker = engine.CreateObject("marker")->AddComponent<ShowIfHaveBooster>();
  marker->_upgrade = &booster;
  uses.SetAmount(1);
  engine.Frame();
  EXPECT_TRUE(marker->gameObject().activeSelf());
  uses.SetAmount(0);
  // Hiding switches off the marker's own object. Its link to the count therefore has to survive
  // that, otherwise a later gain could not show it again.
  EXPECT_FALSE(marker->gameObject().activeSelf());
  uses.SetAmount(2);
  EXPECT_TRUE(marker->gameObject().activeSelf());
}

TEST_F(HudWidgetsTest, NewSkinMarkerHidesOnceTheOnlyNewSkinIsSeen) {
  BrumloSkin& red = Asset<BrumloSkin>("red");
  red._id = "red";
  SkinCollection& skins = Asset<SkinCollection>("skins");
  skins._skins = {&red};
  // Collecting marks the skin as new; with one skin in the collection, clearing that flag leaves
  // nothing new.
  red.Collect();
  ASSERT_TRUE(skins.HasNewPart());
  auto* badge = engine.CreateObject("badge");
  auto* marker = engine.CreateObject("marker")->AddComponent<ShowIfHaveNewCharacter>();
  marker->skins = &skins;
  marker->target = badge;
  // The component was added to an active object before its fields were set; switching it off and
  // on lets it evaluate them.
  marker->gameObject().SetActive(false);
  marker->gameObject().SetActive(true);
  EXPECT_TRUE(badge->activeSelf());
  red.SetIsNew(false);
  EXPECT_FALSE(badge->activeSelf());
}

TEST_F(HudWidgetsTest, GainIndicatorsSpawnApartAndCallBackOnEachArrival) {
  auto* holder = engine.CreateObject("gains");
  auto* templ = engine.CreateObject("xp");
  templ->AddComponent<GainIndocatorItem>();
  templ->transform().SetParent(&holder->transform());
  auto* gains = holder->AddComponent<GainIndicators>();
  gains->xp = templ;
  // The first frame hides the template item, which then serves Add() only as a model.
  engine.Frame();
  EXPECT_FALSE(templ->activeSelf());
  // The third argument is the control point of a quadratic curve: at 0.5 the weights are 0.25, 0.5
  // and 0.25, so x = 0.5 x 5 + 0.25 x 10 = 5 and y = 0.5 x 10 = 5.
  EXPECT_EQ(GainIndicators::GetCurvePoint({0, 0}, {10, 0}, {5, 10}, 0.5f), eng::Vec2(5, 5));
  int arrived = 0;
  gains->Add({0, 0}, {8, 4}, 5, [&] { ++arrived; });
  engine.RunFrames(1);
  size_t afterOneFrame = gains->InFlight();
  // Five items 0.03 s apart are all out after about 0.12 s, so 0.2 s shows the full number before
  // the first arrives.
  engine.RunSeconds(0.2f);
  EXPECT_LT(afterOneFrame, 5u) << "spawned 0.03 s apart";
  EXPECT_EQ(gains->InFlight(), 5u);
  EXPECT_EQ(arrived, 0);
  engine.RunSeconds(1);
  EXPECT_EQ(arrived, 5);
  EXPECT_EQ(gains->InFlight(), 0u);
}

}  // namespace

TEST_F(HudWidgetsTest, VersionLinesShowTheAppVersionTheNumberInTheCurrentLanguage) {
  // The version is global to the platform layer, so the test sets another one at its end instead
  // of leaving 2.3.4 for the tests after it.
  eng::Platform::SetAppVersion("2.3.4");
  eng::Localization localization;
  ASSERT_TRUE(localization.LoadTables(eng::Localization::DefaultTextsDir()));
  ASSERT_TRUE(localization.SetLanguageAndCode("English", "en", false));
  auto* number = engine.CreateObject("Number")->AddComponent<VersionNumber>();
  number->_text.Reset(Label("numberText"));
  auto* missing = engine.CreateObject("Missing")->AddComponent<VersionNumber>();
  missing->_text.Reset(Label("missingText"));
  // A term the tables lack gives the marker text TRANSLATE, without the version number.
  missing->_translatedText = "Settings/NoSuchTerm";
  auto* plain = engine.CreateObject("Plain")->AddComponent<VersionText>();
  plain->_versionText.Reset(Label("plainText"));
  engine.Frame();
  EXPECT_EQ(number->_text->text(), "Version 2.3.4");
  EXPECT_EQ(missing->_text->text(), "TRANSLATE");
  EXPECT_EQ(plain->_versionText->text(), "V2.3.4");

  ASSERT_TRUE(localization.SetLanguageAndCode("Simplified Chinese", "zh-CN", false));
  number->Translate();  // what the language manager calls on every change
  EXPECT_EQ(number->_text->text(), "版本 2.3.4");
  eng::Platform::SetAppVersion("1.0.0");
}

TEST_F(HudWidgetsTest, PlatformOnlyObjectsStayOnlyWhereTheirSettingsAreActive) {
  TarnwickSettings& android = Asset<TarnwickSettings>("android");
  TarnwickSettings& ios = Asset<TarnwickSettings>("ios");
  // Only the first settings object is handed to the manager; the lists below are compared with
  // that one.
  engine.CreateObject("Settings")->AddComponent<SettingsManager>()->android_settings = &android;
  struct Case {
    std::vector<TarnwickSettings*> listed;
    bool kept;
  } cases[] = {{{&android}, true}, {{&ios, &android}, true}, {{&ios}, false}, {{}, false}};
  // One match anywhere in the list keeps the object; an empty list matches nothing, so the object
  // goes.
  for (const Case& c : cases) {
    eng::GameObject* go = engine.CreateObject("PlatformOnly");
    go->SetActive(false);
    go->AddComponent<ShowIfUseTheseSettings>()->_settings = c.listed;
    // The reference turns null when the object is destroyed, where the raw pointer would dangle.
    eng::Ref<eng::GameObject> kept(go);
    go->SetActive(true);
    engine.Frame();
    EXPECT_EQ(kept.Get() != nullptr, c.kept) << c.listed.size();
    if (eng::GameObject* still = kept.Get()) eng::DestroyImmediate(still);
  }
}

TEST_F(HudWidgetsTest, TheHighscoreTintComesWithTheScreenOnlyAfterANewHighscore) {
  using S = StateController::UIState;
  auto* states = engine.CreateObject("States")->AddComponent<StateController>();
  auto* rules = engine.CreateObject("Rules")->AddComponent<RulesSinglePlayerWithHighscore>();
  eng::GameObject* go = engine.CreateObject("Title");
  go->SetActive(false);
  auto* image = go->AddComponent<eng::Image>();
  image->SetColor(eng::Color::White());
  auto* tint = go->AddComponent<ColorIfHighscore>();
  tint->states = {S::SCORE};
  tint->_rules.Reset(rules);
  tint->_image.Reset(image);
  tint->_color = eng::Color{1, 0.8f, 0, 1};
  go->SetActive(true);
  engine.Frame();
  states->ChangeState(S::SCORE, true, true);
  EXPECT_EQ(image->color(), eng::Color::White()) << "no new highscore: untouched";
  // Leaves the score screen so that the next change enters it anew; the flag is set in between
  // because the tint looks at it on entering.
  states->ChangeState(S::IN_GAME, true, true);
  rules->isNewHighscore = true;
  states->ChangeState(S::SCORE, true, true);
  EXPECT_EQ(image->color(), (eng::Color{1, 0.8f, 0, 1}));
  states->ChangeState(S::IN_GAME, true, true);
  EXPECT_EQ(image->color(), (eng::Color{1, 0.8f, 0, 1})) << "never put back";
}

TEST_F(HudWidgetsTest, TheCoinClipFollowsTheDirectionOfEachChange) {
  eng::AnimationClip& give = Asset<eng::AnimationClip>("GiveCoins");
  eng::AnimationClip& take = Asset<eng::AnimationClip>("TakeCoins");
  for (eng::AnimationClip* clip : {&give, &take}) {
    // Ten looping seconds keep a started clip running, so a clip that stops does so because the
    // widget replaced it.
    clip->length = 10;
    clip->wrapMode = eng::WrapMode::Loop;
  }
  coins.SetAmount(50);
  eng::GameObject* go = engine.CreateObject("CoinsIcon");
  go->SetActive(false);
  auto* animation = go->AddComponent<eng::Animation>();
  animation->clips = {&give, &take};
  auto* reaction = go->AddComponent<CoinsGiveAnimation>();
  reaction->_animation.Reset(animation);
  reaction->_currency = &coins;
  go->SetActive(true);
  engine.Frame();
  EXPECT_FALSE(animation->isPlaying());
  coins.SetAmount(50);  // the same amount: nothing
  EXPECT_FALSE(animation->isPlaying());
  coins.SetAmount(80);
  EXPECT_TRUE(animation->IsPlaying("GiveCoins"));
  coins.SetAmount(10);
  EXPECT_TRUE(animation->IsPlaying("TakeCoins"));
  EXPECT_FALSE(animation->IsPlaying("GiveCoins"));
}

TEST_F(HudWidgetsTest, MenuReadoutsShowTheUpgradesLifeAttackAndAttackLevel) {
  eng::Localization localization;
  ASSERT_TRUE(localization.LoadTables(eng::Localization::DefaultTextsDir()));
  ASSERT_TRUE(localization.SetLanguageAndCode("English", "en", false));
  UpgradeAttack& attack = Asset<UpgradeAttack>("attack");
  // The attack value is the base plus steps: 10 + 0 x 5 = 10 at the start, 10 + 2 x 5 = 20 after
  // two.
  attack.baseValue = 10;
  attack.stepValue = 5;
  CharacterUpgrades& tree = Asset<CharacterUpgrades>("tree");
  tree.attack = &attack;
  UpgradeAttack& life = Asset<UpgradeAttack>("life");
  life.SetCurrStep(3);
  eng::GameObject* go = engine.CreateObject("Readouts");
  go->SetActive(false);
  auto* health = go->AddComponent<PlayerHealthMainMenu>();
  health->_textAttack.Reset(Label("hp"));
  health->_barStrength.Reset(engine.CreateObject("bar")->AddComponent<eng::Image>());
  // A wrong fill to begin with: the 1 checked below can only come from the widget.
  health->_barStrength->SetFillAmount(0.2f);
  health->_upgrade = &life;
  auto* attackText = go->AddComponent<PlayerAttackMainMenu>();
  attackText->_textAttack.Reset(Label("attack"));
  attackText->_upgrade = &attack;
  auto* panel = go->AddComponent<PlayerAttackPanel>();
  panel->_textAttack.Reset(Label("level"));
  panel->_upgrades = &tree;
  go->SetActive(true);
  engine.Frame();
  EXPECT_EQ(health->_textAttack->text(), "250 HP") << "the life a fighter starts with: 100 + 3 x 50";
  EXPECT_EQ(health->_barStrength->fillAmount(), 1);
  EXPECT_EQ(attackText->_textAttack->text(), "10");
  // An attack at step 0 reads as level 1.
  EXPECT_EQ(panel->_textAttack->text(), "1");

  life.SetCurrStep(4);  // a purchase stores the step, then tells its listeners
  // Setting the step only stores it; the life readout takes 100 + 4 x 50 = 300 when Changed is
  // raised.
  life.Changed.Invoke();
  attack.SetCurrStep(2);
  attack.Changed.Invoke();
  EXPECT_EQ(health->_textAttack->text(), "300 HP");
  EXPECT_EQ(attackText->_textAttack->text(), "20");
  EXPECT_EQ(panel->_textAttack->text(), "1") << "the panel is written once, when it starts";

  ASSERT_TRUE(localization.SetLanguageAndCode("Simplified Chinese", "zh-CN", false));
  health->Translate();
  // Compared with LifeText() so the test holds no copy of the translated unit; the second check
  // proves it is not the English one.
  EXPECT_EQ(health->_textAttack->text(), PlayerHealth::LifeText(300));
  EXPECT_NE(health->_textAttack->text(), "300 HP") << "the life unit follows the language";
}
