// A highscore row's profile picture: downloaded from the entry's address (a local one here, answered
// by the test), then drawn in the row's avatar image; a download that fails leaves the avatar
// hidden. The drawn row is saved under the build folder's screenshots/highscore/.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawer.h"
#include "engine/ui/UiSystem.h"
#include "game/online/LeaderboardEntry.h"
#include "game/online/LeaderboardProfile.h"
#include "game/ui/highscore/HighscoreListItem.h"
#include "tests/game/online/WebTestSupport.h"

namespace {

constexpr const char* AVATAR_URL = "http://127.0.0.1:8125/avatars/heron.bmp";

struct HighscoreAvatarTest : ::testing::Test {
  // The order of these members matters. Input and UI refer to the engine and the drawer refers to
  // the device, so each is built after what it uses and destroyed before it.
  eng::Engine engine;
  eng::InputSystem input{engine};
  eng::UiSystem ui{engine};
  webtest::FakeClient client;
  // One tenth of the 1920 x 1080 canvas in both directions, so 10 canvas units make one pixel.
  std::unique_ptr<eng::RenderDevice> device = eng::RenderDevice::Create(eng::RenderBackend::Software, 192, 108);
  std::unique_ptr<eng::UiDrawer> drawer = std::make_unique<eng::UiDrawer>(*device);

  HighscoreAvatarTest() {
    // The client is static state. From here on web requests land in the fake one and wait there
    // until the test answers them.
    eng::WebRequests::SetClient(&client);
    ui.SetRenderer(drawer.get());
    input.SetScreen(192, 108, 96);
  }
  ~HighscoreAvatarTest() override {
    // Both pointers are taken back here because the drawer and the client are destroyed right
    // after this body, while the engine lives a little longer.
    ui.SetRenderer(nullptr);
    eng::WebRequests::SetClient(nullptr);
  }
  // A row filling a 1920 x 1080 canvas's middle, its avatar on the left (hidden until it arrives).
  HighscoreListItem* MakeRow() {
    eng::GameObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* row = engine.CreateObject("Row");
    row->transform().SetParent(&canvas->transform(), false);
    row->AddComponent<eng::RectTransform>()->SetSizeDelta({1600, 400});
    auto* item = row->AddComponent<HighscoreListItem>();
    eng::GameObject* avatar = engine.CreateObject("Avatar");
    avatar->transform().SetParent(&row->transform(), false);
    auto* rect = avatar->AddComponent<eng::RectTransform>();
    rect->SetSizeDelta({400, 400});
    // With a width of 400, a centre at -500 makes the avatar span -700..-300, still inside the
    // row, which reaches to -800.
    rect->SetAnchoredPosition({-500, 0});
    item->avatar = avatar->AddComponent<eng::RawImage>();
    avatar->SetActive(false);
    engine.Frame();
    return item;
  }
  static Tarnwick::HighscoreV2::LeaderboardEntry Entry(const std::string& url) {
    auto profile = std::make_shared<Tarnwick::HighscoreV2::LeaderboardProfile>("heron");
    profile->SetUsername("Grey Heron");
    // With an empty address the image path is not set at all, which is the case the last check of
    // the test needs.
    if (!url.empty()) profile->SetImagePath(url);
    Tarnwick::HighscoreV2::LeaderboardEntry entry(profile, nullptr);
    entry.position = 3;
    entry.score = 77;
    return entry;
  }
};

TEST_F(HighscoreAvatarTest, TheProfilePictureIsDownloadedAndDrawnInTheRow) {
  // The three cases are a proper picture, an answer that arrives without an error but is not a
  // picture, and a failed download. The picture comes first, so the canvases of the failed rows do
  // not exist yet when it is drawn.
  struct Case {
    std::vector<unsigned char> body;
    std::string error;
    bool shown;
  };
  const Case cases[] = {{webtest::Bmp2x1(), "", true},
                        {{'<', 'h', 't', 'm', 'l', '>'}, "", false},
                        {{}, "Connection refused", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown ? "a picture" : c.error.empty() ? "not a picture" : c.error);
    // Rows of earlier cases stay in the engine, so the list is emptied to make the first request
    // the one of this row.
    client.requests.clear();
    HighscoreListItem* row = MakeRow();
    row->SetEntry(Entry(AVATAR_URL), 2);
    // The request must be there right after SetEntry, without a frame in between. The assertion
    // also guards the indexing below.
    ASSERT_EQ(client.requests.size(), 1u);
    EXPECT_EQ(client.requests[0]->address, AVATAR_URL);
    // The body has to be in place before Finish, which delivers the answer.
    client.requests[0]->body = c.body;
    client.requests[0]->Finish(c.error);
    // Gives the row a few frames to take in the answer before its state is read.
    engine.RunFrames(3);
    eng::RawImage* avatar = row->avatar.Get();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(row->AvatarLoaded(), c.shown);
    EXPECT_EQ(avatar->gameObject().activeSelf(), c.shown);
    if (!c.shown) {
      EXPECT_EQ(avatar->pixels, nullptr);
      continue;
    }
    ASSERT_NE(avatar->pixels, nullptr);
    EXPECT_EQ(avatar->pixels->width, 2);
    // The device must begin its picture before the frame, because the UI draws into it during the
    // frame. The pixels are read afterwards.
    device->Begin(eng::Color::Black());
    engine.Frame();
    // The avatar covers canvas x -700..-300 (pixels 26..66), y -200..200 (pixels 34..74).
    const eng::Color left = device->ReadPixel(32, 54);
    // The picture's two pixels meet at the avatar's centre, pixel 96 - 50 = 46. The samples at 32
    // and 60 lie beyond the middles of the two halves, 36 and 56, so blending between the colours
    // would not reach them.
    const eng::Color right = device->ReadPixel(60, 54);
    EXPECT_TRUE(left.r > 0.9f && left.b < 0.1f) << "the picture's red half";
    EXPECT_TRUE(right.b > 0.9f && right.r < 0.1f) << "the picture's blue half";
    const std::filesystem::path out = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "highscore";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(device->SavePng((out / "row_avatar.png").string()));
  }
  // An entry without an address asks for nothing.
  client.requests.clear();
  // No request may be made here, not even one for an empty address.
  MakeRow()->SetEntry(Entry(""), 0);
  EXPECT_TRUE(client.requests.empty());
}

}  // namespace
