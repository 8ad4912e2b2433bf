/*
 * Runs one best-score label over local boards, with a fresh engine, board and widget per case, one
 * frame to start the widget and a preferences store that stays open across all cases and is closed
 * at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/online/LocalPrefsLeaderboard.h"
#include "game/online/NativeLeaderboard.h"
#include "game/ui/highscore/HighscoreUIText.h"
#include "support/TempDir.h"

namespace {

using namespace Tarnwick::HighscoreV2;
using TYPE = AbstractLeaderboard::TYPE;

TEST(HighscoreUITextTest, ABoardWithoutABestNeverShowsItsNoScoreValue) {
  struct Case {
    const char* name;
    TYPE type;
    float best;  // < 0: none written
    const char* shown;
  };
  const Case cases[] = {
      {"higher board, no best", TYPE::HIGHER_IS_BETTER, -1, "0"},
      {"higher board, best", TYPE::HIGHER_IS_BETTER, 42, "42"},
      {"lower board, no best", TYPE::LOWER_IS_BETTER, -1, "-"},
      {"lower board, best", TYPE::LOWER_IS_BETTER, 17, "17"},
  };
  test::TempDir dir{"brumlo-highscore-text"};
  eng::Prefs::Open(dir.Path());
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Engine engine;
    LocalPrefsLeaderboard board;
    // The store outlives each case, so every board needs its own id; with a shared one, the 42 of
    // the second case could turn up as the best of the third.
    board.id = "case" + std::to_string(n++);
    board.scoreType = c.type;
    // A negative best means no write at all, which is the state under test.
    if (c.best >= 0) board.SetUserScore(c.best);
    NativeLeaderboard native;
    native._pairs = {{NativeLeaderboard::TargetSystems::Default, &board}};
    eng::GameObject* go = engine.CreateObject("Best");
    auto* text = go->AddComponent<eng::Text>();
    auto* ui = go->AddComponent<HighscoreUIText>();
    ui->_text.Reset(text);
    ui->_leaderboard = &native;
    engine.Frame();
    EXPECT_EQ(text->text(), c.shown);
  }
  eng::Prefs::Close();
}

}  // namespace
