// The highscore screens' widgets on a scripted board: the list's rows, separators, colours and the
// player's own row; the rank and countdown texts; a lower-is-better board without a best never
// showing or uploading its placeholder; answers for a closed list dropped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/framework/utils/ScrollRectHandlers.h"
#include "game/framework/utils/ScrollRectHelpers.h"
#include "game/online/BackendLeaderboardCloudScript.h"
#include "game/online/NativeLeaderboard.h"
#include "game/online/OnlineTestSupport.h"
#include "game/support/FakeResources.h"
#include "game/ui/highscore/DailyRankText.h"
#include "game/ui/highscore/HighscoreList.h"
#include "game/ui/highscore/HighscoreListItem.h"
#include "game/ui/highscore/HighscoreTimeLeftText.h"
#include "support/ScriptedBackend.h"

namespace {

using Tarnwick::HighscoreV2::AbstractLeaderboard;
using Tarnwick::HighscoreV2::LeaderboardEntry;
using Tarnwick::HighscoreV2::NativeLeaderboard;

// A board whose rows the test writes; a reload answers at once, or is held until Answer().
class ScriptedBoard : public AbstractLeaderboard {
 public:
  void Init() override {}
  // Counts the request, then answers inside the call unless hold is set. The immediate answer lets
  // a test check the widgets right after Refresh(); holding it keeps a list in its loading state
  // until Answer().
  void Reload() override {
    ++reloads;
    if (!hold) LeaderboardReloadDone();
  }
  void SetUserScore(float score) override { SaveLocally(score); }
  float GetUserScore() override { return GetLocally(); }
  // Asks with false where Row() asks with true, so looking for the player leaves a flushed board
  // without a player row; the rank text's dash relies on that. Without a backend manager there is
  // no player id to look up, hence the null.
  std::shared_ptr<LeaderboardEntry> GetUserEntry() override {
    return BackendManager::HasInstance() ? GetEntry(BackendManager::script()->GetBackendId(), false, true) : nullptr;
  }
  // Each call gives a new text, because the minutes are the number of earlier calls: 3h 0m 0s,
  // then 3h 1m 0s. The countdown test can therefore read the number of ticks from the label.
  std::string GetTimeToNextReset() override { return "3h " + std::to_string(ticks++) + "m 0s"; }
  // Positions are zero-based: 11 is shown as rank 12. The player id doubles as the user name until
  // a test sets another.
  void Row(const std::string& player, int position, float score) {
    auto e = GetEntry(player, true, true);
    e->position = position;
    e->score = score;
    e->profile->SetUsername(player);
  }
  void Answer() { LeaderboardReloadDone(); }
  bool hold = false;
  int reloads = 0;
  int ticks = 0;
};

// The object's name matters: TextOf() finds the label again by it, also in rows the list builds
// from a template.
eng::Text* AddText(eng::GameObject& parent, const char* name) {
  eng::GameObject* go = eng::Engine::Current().CreateObject(name);
  go->AddComponent<eng::RectTransform>();
  go->transform().SetParent(&parent.transform(), false);
  return go->AddComponent<eng::Text>();
}

class HighscoreUITest : public onlinetest::OnlineTest {
 protected:
  // The expected texts are English, so the language is fixed before a widget is made. Mapping
  // Default to the scripted board makes a widget that is handed native read this board.
  HighscoreUITest() {
    localization.LoadTables(eng::Localization::DefaultTextsDir());
    localization.SetLanguageAndCode("English", "en", false);
    board.id = "ui_board";
    native._pairs = {{NativeLeaderboard::TargetSystems::Default, &board}};
  }

  // Builds a row by hand, as a template or as a stand-alone item. The background image sits on the
  // row object itself, so a test reaches a built row's colour with GetComponent on the item.
  HighscoreListItem* MakeRow(eng::GameObject& parent, const char* name) {
    eng::GameObject* go = engine.CreateObject(name);
    go->AddComponent<eng::RectTransform>();
    go->transform().SetParent(&parent.transform(), false);
    auto* item = go->AddComponent<HighscoreListItem>();
    item->background = go->AddComponent<eng::Image>();
    item->textPosition = AddText(*go, "Position");
    item->textName = AddText(*go, "Name");
    item->textScore = AddText(*go, "Score");
    item->color1 = eng::Color(1, 0.8f, 0, 1);
    item->color2 = eng::Color(0.8f, 0.8f, 0.8f, 1);
    item->color3 = eng::Color(0.8f, 0.5f, 0.3f, 1);
    item->colorStandardEven = eng::Color(1, 1, 1, 1);
    item->colorStandardOdd = eng::Color(0.9f, 0.9f, 0.9f, 1);
    return item;
  }
  // A list on a scroll view, its rows under the view's content; inactive until Open().
  HighscoreList* MakeList() {
    root = engine.CreateObject("List");
    root->AddComponent<eng::RectTransform>();
    // Kept inactive while the components are added and wired, so the list first wakes with its
    // board, templates and scroll parts in place. Activating it earlier would start it with these
    // fields unset.
    root->SetActive(false);
    eng::GameObject* content = engine.CreateObject("Content");
    auto* contentRect = content->AddComponent<eng::RectTransform>();
    content->transform().SetParent(&root->transform(), false);
    auto* scroll = root->AddComponent<eng::ScrollRect>();
    scroll->content = contentRect;
    handlers = root->AddComponent<ScrollRectHandlers>();
    auto* helper = root->AddComponent<ScrollRectHelpers>();
    helper->content = contentRect;
    auto* list = root->AddComponent<HighscoreList>();
    list->leaderboard = &native;
    list->itemTemplate = MakeRow(*content, "Row");
    list->itemTemplateYou = MakeRow(*content, "RowYou");
    list->itemTemplateYou->colorStandardEven = list->itemTemplateYou->colorStandardOdd = eng::Color(0, 0, 1, 1);
    eng::GameObject* gap = engine.CreateObject("Separator");
    gap->AddComponent<eng::RectTransform>();
    gap->transform().SetParent(&content->transform(), false);
    list->seperator = gap;
    eng::GameObject* preloader = engine.CreateObject("Preloader");
    preloader->transform().SetParent(&root->transform(), false);
    list->preloader = preloader;
    list->scrollHelper = helper;
    list->scrollHandlers = handlers;
    return list;
  }
  static std::string TextOf(eng::GameObject& row, const char* child) {
    eng::Transform* t = row.transform().Find(child);
    eng::Text* text = t ? t->gameObject().GetComponent<eng::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }

  eng::Localization localization;
  // Declared before native, which keeps a pointer to it: members are destroyed in reverse order,
  // so the board outlives the one that points at it.
  ScriptedBoard board;
  NativeLeaderboard native;
  eng::GameObject* root = nullptr;
  ScrollRectHandlers* handlers = nullptr;
};

TEST_F(HighscoreUITest, TheListBuildsRowsInBoardOrderWithSeparatorsColoursAndThePlayersOwnRow) {
  BackendManager& me = SignIn();
  for (int p = 0; p <= 9; ++p) board.Row("P" + std::to_string(p), p, 1000.0f - static_cast<float>(p));
  // Eleven more rows at 47 to 57, the player in the middle at 52. The jump from 9 to 47 is what
  // calls for a separator: 10 + 11 rows + 1 separator = 22 items.
  for (int p = 47; p <= 57; ++p)
    board.Row(p == 52 ? me.GetBackendId() : "Q" + std::to_string(p), p, 500.0f - static_cast<float>(p));
  board.GetEntry(me.GetBackendId(), false, true)->profile->SetUsername("Mighty Panda");
  HighscoreList* list = MakeList();
  root->SetActive(true);
  engine.RunFrames(2);

  EXPECT_EQ(board.reloads, 1) << "opening the list reloads its board";
  const auto& items = list->Items();
  ASSERT_EQ(items.size(), 22u) << "21 rows and one separator";
  int separators = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    eng::GameObject* go = items[i].Get();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->activeSelf());
    // A separator is told from a row by having no HighscoreListItem. The ten rows before it fill
    // indexes 0 to 9, so it lands on 10.
    if (!go->GetComponent<HighscoreListItem>()) {
      ++separators;
      EXPECT_EQ(i, 10u) << "between the rows of positions 9 and 47";
    }
  }
  EXPECT_EQ(separators, 1);
  eng::GameObject& first = *items[0].Get();
  EXPECT_EQ(TextOf(first, "Position"), "1.");
  EXPECT_EQ(TextOf(first, "Score"), "1000");
  // Rank colours for the first three, then odd/even by row index.
  auto colorOf = [&](size_t i) { return items[i].Get()->GetComponent<eng::Image>()->color(); };
  EXPECT_EQ(colorOf(0), eng::Color(1, 0.8f, 0, 1));
  EXPECT_EQ(colorOf(2), eng::Color(0.8f, 0.5f, 0.3f, 1));
  EXPECT_EQ(colorOf(3), eng::Color(0.9f, 0.9f, 0.9f, 1)) << "index 3: odd";
  EXPECT_EQ(colorOf(4), eng::Color(1, 1, 1, 1)) << "index 4: even";

  HighscoreListItem* mine = list->YourRow();
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(TextOf(mine->gameObject(), "Name"), "Mighty Panda (you)");
  EXPECT_EQ(TextOf(mine->gameObject(), "Position"), "53.");
  // Position 52 is far past the first three, so the colour comes from the even/odd pair, which
  // only the player's template sets to blue.
  EXPECT_EQ(mine->background->color(), eng::Color(0, 0, 1, 1)) << "built from the player's template";

  // A second reload rebuilds the rows instead of adding to them.
  const eng::Ref<eng::GameObject> oldFirst(&first);
  // The refresh answers inside the call; the frame after it lets the destroyed rows go. From then
  // on first dangles, so only the reference oldFirst may be asked about that row.
  board.Refresh();
  engine.RunFrames(1);
  EXPECT_EQ(list->Items().size(), 22u);
  EXPECT_EQ(oldFirst.Get(), nullptr) << "old rows are destroyed";
}

TEST_F(HighscoreUITest, ReopeningKeepsOneDragHandlerAndAReloadForAClosedListIsDropped) {
  HighscoreList* list = MakeList();
  // Five open and close rounds plus the opening below: a handler left behind by each close would
  // make the count 6 instead of 1.
  for (int i = 0; i < 5; ++i) {
    root->SetActive(true);
    root->SetActive(false);
  }
  root->SetActive(true);
  EXPECT_EQ(handlers->BeginDragHandler.count(), 1u);
  eng::PointerEventData drag;
  handlers->OnBeginDrag(drag);
  EXPECT_TRUE(list->HasDragged());
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_FALSE(list->HasDragged()) << "a reopened list scrolls to the player again";

  // The board's answer arrives after the screen closed: no rows are built for it.
  board.hold = true;
  board.Row("P0", 0, 10);
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_TRUE(list->preloader->activeSelf()) << "loading";
  root->SetActive(false);
  const size_t before = list->Items().size();
  board.Answer();
  EXPECT_EQ(list->Items().size(), before);
  EXPECT_EQ(handlers->BeginDragHandler.count(), 0u);
}

TEST_F(HighscoreUITest, RankTextShowsTheTranslatedTemplateOnlyOnceThePlayerHasARow) {
  struct Case {
    const char* templateText;
    const char* expected;
  };
  // The first template has a translation that changes its words; the other two come out with only
  // [VALUE] replaced. Position 11 gives 12 in each.
  const Case cases[] = {
      {"DAILY RANK #[VALUE]", "TODAY'S RANK #12"},
      {"GLOBAL RANK #[VALUE]", "GLOBAL RANK #12"},
      {"Rank [VALUE]!", "Rank 12!"},
  };
  BackendManager& me = SignIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateText);
    // Drops the row from the previous case; without it the text would show a rank at once and the
    // dash check would fail.
    board.FlushEntries();
    eng::GameObject* go = engine.CreateObject("Rank");
    auto* rank = go->AddComponent<DailyRankText>();
    rank->leaderboard = &native;
    rank->text = go->AddComponent<eng::Text>();
    rank->templateText = c.templateText;
    engine.RunFrames(1);
    EXPECT_EQ(rank->text->text(), "-") << "no row for the player yet";
    board.Row(me.GetBackendId(), 11, 70);
    board.Refresh();
    EXPECT_EQ(rank->text->text(), c.expected);
    eng::Destroy(go);
    engine.RunFrames(1);
  }
  localization.SetLanguageAndCode("Chinese", "zh-CN", false);
  EXPECT_EQ(DailyRankText::TemplateFor("DAILY"), "今日排名 #[VALUE]");
}

TEST_F(HighscoreUITest, RankTextFollowsALanguageSwitchWhileShown) {
  test::FakeResources resources;
  resources.AddTemplate("LanguageManager").AddComponent<LanguageManager>();
  BackendManager& me = SignIn();
  eng::GameObject* go = engine.CreateObject("Rank");
  auto* rank = go->AddComponent<DailyRankText>();
  rank->leaderboard = &native;
  rank->text = go->AddComponent<eng::Text>();
  rank->templateText = "DAILY RANK #[VALUE]";
  engine.RunFrames(1);
  board.Row(me.GetBackendId(), 11, 70);
  board.Refresh();
  EXPECT_EQ(rank->text->text(), "TODAY'S RANK #12");
  // No refresh happens between the switch and the check, so the new words have to come from the
  // widget's own reaction to the language change.
  LanguageManager::script()->SetLanguageCode(LanguageManager::Languages::Simplified_Chinese);
  EXPECT_EQ(rank->text->text(), "今日排名 #12");
}

TEST_F(HighscoreUITest, TheCountdownShowsADashThenTicksEverySecondWhileEnabled) {
  eng::GameObject* go = engine.CreateObject("TimeLeft");
  auto* text = go->AddComponent<eng::Text>();
  text->SetText("Resets in");
  // Inactive until the board and the text are set, since the component ticks as soon as it is
  // enabled.
  go->SetActive(false);
  auto* left = go->AddComponent<HighscoreTimeLeftText>();
  left->leaderboard = &native;
  left->text = text;
  go->SetActive(true);
  EXPECT_EQ(left->StartText(), "Resets in");
  EXPECT_EQ(text->text(), "3h 0m 0s") << "the first tick runs at once";
  // Ticks fall at 0, 1 and 2 seconds, which use the counts 0, 1 and 2. The extra 0.05 s keeps the
  // last one clear of frame rounding.
  engine.RunSeconds(2.05f);
  EXPECT_EQ(text->text(), "3h 2m 0s");
  go->SetActive(false);
  engine.RunSeconds(3);
  EXPECT_EQ(board.ticks, 3) << "no ticks while disabled";
  go->SetActive(true);
  EXPECT_EQ(text->text(), "3h 3m 0s");
}

// A lower-is-better board without a best: its placeholder is never a score on screen or upload.
TEST_F(HighscoreUITest, ALowerIsBetterBoardWithoutABestShowsADashAndUploadsNothing) {
  BackendManager& me = SignIn();
  BackendLeaderboardCloudScript fastest;
  fastest.id = fastest._id = "fastest";
  fastest.scoreType = AbstractLeaderboard::TYPE::LOWER_IS_BETTER;
  fastest.saveLocally = true;
  NativeLeaderboard nativeFastest;
  nativeFastest._pairs = {{NativeLeaderboard::TargetSystems::Default, &fastest}};
  // An earlier build sent the placeholder up: the service holds the largest statistic.
  backend().SetStatistic(me.GetBackendId(), "fastest", 2147483647);
  const std::string other = backend().AddPlayer("Quick Fox");
  backend().SetStatistic(other, "fastest", 42);
  nativeFastest.Native();
  engine.RunFrames(6);
  EXPECT_FALSE(fastest.HasUserScore());
  EXPECT_EQ(fastest.GetWellFormattedUserScore(), "-");

  fastest.SetUserScore(AbstractLeaderboard::NO_LOWER_SCORE);
  // 2147483647 has no exact float and rounds to 2147483648, so a statistic that passed through a
  // float comes back as this number. Both forms have to be refused.
  fastest.SetUserScore(2147483648.0f);
  engine.RunFrames(2);
  EXPECT_EQ(backend().CallCount("UpdatePlayerStatistics"), 0);
  EXPECT_FALSE(fastest.HasUserScore());

  HighscoreListItem* row = MakeRow(*engine.CreateObject("Parent"), "Row");
  for (const auto& entry : fastest.GetEntries()) {
    row->SetEntry(*entry, 0, false, &fastest);
    const std::string shown = row->textScore->text();
    EXPECT_EQ(shown.find("2147483647"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("2.147"), std::string::npos) << shown;
    if (entry->profile->GetPlayerId() == me.GetBackendId()) EXPECT_EQ(shown, "-");
    if (entry->profile->GetPlayerId() == other) EXPECT_EQ(shown, "42");
  }
  // The upload count was 0 until now, so one call proves that the refusals above did not block
  // real scores.
  fastest.SetUserScore(30);
  engine.RunFrames(2);
  EXPECT_EQ(backend().CallCount("UpdatePlayerStatistics"), 1) << "a real best still goes up";
}

}  // namespace
