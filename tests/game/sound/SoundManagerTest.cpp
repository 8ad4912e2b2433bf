/*
 * Exercises SoundManager and the sound components on a headless audio system, advancing the engine
 * by frames or seconds and reading volumes, pitches and play states back. SoundFixture supplies
 * the preference store, the resource registry and a 0.1 s sound; tests on it build their own
 * engine, while RandomSoundTest keeps one engine and audio system for the whole test. Components
 * are configured after AddComponent, so those that read their fields in OnCreate get that hook
 * called again by hand. Some tests also call OnUpdate or the trigger hooks directly instead of
 * waiting for the engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/sound/AdvancedSound.h"
#include "game/sound/CollisionSoundLooped.h"
#include "game/sound/CollisionSoundWithCooldown.h"
#include "game/sound/FadeInSound.h"
#include "game/sound/LoopedSoundBasedOnAngularVel.h"
#include "game/framework/pause/PauseManager.h"
#include "game/sound/PauseableSound.h"
#include "game/sound/RandomIntervalSound.h"
#include "game/sound/RandomSound.h"
#include "game/sound/RandomSoundWithVolumeBasedOnAngularVel.h"
#include "game/sound/RemoveSoundSmoothlyOnSceneChange.h"
#include "game/sound/RemoveSoundWhenDone.h"
#include "game/sound/SetMixerSnapshot.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundTestSupport.h"

namespace {

using soundtest::SoundFixture;

// Call this only while an AudioSystem exists, because the pointer from TryCurrent is used
// directly.
float Listener() {
  return eng::AudioSystem::TryCurrent()->LockMixer()->listenerVolume();
}

TEST_F(SoundFixture, MuteIsStoredSurvivesARestartAndAdsNeverUnmute) {
  {
    eng::Engine engine;
    eng::AudioSystem audio(engine, eng::AudioOutputMode::Headless);
    SoundManager* m = SoundManager::script();
    EXPECT_FALSE(m->GetIsMuted());
    // Asking for the state must not write it: the key appears only once mute is toggled.
    EXPECT_FALSE(eng::Prefs::HasKey("muted"));
    m->TurnOff();  // an ad while not muted: silent, then back
    EXPECT_EQ(Listener(), 0.0f);
    m->TurnOn();
    EXPECT_EQ(Listener(), 1.0f);
    m->ToggleMute();
    EXPECT_TRUE(m->GetIsMuted());
    EXPECT_EQ(eng::Prefs::GetInt("muted"), 1);
    EXPECT_EQ(Listener(), 0.0f);
  }
  // Reopening the same folder between the two engines makes the second run depend on what was
  // stored, not on what was in memory.
  eng::Prefs::Close();
  eng::Prefs::Open(dir.Path());
  {
    eng::Engine engine;  // the next run
    eng::AudioSystem audio(engine, eng::AudioOutputMode::Headless);
    SoundManager* m = SoundManager::script();
    EXPECT_TRUE(m->GetIsMuted());
    EXPECT_EQ(Listener(), 0.0f);
    m->TurnOff();
    m->TurnOn();  // an ad closing does not unmute
    EXPECT_EQ(Listener(), 0.0f);
    EXPECT_TRUE(m->GetIsMuted());
    m->SetNotMuted();
    EXPECT_EQ(Listener(), 1.0f);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(eng::Prefs::GetInt("muted", -1), 0);
  }
}

TEST_F(SoundFixture, SnapshotsAreSelectedByNameAndUnknownNamesAreLoggedAndSkipped) {
  eng::Engine engine;
  eng::AudioSystem audio(engine, eng::AudioOutputMode::Headless);
  eng::AudioMixerAsset mixerAsset;
  soundtest::FillMixer(mixerAsset);
  // The template is registered before the first script() call, so the manager made from it carries
  // this mixer.
  resources.AddTemplate("SoundManager").AddComponent<SoundManager>()->audioMixer = &mixerAsset;
  SoundManager* m = SoundManager::script();
  ASSERT_EQ(m->audioMixer, &mixerAsset);
  EXPECT_TRUE(audio.LockMixer()->HasSnapshot("EndGame"));

  m->SetSnapshot("EndGame", 1.0f);
  engine.RunSeconds(0.5f);
  // Halfway through the one-second fade from 1.0 to 0.2: 1.0 - 0.5 * 0.8 = 0.6. The tolerance
  // allows for the length of a frame.
  EXPECT_NEAR(audio.LockMixer()->GetBusVolume("Music"), 0.6f, 0.03f);
  // 1.1 s in total is past the end of the fade, so the values are now exactly those of the
  // snapshot.
  engine.RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(audio.LockMixer()->GetBusVolume("Music"), 0.2f);
  EXPECT_FLOAT_EQ(audio.LockMixer()->GetBusLowPassCutoff("Music"), 800.0f);
  // A time of 0 applies the snapshot at once, without running a frame.
  m->SetSnapshot("BossIntro", 0);
  EXPECT_FLOAT_EQ(audio.LockMixer()->GetBusVolume("Music"), 0.5f);
  EXPECT_EQ(audio.LockMixer()->currentSnapshot(), "BossIntro");

  log.Clear();
  m->SetSnapshot("Underwater", 0);
  EXPECT_EQ(audio.LockMixer()->currentSnapshot(), "BossIntro");
  EXPECT_TRUE(log.ContainsPart("The mixer has no snapshot \"Underwater\""));

  // A scene component selects its snapshot over 0.2 s when it starts.
  engine.CreateObject("Snap")->AddComponent<SetMixerSnapshot>()->snapshotId = "LevelStart";
  engine.RunSeconds(0.25f);
  EXPECT_EQ(audio.LockMixer()->currentSnapshot(), "LevelStart");
  EXPECT_FLOAT_EQ(audio.LockMixer()->GetBusVolume("Music"), 1.0f);
}

struct RandomSoundTest : SoundFixture {
  // The engine is declared before the audio system, which is constructed from it. MakeSource uses
  // the current engine, so sources can be made only once this member exists.
  eng::Engine engine;
  eng::AudioSystem audio{engine, eng::AudioOutputMode::Headless};
  // By default the sounds play in list order without a cooldown, which makes results predictable.
  // Null entries are accepted, for the tests of unset sounds.
  RandomSound* Make(std::vector<eng::SoundSource*> sources, float cooldown = 0, bool sequence = true) {
    auto* r = engine.CreateObject("Random")->AddComponent<RandomSound>();
    for (auto* s : sources) r->_sounds.emplace_back(s);
    r->_sequence = sequence;
    r->globalCooldown = cooldown;
    return r;
  }
};

TEST_F(RandomSoundTest, SequencePlaysInOrderWithAPitchInRange) {
  auto* a = MakeSource("A");
  auto* b = MakeSource("B");
  auto* c = MakeSource("C");
  RandomSound* r = Make({a, b, c});
  r->_pitchMin = 0.8f;
  r->_pitchMax = 1.2f;
  std::vector<eng::SoundSource*> played;
  // Four plays over three sources wrap round to the first, while _plays goes on counting to 4.
  for (int i = 0; i < 4; ++i) played.push_back(r->Play());
  EXPECT_EQ(played, (std::vector<eng::SoundSource*>{a, b, c, a}));
  EXPECT_EQ(r->_plays, 4);
  for (auto* s : {a, b, c}) {
    EXPECT_TRUE(s->isPlaying());
    EXPECT_GE(s->pitch, 0.8f);
    EXPECT_LE(s->pitch, 1.2f);
  }
  RandomSound* random = Make({a, b}, 0, false);
  // The random order cannot be predicted, so only membership of the list is checked.
  for (int i = 0; i < 20; ++i) {
    eng::SoundSource* s = random->Play();
    EXPECT_TRUE(s == a || s == b);
  }
  EXPECT_EQ(Make({})->Play(), nullptr);
}

TEST_F(RandomSoundTest, TheRealTimeCooldownIsSharedBySourcesOfTheSameName) {
  engine.RunSeconds(2);  // the shared times read 0 for names never played
  // The two "Hit" sources are separate objects; what they share is the name, and the cooldown
  // follows the name.
  RandomSound* first = Make({MakeSource("Hit")}, 1.0f);
  RandomSound* second = Make({MakeSource("Hit"), MakeSource("Other")}, 1.0f);
  EXPECT_NE(first->Play(), nullptr);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(second->Play(), nullptr);  // same name, 0.5 s later
  EXPECT_EQ(second->_plays, 0);        // refused: the sequence stays on "Hit"
  // 0.5 + 0.55 = 1.05 s since the first play, just past the cooldown of 1 s.
  engine.RunSeconds(0.55f);
  eng::SoundSource* s = second->Play();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject().name, "Hit");
  EXPECT_EQ(second->Play()->gameObject().name, "Other");  // another name: no wait
  // Time scale does not slow the real-time cooldown.
  eng::Time::SetTimeScale(0);
  // Game time stands still during these frames, so only real time can end the cooldown.
  engine.RunFrames(70);
  EXPECT_NE(first->Play(), nullptr);
  eng::Time::SetTimeScale(1);
}

TEST_F(RandomSoundTest, AnUnsetEntryIsLoggedAndSkipped) {
  RandomSound* r = Make({nullptr, MakeSource("B")});
  EXPECT_EQ(r->Play(), nullptr);
  // A play that finds no source is not counted, just like one refused by the cooldown.
  EXPECT_EQ(r->_plays, 0);
  EXPECT_TRUE(log.ContainsPart("sound 0 is not set"));

  auto* spin = engine.CreateObject("Spin")->AddComponent<RandomSoundWithVolumeBasedOnAngularVel>();
  spin->Play();  // empty list
  spin->_sounds.emplace_back(nullptr);
  spin->Play();
  EXPECT_TRUE(log.ContainsPart("has no sounds"));
}

TEST_F(RandomSoundTest, AMovedToRootCopyPlaysThroughASceneLoadAndRemovesItselfWhenDone) {
  eng::SceneManager::RegisterScene("Next", [](eng::Scene&) {});
  eng::GameObject* owner = engine.CreateObject("Owner");
  eng::SoundSource* source = MakeSource("Splash", owner);
  RandomSound* r = Make({source});
  // With true, Play starts a copy without a parent. The original goes down with its owner when the
  // scene changes, but the copy plays on.
  eng::SoundSource* copy = r->Play(true);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, source);
  EXPECT_TRUE(copy->isPlaying());
  EXPECT_EQ(copy->transform().parent(), nullptr);
  // The Ref turns false once the object is destroyed; the raw copy pointer could not be tested
  // after that.
  eng::Ref<eng::GameObject> copyObject(&copy->gameObject());
  eng::SceneManager::LoadSceneNow("Next");
  EXPECT_FALSE(eng::IsAlive(owner));
  ASSERT_TRUE(copyObject);
  EXPECT_TRUE(copy->isPlaying());
  // The sound lasts 0.1 s, so this leaves time for it to end and for the copy to remove itself.
  engine.RunSeconds(0.2f);
  EXPECT_FALSE(copyObject);
}

TEST_F(RandomSoundTest, AdvancedSoundReportsDoneOncePerPlay) {
  eng::SoundSource* s = MakeSource("Tape");
  auto* tape = s->gameObject().AddComponent<AdvancedSound>();
  int done = 0;
  tape->onSoundDone.Add([&](AdvancedSound* a) {
    EXPECT_EQ(a, tape);
    ++done;
  });
  engine.Frame();
  tape->Play();
  // Half of the 0.1 s sound has played, so nothing is reported yet; the next 0.2 s take it past
  // its end.
  engine.RunSeconds(0.05f);
  EXPECT_EQ(done, 0);
  engine.RunSeconds(0.2f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tape->IsWatching());
  tape->Play();
  tape->SoundDone();  // from outside: ends the watcher too
  // Long enough for the second play to end by itself. A watcher still running would then report a
  // third time.
  engine.RunSeconds(0.3f);
  EXPECT_EQ(done, 2);
}

TEST_F(RandomSoundTest, RandomIntervalSoundStopsAfterItsPlays) {
  eng::SoundSource* s = MakeSource("Bird");
  s->loop = true;
  auto* interval = s->gameObject().AddComponent<RandomIntervalSound>();
  interval->_intervalRndStart = 0.1f;
  interval->_intervalRndEnd = 0.2f;
  interval->_plays = 2;
  // Adding the component has already switched looping off, before any frame has run.
  EXPECT_FALSE(s->loop);
  // Two waits of at most 0.2 s and two sounds of 0.1 s come to 0.6 s at most, so one second covers
  // both plays.
  engine.RunSeconds(1);
  EXPECT_EQ(interval->_playCount, 2);
  EXPECT_FALSE(interval->enabled());
}

TEST_F(RandomSoundTest, SpinDrivesVolumeAndCutoff) {
  eng::GameObject* body = engine.CreateObject("Body");
  auto* rb = body->AddComponent<eng::Rigidbody2D>();
  eng::SoundSource* s = MakeSource("Roll");
  s->volume = 0.8f;
  auto* looped = engine.CreateObject("Looped")->AddComponent<LoopedSoundBasedOnAngularVel>();
  looped->_rigidbody = rb;
  looped->_sound = s;
  looped->_lowPassFilter = s;
  looped->OnCreate();  // takes the start volume once the fields are set
  struct Case {
    float spin, volume, cutoff;
  };
  // The ratio is |spin| / 1000, capped at 1; volume is 0.8 times the ratio and cutoff is 1500 +
  // 3500 times the ratio. A spin of -500 gives 0.5, hence 0.4 and 3250, while 2000 is capped and
  // gives 0.8 and 5000.
  for (Case c : {Case{2000, 0.8f, 5000}, Case{-500, 0.4f, 3250}, Case{0, 0, 1500}}) {
    rb->SetAngularVelocity(c.spin);
    looped->OnUpdate();
    EXPECT_FLOAT_EQ(s->volume, c.volume) << c.spin;
    EXPECT_FLOAT_EQ(s->lowPassCutoff, c.cutoff) << c.spin;
  }
  EXPECT_EQ(LoopedSoundBasedOnAngularVel::CutoffFor(0.5f / 3500.0f), 1500.0f);  // 1500.5: half to even
}

TEST_F(RandomSoundTest, FadesInAndOutAcrossASceneLoad) {
  eng::SoundSource* music = MakeSource("Music");
  music->volume = 0.8f;
  auto* fade = music->gameObject().AddComponent<FadeInSound>();
  fade->_source = music;
  fade->time = 1;
  engine.Frame();
  EXPECT_LT(music->volume, 0.02f);  // from 0, one frame in
  engine.RunSeconds(1.05f);
  EXPECT_NEAR(music->volume, 0.8f, 1e-4f);
  engine.RunSeconds(1.6f);  // hold 1 s, then half a second to 3/4
  // Three quarters of the source's own volume: 0.75 * 0.8 = 0.6.
  EXPECT_NEAR(music->volume, 0.6f, 1e-4f);

  eng::SceneManager::RegisterScene("Next", [](eng::Scene&) {});
  // The source sits under an object of the scene about to be replaced, so it outlives the load
  // only because the remover keeps it.
  eng::SoundSource* theme = MakeSource("Theme", engine.CreateObject("Menu"));
  theme->loop = true;
  theme->Play();
  auto* remover = theme->gameObject().AddComponent<RemoveSoundSmoothlyOnSceneChange>();
  remover->_fadeTime = 1;
  engine.Frame();
  eng::Ref<eng::GameObject> themeObject(&theme->gameObject());
  eng::SceneManager::LoadSceneNow("Next");
  ASSERT_TRUE(themeObject);
  // Half of the one-second fade; the next 0.6 s take it past the end, where the object is removed.
  engine.RunSeconds(0.5f);
  EXPECT_NEAR(theme->volume, 0.5f, 0.05f);
  EXPECT_TRUE(theme->isPlaying());
  engine.RunSeconds(0.6f);
  EXPECT_FALSE(themeObject);
}

TEST_F(RandomSoundTest, APausedLayerHoldsAPlayingSoundAndLeavesAStoppedOneStopped) {
  PauseLayer game;
  auto* pauseManager = engine.CreateObject("Pause")->AddComponent<PauseManager>();
  // The sounds below name no layer, so they follow the default one, which is set before they are
  // added.
  pauseManager->SetDefaultLayer(&game);
  eng::SoundSource* playing = MakeSource("Playing");
  playing->loop = true;
  eng::SoundSource* stopped = MakeSource("Stopped");
  playing->gameObject().AddComponent<PauseableSound>();
  stopped->gameObject().AddComponent<PauseableSound>();
  engine.Frame();
  playing->Play();
  pauseManager->Pause(&game);
  EXPECT_TRUE(playing->isPaused());
  pauseManager->Resume(&game);
  EXPECT_TRUE(playing->isPlaying());
  // Resuming starts only what the pause had interrupted; a sound that was not playing stays
  // silent.
  EXPECT_FALSE(stopped->isPlaying());
}

TEST_F(RandomSoundTest, ContactSoundsFollowTheirCooldownAndTheBodysSpeed) {
  auto* other = engine.CreateObject("Other")->AddComponent<eng::BoxCollider2D>();
  auto* rb = engine.CreateObject("Body")->AddComponent<eng::Rigidbody2D>();
  eng::SoundSource* thud = MakeSource("Thud");
  auto* cooldown = engine.CreateObject("Crate")->AddComponent<CollisionSoundWithCooldown>();
  cooldown->_sounds.emplace_back(thud);
  cooldown->_cooldownTime = 0.5f;
  cooldown->OnTriggerEnter(*other);  // within the first 0.5 s after the load: silent
  EXPECT_FALSE(thud->isPlaying());
  // Without a rigidbody there is no speed to measure, and the ratio is -1.
  EXPECT_EQ(cooldown->GetSpeedRatio(), -1.0f);
  engine.RunSeconds(0.6f);
  cooldown->speedRigidbody = rb;
  // The sign is dropped before comparing: 300 is larger than 100, and 300 / 1000 = 0.3.
  rb->SetVelocity({-300, 100});
  cooldown->OnTriggerEnter(*other);
  EXPECT_TRUE(thud->isPlaying());
  EXPECT_FLOAT_EQ(thud->volume, 0.3f);  // the larger of |vx| and |vy| over 1000
  // Stopped by hand, so that a playing source after the next contact could only mean a new play.
  // That contact comes 0.2 s after the last play, within the cooldown of 0.5 s.
  thud->Stop();
  engine.RunSeconds(0.2f);
  cooldown->OnTriggerEnter(*other);
  EXPECT_FALSE(thud->isPlaying());

  eng::SoundSource* rumble = MakeSource("Rumble");
  rumble->volume = 0.5f;
  rumble->loop = true;
  auto* looped = engine.CreateObject("Log")->AddComponent<CollisionSoundLoopedVolumeBasedOnAngularVel>();
  looped->_sound = rumble;
  looped->speedRigibody = rb;
  looped->_pitchMin = 1;
  looped->_pitchMax = 2;
  looped->OnCreate();  // takes the start volume once the fields are set
  // |-500| / 1000 = 0.5, so the pitch is 1 + 0.5 * (2 - 1) = 1.5 and the volume 0.5 * 0.5 = 0.25.
  rb->SetAngularVelocity(-500);
  // Two contacts begin but only one ends below: open contacts are not counted.
  looped->OnTriggerEnter(*other);
  looped->OnTriggerEnter(*other);
  engine.Frame();
  EXPECT_TRUE(rumble->isPlaying());
  EXPECT_FLOAT_EQ(rumble->pitch, 1.5f);
  EXPECT_FLOAT_EQ(rumble->volume, 0.25f);
  looped->OnTriggerExit(*other);  // the first contact that ends stops it
  EXPECT_FALSE(rumble->isPlaying());
}

}  // namespace
