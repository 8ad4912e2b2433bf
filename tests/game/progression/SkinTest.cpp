/*
 * Tests the skin collection and the UI that follows it: colour receivers, a badge that hides, a
 * level badge, the character picker and the spawners that place a skin's figure. The collection
 * stores the active skin's id and raises Change on each write; stylers and spawners listen to it
 * and update themselves, and the picker writes to it when a tile is tapped. Most tests build a
 * component on an inactive object, fill in its fields and then activate it, because the components
 * subscribe and do their first work on activation or in the frame after it. Several then destroy
 * or disable the listener and check that it no longer reacts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Localization.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/fighters/body/Equipment.h"
#include "game/fighters/body/EquipmentItem.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/skins/ButtonCharacter.h"
#include "game/progression/skins/CharacterSelectorOverlay.h"
#include "game/progression/skins/HideIfNotCollected.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/progression/skins/SkinColor.h"
#include "game/progression/skins/SkinStyler.h"
#include "game/progression/skins/SpawnActiveCharacterGfx.h"
#include "game/progression/skins/SpawnCharacterParts.h"
#include "game/progression/skins/SpawnNewCharacterGfx.h"
#include "game/progression/upgrades/UnlockWithLevelButton.h"
#include "game/ui/UIVectorImage.h"
#include "game/support/EconomyFixture.h"

namespace {

using eng::Color;

// Counts its restyles.
class CountingStyler : public SkinStyler {
  ENG_TYPE(CountingStyler, SkinStyler)
  void UpdateToSkin() override { ++updates; }
  int updates = 0;
};

// Four fighter skins in the order red, green, blue, gold, each with its own colour and figure, and
// one collection holding them. Tests address the skins by index, and index 0 is also the fallback
// for the active skin, so the order must stay.
struct SkinTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    const char* names[] = {"red", "green", "blue", "gold"};
    const Color colors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0.8f, 0}};
    for (int i = 0; i < 4; ++i) {
      BrumloSkin& s = Asset<BrumloSkin>(names[i]);
      s._id = std::string("skin_") + names[i];
      s.color = colors[i];
      // Half alpha keeps this colour distinct from the skin's own, so a test can tell which of the
      // two a tile shows.
      s.levelSelectorBackgroundColor = colors[i].WithAlpha(0.5f);
      eng::GameObject& figure = resources.AddTemplate(std::string("Figure_") + names[i]);
      figure.AddComponent<eng::Image>();  // the figure's own picture stays on
      s.characterAnimatedForUI = &figure;
      skins.push_back(&s);
    }
    // The collection's list also takes plain Skin pointers, so it is built from the range instead
    // of being assigned from the list of BrumloSkin pointers.
    collection._skins = {skins.begin(), skins.end()};
  }
  // An inactive object with component T; activate it to run its hooks.
  template <class T>
  T* Parked(const std::string& name) {
    // The object is switched off before the component is added, so its hooks cannot run while its
    // fields are still empty.
    eng::GameObject* go = engine.CreateObject(name);
    go->SetActive(false);
    return go->AddComponent<T>();
  }

  std::vector<BrumloSkin*> skins;
  SkinCollection& collection = Asset<SkinCollection>("skins");
};

TEST_F(SkinTest, TheActiveSkinFallsBackToTheFirstAndEveryWriteAnnouncesIt) {
  int changes = 0;
  collection.Change.Add([&] { ++changes; });
  EXPECT_EQ(collection.ActiveSkin(), skins[0]);  // fresh install
  // A stored id that no skin in the collection carries must not leave the game without a skin, so
  // the first one is returned.
  eng::Prefs::SetString("active_skin", "skin_removed");
  EXPECT_EQ(collection.ActiveSkin(), skins[0]);
  collection.SetActiveSkin(skins[2]);
  collection.SetActiveSkin(skins[2]);  // the same skin again still raises
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(eng::Prefs::GetString("active_skin"), "skin_blue");
  EXPECT_EQ(collection.ActiveSkin(), skins[2]);
  EXPECT_EQ(collection.GetSkinById("skin_gold"), skins[3]);
  EXPECT_EQ(collection.GetSkinById("SKIN_GOLD"), nullptr);  // ordinal comparison
}

TEST_F(SkinTest, NewAndShownFlagsPickTheNewPartsAndCompletion) {
  EXPECT_FALSE(collection.HasNewPart());
  skins[0]->alwaysAvailable = true;
  EXPECT_EQ(collection.GetCollectedAmount(), 1);
  skins[1]->Collect();
  skins[3]->Collect();
  // Skin 0 is always available and so never new, which makes skin 1 the first new one. Marking
  // skin 1 as shown moves only the second lookup on, past the uncollected skin 2, to skin 3.
  skins[1]->SetWasShown(true);
  EXPECT_EQ(collection.GetNewPart(), skins[1]);
  EXPECT_EQ(collection.GetNewPartNotShown(), skins[3]);
  EXPECT_FALSE(collection.IsCompleted());
  skins[2]->Collect();
  // Four of four: one always available and three collected.
  EXPECT_TRUE(collection.IsCompleted());
  EXPECT_FLOAT_EQ(collection.GetCompletionRatio(), 1.0f);
  // Skins 2 and 3 were not marked as shown. Once their new flag is gone they no longer count, so
  // being unshown is not enough by itself.
  for (BrumloSkin* s : skins) s->SetIsNew(false);
  EXPECT_FALSE(collection.HasNewPartNotShown());
}

TEST_F(SkinTest, SkinColoursBlendTowardWhiteAndFadeTheirAlpha) {
  BrumloSkin& s = *skins[0];
  // Each channel, alpha included, moves 30 percent of the way to 1: 0.5 becomes 0.5 + 0.3 x 0.5 =
  // 0.65, and the alpha 0.8 becomes 0.86.
  s.color = Color(0, 0.5f, 1, 0.8f);
  const Color contrast = s.GetContrastColor();
  EXPECT_FLOAT_EQ(contrast.r, 0.3f);
  EXPECT_FLOAT_EQ(contrast.g, 0.65f);
  EXPECT_FLOAT_EQ(contrast.b, 1.0f);
  EXPECT_FLOAT_EQ(contrast.a, 0.86f);
  struct Case {
    float t, alpha;
  };
  // The alpha is scaled by 1 - t, with t held between 0 and 1: 0.25 gives 0.8 x 0.75 = 0.6, -2
  // acts as 0 and 3 acts as 1.
  for (const Case& c : {Case{0, 0.8f}, Case{0.25f, 0.6f}, Case{1, 0}, Case{-2, 0.8f}, Case{3, 0}}) {
    const Color faded = s.GetColorMixedWithAlpha(c.t);
    EXPECT_FLOAT_EQ(faded.a, c.alpha) << c.t;
    // Both sides get alpha 1, so this compares only red, green and blue, which fading must not
    // touch.
    EXPECT_EQ(faded.WithAlpha(1), s.color.WithAlpha(1));
  }
}

TEST_F(SkinTest, ReceiversFollowTheSkinAndStopWhenDestroyed) {
  auto* tint = Parked<SkinColor>("Tint");
  auto* image = tint->gameObject().AddComponent<eng::Image>();
  // The null entry must be skipped when the list is coloured. A null skin, given further down,
  // leaves the last colour in place.
  tint->_images = {image, nullptr};
  tint->GiveSkin(skins[1]);
  EXPECT_EQ(image->color(), skins[1]->color);
  tint->GiveSkin(nullptr);
  EXPECT_EQ(image->color(), skins[1]->color);

  auto* styler = Parked<CountingStyler>("Styler");
  styler->skins = &collection;
  styler->gameObject().SetActive(true);
  engine.Frame();
  EXPECT_EQ(styler->updates, 1);  // once when it starts
  collection.SetActiveSkin(skins[2]);
  EXPECT_EQ(styler->updates, 2);
  // The styler has to remove its handler when it is destroyed; otherwise the next change would
  // call into a dead object.
  eng::DestroyImmediate(&styler->gameObject());
  collection.SetActiveSkin(skins[3]);
  EXPECT_EQ(collection.Change.count(), 0u);

  auto* hide = Parked<HideIfNotCollected>("Badge");
  hide->skin = skins[3];
  hide->gameObject().SetActive(true);
  EXPECT_FALSE(hide->gameObject().activeSelf());
  // The badge has switched itself off and still reacts, so it keeps listening while inactive.
  // Unsubscribing on disable would leave it hidden for good.
  skins[3]->Collect();
  EXPECT_TRUE(hide->gameObject().activeSelf());
}

TEST_F(SkinTest, TheLevelBadgeRefusesClicksShakesAndShowsTheLevel) {
  eng::Localization localization;
  localization.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "en",
      "terms": [{"term": "General/LevelAmount", "text": "LEVEL [VALUE]"}]}})",
                         "en.json");
  // The system language en-US has to find the table with the code en, or the level text would have
  // no translation.
  localization.Start(nullptr, eng::FixedSystemLanguage("en-US"));
  auto* badge = Parked<UnlockWithLevelButton>("Badge");
  eng::GameObject* shaker = engine.CreateObject("Shake");
  // A start away from the origin shows that the shake returns to where it began and not to zero.
  shaker->transform().SetLocalPosition(eng::Vec3(2, 3, 0));
  badge->_shakeContainer.Reset(shaker);
  badge->levelMarker.Reset(engine.CreateObject("Level")->AddComponent<eng::Text>());
  badge->levelMarker->SetText("?");
  badge->gameObject().SetActive(true);
  engine.Frame();

  int denied = 0;
  badge->OnClickDenied.Add([&] { ++denied; });
  badge->Click();
  engine.RunSeconds(0.1f);
  EXPECT_NE(shaker->transform().localPosition(), eng::Vec3(2, 3, 0));  // shaking
  // This click lands in the middle of a shake. If the displaced position were taken as the new
  // start, the container would come to rest away from (2, 3, 0).
  badge->Click();                                                      // restarts from the start position
  engine.RunSeconds(0.5f);
  EXPECT_EQ(denied, 2);
  EXPECT_EQ(shaker->transform().localPosition(), eng::Vec3(2, 3, 0));

  badge->SetLevel(5);
  EXPECT_EQ(badge->levelMarker->text(), "LEVEL 5");
  // Loading the en table again with no terms takes the translation away, so the next SetLevel()
  // finds no text to format.
  localization.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "en", "terms": []}})",
                         "en.json");
  badge->SetLevel(6);
  EXPECT_EQ(badge->levelMarker->text(), "LEVEL 5");  // no translation: unchanged
}

// The picker with `count` tiles for the first skins (cycling) in grid order.
struct PickerTest : SkinTest {
  // Fields, tiles and handlers are all in place before the picker is activated, because its start
  // selects the tile of the active skin. Handlers added later would miss that first selection, and
  // the counts in the tests include it.
  CharacterSelectorOverlay& Open(size_t count) {
    picker = Parked<CharacterSelectorOverlay>("Picker");
    picker->_skins = &collection;
    picker->_color1 = Color(0.1f, 0.1f, 0.1f);
    picker->_color2 = Color(0.9f, 0.9f, 0.9f);
    for (size_t i = 0; i < count; ++i) {
      eng::GameObject* tile = engine.CreateObject("Tile" + std::to_string(i));
      // The tile stays inactive until its background, highlight and skin are set, for the same
      // reason as the picker itself.
      tile->SetActive(false);
      auto* button = tile->AddComponent<ButtonCharacter>();
      button->background.Reset(tile->AddComponent<eng::Image>());
      eng::GameObject* highlight = engine.CreateObject("Highlight");
      highlight->transform().SetParent(&tile->transform());
      button->scrollEffect.Reset(highlight);
      // With more tiles than skins the list wraps around: tile 4 carries skin 0 again.
      button->skin = skins[i % skins.size()];
      tile->SetActive(true);
      picker->buttons.emplace_back(button);
    }
    picker->OnCharacterSelected.Add([this] { ++selections; });
    picker->Dismissed.Add([this](Overlay*) { ++dismissals; });
    picker->isCached = true;  // a reusable instance: closing deactivates it
    picker->gameObject().SetActive(true);
    picker->Open();
    engine.Frame();
    return *picker;
  }
  ButtonCharacter& Tile(size_t i) { return *picker->buttons[i]; }

  CharacterSelectorOverlay* picker = nullptr;
  int selections = 0;
  int dismissals = 0;
};

TEST_F(PickerTest, TilesAreACheckerboardOfFourColumnsAndTheActiveSkinIsSelected) {
  // With seven tiles, skins 0 to 2 appear twice and skin 3 once, so only this choice leaves
  // exactly one tile to be selected.
  collection.SetActiveSkin(skins[3]);  // on tile 3 only
  Open(7);
  const Color a = picker->_color1, b = picker->_color2;
  // The colour follows row plus column: an even sum gives _color2 and an odd one _color1. Tile 4
  // is row 1, column 0, sum 1, so it gets _color1, where the parity of the index alone would give
  // _color2.
  const Color expected[] = {b, a, b, a, a, b, a};
  for (size_t i = 0; i < 7; ++i) {
    if (i == 3) continue;  // the selected tile shows its skin's picker colour
    EXPECT_EQ(Tile(i).background->color(), expected[i]) << i;
    EXPECT_FALSE(Tile(i).IsSelected());
    EXPECT_FALSE(Tile(i).scrollEffect->activeSelf());
  }
  EXPECT_TRUE(Tile(3).IsSelected());
  EXPECT_TRUE(Tile(3).scrollEffect->activeSelf());
  EXPECT_EQ(Tile(3).background->color(), skins[3]->levelSelectorBackgroundColor);
  EXPECT_EQ(selections, 1);  // the start's selection runs the handler once
  EXPECT_EQ(picker->Selected(), &Tile(3));
}

TEST_F(PickerTest, TappingAnotherTileSwitchesTheSkinTappingTheSelectedOneCloses) {
  int changes = 0;
  collection.Change.Add([&] { ++changes; });
  Open(4);  // the first skin is active on a fresh install
  // Opening writes the skin that is already active, and a repeated write is announced too, so one
  // change is counted before any tap.
  EXPECT_EQ(changes, 1);
  std::vector<ButtonCharacter*> announced;
  Tile(3).WasSelected.Add([&](ButtonCharacter* b) { announced.push_back(b); });
  Tile(3).Click();
  EXPECT_EQ(announced, std::vector<ButtonCharacter*>{&Tile(3)});
  EXPECT_EQ(collection.ActiveSkin(), skins[3]);
  EXPECT_FALSE(Tile(0).IsSelected());
  EXPECT_EQ(Tile(0).background->color(), picker->_color2);  // back to its grid colour
  EXPECT_EQ(selections, 2);

  bool dismissed = false;
  picker->Dismissed.Add([&](Overlay*) { dismissed = true; });
  Tile(3).Click();
  EXPECT_TRUE(dismissed);
  EXPECT_FALSE(picker->IsOpen());
  EXPECT_FALSE(picker->gameObject().activeSelf());  // closed with the dismissal
  EXPECT_EQ(collection.ActiveSkin(), skins[3]);
  // The closing tap is no selection: nothing is written to the collection and the selection
  // handler stays quiet, so both counts remain at 2.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(selections, 2);

  // The tiles were not made children of the picker, so they outlive it. The picker has to remove
  // its own handlers from them, or a later tap would call into it.
  eng::DestroyImmediate(&picker->gameObject());
  EXPECT_EQ(Tile(3).WasSelected.count(), 1u);  // only the test's own handler is left
}

// A skin collection whose active skin is no fighter skin.
TEST_F(PickerTest, WithoutAFighterSkinNothingIsSelectedAndTheFirstTapDoesNotClose) {
  Skin& plain = Asset<Skin>("plain");
  plain._id = "plain";
  // Placed first, the plain skin becomes the active one by fallback, as no id is stored. No tile
  // carries it, so the start finds nothing to select.
  collection._skins.insert(collection._skins.begin(), &plain);
  Open(2);
  EXPECT_EQ(selections, 0);
  EXPECT_EQ(picker->Selected(), nullptr);
  bool dismissed = false;
  picker->Dismissed.Add([&](Overlay*) { dismissed = true; });
  Tile(1).Click();
  EXPECT_FALSE(dismissed);
  EXPECT_TRUE(picker->gameObject().activeSelf());
  // The tiles take their skins from the fixture's own list, which the insertion into the
  // collection did not shift, so tile 1 still means skins[1].
  EXPECT_EQ(collection.ActiveSkin(), skins[1]);
}

TEST_F(SkinTest, APlaceholderSpawnerSwapsTheFigureInItsPlaceOnEveryChange) {
  eng::GameObject* parent = engine.CreateObject("Menu");
  auto* spawner = Parked<SpawnActiveCharacterGfx>("Hero");
  eng::GameObject& placeholder = spawner->gameObject();
  placeholder.transform().SetParent(&parent->transform());
  placeholder.transform().SetLocalPosition(eng::Vec3(4, 5, 0));
  placeholder.transform().SetLocalScale({2, 2});
  eng::GameObject* pictureObject = engine.CreateObject("Picture");
  pictureObject->transform().SetParent(&placeholder.transform());
  auto* picture = pictureObject->AddComponent<eng::Image>();
  auto* drawing = pictureObject->AddComponent<UIVectorImage>();
  spawner->_collection = &collection;
  // As a placeholder the object only marks a spot. The figure takes over its name, parent,
  // position and scale, while the placeholder is renamed and the pictures below it are turned off.
  spawner->isPlaceholder = true;
  // Activation alone spawns the first figure; the checks below run without a frame in between.
  placeholder.SetActive(true);

  EXPECT_EQ(placeholder.name, "Hero_Spawner");
  EXPECT_EQ(placeholder.transform().localPosition(), eng::Vec3(4, 5, 0));
  EXPECT_FALSE(picture->enabled());
  EXPECT_FALSE(drawing->enabled());
  eng::GameObject* first = spawner->CurrentFigure();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "Hero");
  // The figure becomes a sibling of the placeholder. As its child it would have the position (4,
  // 5) and the scale 2 applied twice.
  EXPECT_EQ(first->transform().parent(), &parent->transform());
  EXPECT_EQ(first->transform().localPosition(), eng::Vec3(4, 5, 0));
  EXPECT_EQ(first->transform().localScale(), eng::Vec2(2, 2));
  EXPECT_TRUE(first->GetComponent<eng::Image>()->enabled());

  // The reference turns false once its object is destroyed, so the old figure can be checked after
  // the swap without touching a dead pointer.
  eng::Ref<eng::GameObject> firstRef(first);
  collection.SetActiveSkin(skins[1]);
  engine.Frame();
  EXPECT_FALSE(firstRef);
  ASSERT_NE(spawner->CurrentFigure(), nullptr);
  eng::Ref<eng::GameObject> second(spawner->CurrentFigure());
  EXPECT_EQ(second->name, "Hero");

  placeholder.SetActive(false);
  collection.SetActiveSkin(skins[2]);  // not followed while disabled
  engine.Frame();
  EXPECT_EQ(spawner->CurrentFigure(), second.Get());
  // Enabling spawns again from the skin active now, which makes up for the change missed while
  // disabled and replaces the second figure.
  placeholder.SetActive(true);
  engine.Frame();
  EXPECT_EQ(placeholder.name, "Hero_Spawner");  // renamed once only
  EXPECT_FALSE(second);
}

TEST_F(SkinTest, TheEquippedItemsMoveOntoEachNewFigureAndSurviveTheSwap) {
  // The Equipment goes on the templates, so each spawned copy has one for the items to attach to.
  for (BrumloSkin* skin : skins) skin->characterAnimatedForUI->AddComponent<Equipment>();
  eng::GameObject* beltObject = engine.CreateObject("BeltDisplay");
  auto* belt = beltObject->AddComponent<EquipmentItem>();
  // A position other than zero shows that attaching the item resets its local position.
  beltObject->transform().SetLocalPosition(eng::Vec3(7, 7, 0));
  auto* spawner = Parked<SpawnActiveCharacterGfx>("Figure");
  spawner->_collection = &collection;
  // The second entry is an empty reference, which must be skipped when the items are moved.
  spawner->_equipmentItems = {eng::Ref<EquipmentItem>(belt), eng::Ref<EquipmentItem>()};
  spawner->gameObject().SetActive(true);
  eng::Ref<eng::GameObject> first(spawner->CurrentFigure());
  ASSERT_TRUE(first);
  EXPECT_EQ(beltObject->transform().parent(), &first->transform());
  EXPECT_EQ(beltObject->transform().localPosition(), eng::Vec3(0, 0, 0));

  // The belt is a child of the old figure by now, so it has to move to the new one before the old
  // figure is destroyed.
  collection.SetActiveSkin(skins[2]);
  engine.Frame();
  EXPECT_FALSE(first) << "the old figure goes";
  ASSERT_NE(spawner->CurrentFigure(), nullptr);
  // Without isPlaceholder the figure keeps its own name, the template's name plus (Clone), and
  // hangs below the spawner.
  EXPECT_EQ(spawner->CurrentFigure()->name, "Figure_blue(Clone)");
  EXPECT_EQ(spawner->gameObject().transform().childCount(), 1) << "one figure, swapped once";
  eng::Ref<EquipmentItem> kept(belt);
  ASSERT_TRUE(kept) << "the belt survives the swap";
  EXPECT_EQ(beltObject->transform().parent(), &spawner->CurrentFigure()->transform());
}

TEST_F(SkinTest, AChildSpawnerScalesItsFigureAndTheNewCharacterDisplayPicksTheNewSkin) {
  auto* spawner = Parked<SpawnActiveCharacterGfx>("Figure");
  spawner->_collection = &collection;
  // This scale goes to a figure spawned as a child. The placeholder case above passes on the
  // placeholder's own scale instead.
  spawner->_scale = {3, 3};
  spawner->gameObject().SetActive(true);
  ASSERT_NE(spawner->CurrentFigure(), nullptr);
  EXPECT_EQ(spawner->CurrentFigure()->transform().parent(), &spawner->gameObject().transform());
  EXPECT_EQ(spawner->CurrentFigure()->transform().localScale(), eng::Vec2(3, 3));
  EXPECT_EQ(spawner->gameObject().name, "Figure");

  struct Case {
    BrumloSkin* given;
    bool collectGreen;
    const char* figure;
    bool warns;
  };
  // A given skin wins, then the collection's new skin, then the active one with a warning. Row one
  // has nothing new and falls back to red, row two finds the freshly collected green, and row
  // three shows the given gold although green is still new.
  const Case cases[] = {{nullptr, false, "Figure_red(Clone)", true},
                        {nullptr, true, "Figure_green(Clone)", false},
                        {skins[3], true, "Figure_gold(Clone)", false}};
  // The rows depend on their order: a collected skin stays collected, so the row without a new
  // skin must come first. The log is cleared each time, or the first row's warning would fail the
  // later ones.
  for (const Case& c : cases) {
    log.Clear();
    if (c.collectGreen) skins[1]->Collect();
    auto* display = Parked<SpawnNewCharacterGfx>("NewCharacter");
    display->_collection = &collection;
    display->brumloSkin = c.given;
    display->_scale = {2, 2};
    display->gameObject().SetActive(true);
    engine.Frame();
    eng::Transform& own = display->gameObject().transform();
    ASSERT_EQ(own.childCount(), 1);
    EXPECT_EQ(own.GetChild(0)->gameObject().name, c.figure);
    EXPECT_EQ(own.GetChild(0)->localScale(), eng::Vec2(2, 2));
    EXPECT_EQ(log.Contains("There was no new part picked the active one for test purpose"), c.warns)
        << c.figure;
  }

  eng::GameObject& belt = resources.AddTemplate("Belt");
  eng::GameObject& hat = resources.AddTemplate("Hat");
  auto* parts = Parked<SpawnCharacterParts>("Parts");
  // The null entry is skipped and leaves no gap: two children remain, in list order.
  parts->_items = {&belt, nullptr, &hat};
  parts->gameObject().SetActive(true);
  eng::Transform& partsOwn = parts->gameObject().transform();
  ASSERT_EQ(partsOwn.childCount(), 2);
  EXPECT_EQ(partsOwn.GetChild(0)->gameObject().name, "Belt(Clone)");
  EXPECT_EQ(partsOwn.GetChild(1)->gameObject().name, "Hat(Clone)");
}

}  // namespace
