/*
 * Builds a throwaway content folder with one clip that ends in an event, one that has none, and
 * three pop-up templates around them, then runs the content check and expects exactly the two
 * templates without an ending clip to be reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/ContentCheck.h"
#include "support/TempDir.h"

namespace {

// A hit pop-up returns to its pool when its clip's last event calls "AnimationDone"; content whose
// pop-up has no clip sending it is refused (the label would stay on screen for good).
TEST(HitFeedbackContent, APopUpWithoutAClipThatEndsItIsRefused) {
  test::TempDir root{"brumlo-hit-feedback-content"};
  auto write = [&](const std::string& file, const std::string& text) {
    std::filesystem::create_directories((root.Path() / file).parent_path());
    std::ofstream(root.Path() / file) << text;
  };
  write("clips/Ends.json", R"({"type": "AnimationClip", "fields": {"length": 1,
      "events": [{"time": 1, "method": "AnimationDone"}]}})");
  write("clips/Silent.json", R"({"type": "AnimationClip", "fields": {"length": 1}})");
  // The %s takes either nothing or a second component, so the three templates differ only in their
  // clip.
  const char* popUp = R"({"name": "PopUp", "components": [{"type": "LevelHitFeedbackGfx"}%s]})";
  auto withClip = [&](const char* clip) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, popUp,
                  clip ? (std::string(R"(, {"type": "Animation", "fields": {"clip": ")") + clip + "\"}}").c_str()
                       : "");
    return std::string(buffer);
  };
  write("templates/Good.json", withClip("clips/Ends.json"));
  write("templates/Silent.json", withClip("clips/Silent.json"));
  write("templates/Bare.json", withClip(nullptr));
  std::vector<std::string> errors;
  for (const auto& e : eng::ContentCheck::Run(root.Path().string()).errors) errors.push_back(e.ToString());
  ASSERT_EQ(errors.size(), 2u);
  // Searching with rfind from position 0 matches only at the very start, so file, field and
  // opening words are pinned while the rest of the message may change. Bare is expected before
  // Silent.
  EXPECT_EQ(errors[0].rfind("templates/Bare.json: /components/0/fields/animation: the pop-up waits", 0), 0u)
      << errors[0];
  EXPECT_EQ(errors[1].rfind("templates/Silent.json: /components/0/fields/animation:", 0), 0u) << errors[1];
}

}  // namespace
