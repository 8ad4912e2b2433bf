/*
 * Checks that the settings controls start from the stored preferences and that a click reaches
 * both the preference and the manager behind it. MakeSwitch builds a switch on an inactive object,
 * so a test can store a value and set fields first; activating the object then makes the switch
 * pick and show its state. Clicks move it on, and Lit tells which state is shown. Further tests
 * follow what is sent to analytics and how an overlay button opens, refuses and reuses its
 * overlay.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/QualitySettings.h"
#include "game/framework/GameBlockingLogic.h"
#include "game/framework/managers/QualityManager.h"
#include "game/sound/SoundManager.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/online/AnalyticsManager.h"
#include "game/publisher/PublisherTestSupport.h"
#include "game/fighters/controls/ControlType.h"
#include "game/fighters/controls/ControlsCollection.h"
#include "game/fighters/player/GameSettings.h"
#include "game/ui/buttons/ButtonControls.h"
#include "game/ui/buttons/settings/ButtonMusic.h"
#include "game/ui/buttons/settings/ButtonMute.h"
#include "game/ui/buttons/ButtonOpenOverlay.h"
#include "game/ui/buttons/settings/ButtonQuality.h"
#include "game/ui/buttons/settings/ButtonSettingsVibration.h"
#include "game/ui/overlays/OverlayManager.h"

namespace {

// Stands in for a state's visuals: `lit` holds the last order from the switch, and starts false so
// that a state never shown counts as dark.
class LitState : public ButtonSwitchState {
  ENG_TYPE(LitState, ButtonSwitchState)
 public:
  bool lit = false;
  void MakeContentActive() override { lit = true; }
  void MakeContentInactive() override { lit = false; }
};

struct SettingsButtonsTest : publishertest::PublisherTest {
  // A switch of `states` states under a new object, left inactive until Show.
  template <class B>
  B* MakeSwitch(int states, bool keepIndex = true, const std::string& saveId = "") {
    eng::GameObject* go = engine.CreateObject("Switch");
    // Activation is what makes the switch choose its state, so the states and save settings below
    // must be in place before it.
    go->SetActive(false);
    auto* b = go->AddComponent<B>();
    for (int i = 0; i < states; ++i) {
      eng::GameObject* child = engine.CreateObject("State" + std::to_string(i));
      child->transform().SetParent(&go->transform());
      child->transform().SetLocalPosition(eng::Vec2{static_cast<float>(i), 0});
      b->_states.emplace_back(child->AddComponent<LitState>());
    }
    b->_saveActiveIndex = keepIndex;
    b->_saveId = saveId;
    return b;
  }
  // Gives -1 when nothing is lit and the highest index when several are. The cast relies on the
  // states being LitState, as MakeSwitch makes them.
  static int Lit(ButtonSwitch* b) {
    int lit = -1;
    for (size_t i = 0; i < b->_states.size(); ++i)
      if (static_cast<LitState*>(b->_states[i].Get())->lit) lit = static_cast<int>(i);
    return lit;
  }
};

// Lets a test choose the start state and keeps the reported states in order, including the one
// reported on enabling.
class PlainSwitch : public ButtonSwitch {
  ENG_TYPE(PlainSwitch, ButtonSwitch)
 public:
  int startState = -1;
  std::vector<int> changes;
  int GetStartState() override { return startState; }
  void OnStateChanged(int s) override { changes.push_back(s); }
};

TEST_F(SettingsButtonsTest, ASwitchCyclesItsStatesStoresTheIndexAndResetsWhenNotKept) {
  // The save id ends up in the preference key: "tabs" is stored under "menu_states_tabs". Passing
  // false means the index is not kept when the switch is enabled again.
  auto* sw = MakeSwitch<PlainSwitch>(3, false, "tabs");
  sw->gameObject().SetActive(true);
  EXPECT_EQ(Lit(sw), 0);
  sw->Click();
  EXPECT_EQ(eng::Prefs::GetInt("menu_states_tabs"), 1);
  EXPECT_EQ(Lit(sw), 1);
  sw->Click();
  sw->Click();
  EXPECT_EQ(Lit(sw), 0);
  // Enabling reports the first 0; the three clicks add 1, 2 and the wrap back to 0.
  EXPECT_EQ(sw->changes, (std::vector<int>{0, 1, 2, 0}));
  eng::Prefs::SetInt("menu_states_tabs", 5);  // past the last state
  // State() must not hand out a stored index that has no state: 5 with three states reads as 0.
  EXPECT_EQ(sw->State(), 0);
  sw->startState = 2;  // not kept: enabling shows 0 whatever the start state
  // Switching the object off and on runs the enabling step again, now with a start state of 2 to
  // ignore.
  sw->gameObject().SetActive(false);
  sw->gameObject().SetActive(true);
  EXPECT_EQ(Lit(sw), 0);
}

TEST_F(SettingsButtonsTest, TheMuteSwitchStartsOnTheStoredChoice) {
  // Gives the sound manager a mixer to act on without a sound device; the listener volume is read
  // from it below.
  eng::AudioSystem audio(engine, eng::AudioOutputMode::Headless);
  eng::Prefs::SetInt("muted", 1);  // muted in an earlier run
  auto* mute = MakeSwitch<ButtonMute>(2);
  mute->gameObject().SetActive(true);
  // The index runs against the stored value: state 0 is muted with 1 stored, and the click to
  // state 1 stores 0.
  EXPECT_EQ(mute->State(), 0);
  EXPECT_EQ(Lit(mute), 0);
  EXPECT_TRUE(SoundManager::script()->GetIsMuted());
  mute->Click();
  EXPECT_FALSE(SoundManager::script()->GetIsMuted());
  EXPECT_EQ(eng::Prefs::GetInt("muted"), 0);
  // Full listener volume shows that unmuting reached the mixer and not just the preference.
  EXPECT_EQ(audio.LockMixer()->listenerVolume(), 1.0f);
}

TEST_F(SettingsButtonsTest, TheMusicToggleStartsOnTheStoredChoiceAndEachClickSilencesOrSoundsTheMusicBus) {
  eng::AudioSystem audio(engine, eng::AudioOutputMode::Headless);
  // The bus is added before the button starts, so that the stored "off" has a bus to mute.
  audio.LockMixer()->AddBus(SoundManager::MUSIC_BUS);
  eng::Prefs::SetInt("music_off", 1);  // turned off in an earlier run
  eng::GameObject* go = engine.CreateObject("Music");
  auto* music = go->AddComponent<ButtonMusic>();
  music->text.Reset(go->AddComponent<eng::Text>());
  music->onString = "Settings/On";
  music->offString = "Settings/Off";
  // Background and caption are one component here, so a single colour check covers the tint.
  music->_background.Reset(music->text.Get());
  music->_knob.Reset(engine.CreateObject("Knob"));
  music->_knobOnX = 10;
  music->_knobOffX = -10;
  // The button's object is active from creation, so its fields are filled before this first frame,
  // in which it takes up the stored choice.
  engine.Frame();
  // The looks expected in turn. The loop checks one and then clicks to reach the next, so the
  // first row is the stored "off" before any click.
  const struct {
    bool on;
    const char* caption;
    float knobX;
  } looks[] = {{false, "Settings/Off", -10}, {true, "Settings/On", 10}, {false, "Settings/Off", -10}};
  for (const auto& look : looks) {
    SCOPED_TRACE(look.caption);
    EXPECT_EQ(music->IsOn(), look.on);
    EXPECT_EQ(SoundManager::script()->GetIsMusicOn(), look.on);
    EXPECT_EQ(audio.LockMixer()->IsBusMuted(SoundManager::MUSIC_BUS), !look.on);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(eng::Prefs::GetInt("music_off", -1), look.on ? 0 : 1);
    EXPECT_EQ(music->text->text(), look.caption);
    EXPECT_EQ(music->text->color(), look.on ? music->_onColor : music->_offColor);
    EXPECT_EQ(music->_knob->transform().localPosition().x, look.knobX);
    music->Click();
  }
  EXPECT_FALSE(SoundManager::script()->GetIsMuted()) << "the sound mute is a choice of its own";
}

TEST_F(SettingsButtonsTest, TheVibrationSwitchReportsOnlyThePlayersChanges) {
  StartPublisher();
  auto* vibration = MakeSwitch<ButtonSettingsVibration>(2);
  // Showing the stored state also sets the switch, but it is not a player's choice, so opening the
  // screen twice must send no event.
  vibration->gameObject().SetActive(true);  // the settings screen opens
  vibration->gameObject().SetActive(false);
  vibration->gameObject().SetActive(true);  // and again
  EXPECT_EQ(Collect().analytics, publishertest::Lines{});
  // State 1 is vibration on, the case with nothing stored; the first click therefore mutes.
  EXPECT_EQ(Lit(vibration), 1);
  vibration->Click();
  EXPECT_TRUE(VibrationManager::script()->GetIsMuted());
  EXPECT_EQ(AnalyticsManager::script()->LastEventValue(), 0.0f);
  vibration->Click();
  EXPECT_FALSE(VibrationManager::script()->GetIsMuted());
  EXPECT_EQ(AnalyticsManager::script()->LastEventValue(), 1.0f);
  // Both clicks send the same name, so the direction of the change is carried by the event value
  // alone: 0 for off, 1 for on.
  EXPECT_EQ(Collect().analytics,
            (publishertest::Lines{"button:settings:vibration", "button:settings:vibration"}));
  EXPECT_TRUE(log.ContainsPart("button:settings:vibration  0"));
  EXPECT_EQ(vibration->GetTrackingId(), std::vector<std::string>{"button:settings:vibration"});
}

// There is one state per quality level. Starting from the stored 1, the clicks give 2 and then 0,
// so the switch wraps after the last level.
TEST_F(SettingsButtonsTest, TheQualitySwitchStartsOnTheLevelAndAppliesEachClick) {
  auto* quality = MakeSwitch<ButtonQuality>(eng::QualitySettings::levelCount());
  // Stored after the switch is built but before it is activated, which is early enough because the
  // level is read on activation.
  eng::Prefs::SetInt("quality_settings_level", 1);
  quality->gameObject().SetActive(true);
  EXPECT_EQ(Lit(quality), 1);
  EXPECT_EQ(eng::QualitySettings::qualityLevel(), 1);
  quality->Click();
  EXPECT_EQ(eng::QualitySettings::qualityLevel(), 2);
  EXPECT_EQ(eng::Prefs::GetInt("quality_settings_level"), 2);
  quality->Click();
  EXPECT_EQ(QualityManager::script()->Level(), 0);
}

TEST_F(SettingsButtonsTest, AnalyticsNamesAreMadeSafeAndNothingIsSentWhileSubmittingIsOff) {
  StartPublisher();
  // Letters are lowered, digits, colons and underscores stay, and the space and hyphen are
  // dropped. In the second name both bytes of the accented letter go, along with the exclamation
  // mark.
  EXPECT_EQ(AnalyticsManager::MakeEventNameSafe("OverlayOpen: Shop-1"), "overlayopen:shop1");
  EXPECT_EQ(AnalyticsManager::MakeEventNameSafe("tutorial:Intro_2:skipped\xc3\xa9!"),
            "tutorial:intro_2:skipped");
  AnalyticsManager* analytics = AnalyticsManager::script();
  analytics->TrackEvent("Tutorial:Intro:Skipped");
  // With submitting off the next event is dropped rather than queued: the collected lines hold
  // just the first one, in its cleaned form.
  analytics->_submitData = false;
  analytics->TrackEvent("ignored");
  EXPECT_EQ(Collect().analytics, publishertest::Lines{"tutorial:intro:skipped"});
}

TEST_F(SettingsButtonsTest, AnOverlayButtonOpensOnceAndRefusesWhileTheGameIsBlocked) {
  StartPublisher();
  // The template lives outside the scene and is owned here, so it outlasts the buttons' clicks and
  // does not count as a visible overlay.
  std::unique_ptr<eng::GameObject> templ = engine.CreateDetached("OverlayShop");
  Overlay* target = templ->AddComponent<Overlay>();
  OverlayManager* manager = OverlayManager::script();
  for (bool cached : {false, true}) {
    SCOPED_TRACE(cached ? "cached" : "fresh");
    auto* button = engine.CreateObject("Shop")->AddComponent<ButtonOpenOverlay>();
    button->_usedCache = cached;
    button->Click();  // no target: nothing
    EXPECT_EQ(manager->GetNumberOfVisibleOverlays(), 0);
    button->_target = target;
    button->Click();
    ASSERT_EQ(manager->GetNumberOfVisibleOverlays(), 1);
    // A Ref, so that after closing it can tell a destroyed overlay from one kept in the cache.
    eng::Ref<Overlay> first = manager->VisibleOverlays()[0];
    EXPECT_EQ(first->isCached, cached);
    log.Clear();
    // A second click while the overlay is open must leave that same overlay as the only visible
    // one and log the refusal.
    button->Click();
    EXPECT_EQ(manager->VisibleOverlays(), std::vector<Overlay*>{first.Get()});
    EXPECT_TRUE(log.ContainsPart("Overlay already open"));
    first->Close();
    // Gives the closed overlay a frame to be destroyed; a cached one survives it.
    engine.Frame();
    EXPECT_EQ(static_cast<bool>(first), cached);
    button->Click();
    ASSERT_EQ(manager->GetNumberOfVisibleOverlays(), 1);
    EXPECT_EQ(manager->VisibleOverlays()[0] == first, cached);  // the cache hands the same copy back
    // The next round starts by expecting no visible overlay, so this one has to be closed.
    manager->VisibleOverlays()[0]->Close();
  }
  // The two rounds make eight clicks between them, yet six lines are expected.
  EXPECT_EQ(Collect().sdk, publishertest::Lines(6, "User_Processes|click|skin|"));
  auto* blocking = engine.CreateObject("Blocking")->AddComponent<GameBlockingLogic>();
  blocking->Block();
  auto* button = engine.CreateObject("Shop")->AddComponent<ButtonOpenOverlay>();
  // With a target set, the refusal can come only from the block and not from a button that has
  // nothing to open.
  button->_target = target;
  EXPECT_FALSE(button->CanClick());
}

}  // namespace

namespace {

// The choice is stored by id, not by index: the key joins "controls_" with the collection's id,
// and the value is the id of the scheme.
TEST_F(SettingsButtonsTest, TheControlsSwitchStartsOnTheStoredSchemeAndStoresEachClick) {
  ControlType swipe, single;
  swipe.id = "swipe";
  single.id = "single";
  ControlsCollection schemes;
  schemes.id = "main";
  // The order here gives the switch its indices, swipe 0 and single 1, so the stored "single" must
  // light state 1 and a click wraps to swipe.
  schemes._types = {&swipe, &single};
  GameSettings settings;
  settings.mainControls = &schemes;
  eng::Prefs::SetString("controls_main", "single");  // chosen in an earlier run
  auto* button = MakeSwitch<ButtonControls>(2);
  button->_settings = &settings;
  button->gameObject().SetActive(true);
  EXPECT_EQ(button->State(), 1);
  EXPECT_EQ(Lit(button), 1);
  button->Click();
  EXPECT_EQ(button->State(), 0);
  EXPECT_EQ(eng::Prefs::GetString("controls_main"), "swipe");
  // The collection has to agree with the button, since both work from the same stored choice.
  EXPECT_EQ(schemes.GetActiveControlType(), &swipe);
}

}  // namespace
