/*
 * Checks that the pictures of a belt follow its amount, which is used as an index into the
 * authored looks, and that the belt animation limits its done sound. Writes to the belt, direct or
 * through a reward, notify the followers within the same call, so the tests read the images right
 * afterwards without running a frame.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/SynthSound.h"
#include "engine/ui/Image.h"
#include "game/progression/xp/ActiveBeltAnimation.h"
#include "game/progression/xp/Belt.h"
#include "game/progression/xp/BeltFront.h"
#include "game/progression/rewards/RewardCountedObject.h"
#include "game/progression/xp/XPBelt.h"
#include "game/progression/xp/XPBeltColor.h"
#include "game/progression/xp/XPOldBelt.h"
#include "game/support/ProgressionFixture.h"

namespace {

struct BeltTest : test::ProgressionFixture {
  Belt& belt = Asset<Belt>("Belt");
  void SetUp() override {
    ProgressionFixture::SetUp();
    belt.saveId = "belt";
    // Index 0 is white, 1 yellow and 2 green. XPBelt and XPOldBelt show the first picture of a
    // look, BeltFront the third, and XPBeltColor takes the colour.
    belt.beltStep = {{"white.png", "white_worn.png", "white_front.png", eng::Color{1, 1, 1, 1}},
                     {"yellow.png", "yellow_worn.png", "yellow_front.png", eng::Color{1, 1, 0, 1}},
                     {"green.png", "green_worn.png", "green_front.png", eng::Color{0, 1, 0, 1}}};
  }
  // A follower of kind T on its own object, showing in an image on a child.
  template <class T>
  T* Follower(const std::string& name) {
    eng::GameObject* go = engine.CreateObject(name);
    // The image sits on a child so that hiding it leaves the follower's own object active, ready
    // to show the belt again at the next valid index.
    eng::GameObject* picture = engine.CreateObject(name + " image");
    picture->transform().SetParent(&go->transform());
    auto* follower = go->AddComponent<T>();
    follower->belt = &belt;
    follower->_image = picture->AddComponent<eng::Image>();
    return follower;
  }
};

TEST_F(BeltTest, FollowersShowTheCurrentLookAndRedrawOnEveryWrite) {
  auto* menu = Follower<XPBelt>("menu");
  auto* front = Follower<BeltFront>("front");
  auto* old = Follower<XPOldBelt>("old");
  auto* tint = Follower<XPBeltColor>("tint");
  // Switched off before the followers start, to show that this one never turns it on, while XPBelt
  // does so further down.
  old->_image->SetEnabled(false);
  engine.Frame();
  EXPECT_EQ(menu->_image->sprite, "white.png");
  EXPECT_EQ(front->_image->sprite, "white_front.png");
  EXPECT_EQ(old->_image->sprite, "white.png");
  EXPECT_FALSE(old->_image->enabled());  // the old belt leaves its image's switch alone
  EXPECT_EQ(tint->_image->color(), (eng::Color{1, 1, 1, 1}));

  auto& green = MakeReward<RewardCountedObject>("green", 2);
  green._object = &belt;
  // Makes the claim write the amount as the new index. Added up, the second claim would give 4,
  // which has no look.
  green.additive = false;
  int redraws = 0;
  belt.OnChange.Add([&](CountedObject*) { ++redraws; });
  green.Claim(1, 1);
  EXPECT_EQ(belt.Amount(), 2);
  EXPECT_EQ(menu->_image->sprite, "green.png");
  EXPECT_EQ(front->_image->sprite, "green_front.png");
  EXPECT_EQ(tint->_image->color(), (eng::Color{0, 1, 0, 1}));
  green.Claim(1, 1);  // the same index written again: one more redraw, same look
  EXPECT_EQ(redraws, 2);
  EXPECT_EQ(menu->_image->sprite, "green.png");

  // An index with no authored look shows no belt; the tint keeps its colour.
  menu->_image->SetEnabled(false);
  // Only 0 to 2 have a look, so the objects of both belt images are switched off.
  belt.SetAmount(7);
  EXPECT_FALSE(menu->_image->gameObject().activeSelf());
  EXPECT_FALSE(old->_image->gameObject().activeSelf());
  EXPECT_EQ(tint->_image->color(), (eng::Color{0, 1, 0, 1}));
  belt.SetAmount(1);
  EXPECT_TRUE(menu->_image->gameObject().activeSelf());
  EXPECT_TRUE(menu->_image->enabled());
  EXPECT_EQ(old->_image->sprite, "yellow.png");

  // A destroyed follower must no longer be reached by the belt's notification, while the remaining
  // ones still redraw.
  eng::DestroyImmediate(&menu->gameObject());
  belt.SetAmount(0);
  EXPECT_EQ(front->_image->sprite, "white_front.png");
}

TEST_F(BeltTest, TheDoneSoundPlaysOncePerEnable) {
  eng::AudioSystem audio(engine, eng::AudioOutputMode::Headless);
  eng::SynthSound blip;
  // No frame runs between a play and its check, so the short sound cannot end by itself in
  // between.
  blip.description.duration = 0.1f;
  eng::GameObject* go = engine.CreateObject("belt animation");
  auto* sound = go->AddComponent<eng::SoundSource>();
  sound->synth = &blip;
  auto* animation = go->AddComponent<ActiveBeltAnimation>();
  animation->soundDone = sound;
  engine.Frame();
  // Called by its name as text, so renaming the method breaks this call without a compile error.
  eng::CallMethod(*animation, "PlaySoundDone", {});
  EXPECT_TRUE(sound->isPlaying());
  // Stopped by hand, so that a sound playing after the next call could only come from that call.
  sound->Stop();
  animation->PlaySoundDone();
  EXPECT_FALSE(sound->isPlaying());
  // Switching the object off and on allows the sound once more.
  go->SetActive(false);
  go->SetActive(true);
  animation->PlaySoundDone();
  EXPECT_TRUE(sound->isPlaying());
}

}  // namespace
