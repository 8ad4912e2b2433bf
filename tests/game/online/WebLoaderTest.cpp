/*
 * Runs the web loader and the texture loader against a client whose requests are answered by hand.
 * A test starts a transfer, changes the recorded request and runs the engine so that the loader
 * notices. The loader tests turn each callback into a string in one list, so a single comparison
 * checks what was reported, how often and in which order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"
#include "game/online/web/TextureLoader.h"
#include "game/online/web/WebLoader.h"
#include "tests/game/online/WebTestSupport.h"

namespace {

using webtest::FakeClient;
using webtest::FakeRequest;
using webtest::Bmp2x1;

struct WebLoaderTest : ::testing::Test {
  eng::Engine engine;
  eng::LogCapture log;
  FakeClient client;
  std::vector<std::string> events;
  WebLoaderTest() { eng::WebRequests::SetClient(&client); }
  // The client is a member of this fixture, so its pointer is withdrawn before it is destroyed.
  ~WebLoaderTest() override { eng::WebRequests::SetClient(nullptr); }

  WebLoader* Start(bool upload) {
    // A request without an error gives "complete:" with nothing behind the colon.
    auto complete = [this](eng::WebRequest& r) { events.push_back("complete:" + r.error()); };
    auto progress = [this](float p) {
      // Whole percents: 0.5 becomes "progress:50".
      events.push_back("progress:" + std::to_string(static_cast<int>(p * 100)));
    };
    auto error = [this](const std::string& e) { events.push_back("error:" + e); };
    return upload ? WebLoader::Upload("https://example.org/up", {{"name", "a b"}}, complete, progress, error)
                  : WebLoader::Download("https://example.org/file", complete, progress, error);
  }
};

TEST_F(WebLoaderTest, ADownloadReportsProgressThenCompletesAndRemovesItsObject) {
  eng::Ref<WebLoader> loader(Start(false));
  // The first progress is reported within the starting call, before any frame has run.
  EXPECT_EQ(events, std::vector<std::string>{"progress:0"});
  client.requests[0]->progress = 0.5f;
  engine.RunSeconds(0.12f);
  client.requests[0]->Finish();
  engine.RunSeconds(0.12f);
  // Finish sets the progress to 1, yet no "progress:100" is expected: the completion takes its
  // place.
  EXPECT_EQ(events, (std::vector<std::string>{"progress:0", "progress:50", "complete:"}));
  EXPECT_FALSE(loader);
}

TEST_F(WebLoaderTest, AFailedUploadPostsItsFormAndReportsTheErrorAndCompletion) {
  eng::Ref<WebLoader> loader(Start(true));
  EXPECT_TRUE(loader->IsUploading());
  // Stops the test if no form was posted, since the next line reads the first one.
  ASSERT_EQ(client.forms.size(), 1u);
  EXPECT_EQ(client.forms[0], (eng::WebForm{{"name", "a b"}}));
  client.requests[0]->Finish("HTTP 500");
  engine.RunSeconds(0.3f);
  // The completion comes first (its routine waits on the request), the error at the next poll.
  EXPECT_EQ(events, (std::vector<std::string>{"progress:0", "complete:HTTP 500"}));
  EXPECT_FALSE(loader);
}

TEST_F(WebLoaderTest, ADestroyedLoaderReportsNothingMore) {
  eng::Ref<WebLoader> loader(Start(false));
  eng::DestroyImmediate(&loader->gameObject());
  // The client still holds the request after the loader is gone, so it can be finished; the answer
  // must not reach the callbacks.
  client.requests[0]->Finish();
  engine.RunSeconds(0.3f);
  EXPECT_EQ(events, std::vector<std::string>{"progress:0"});
}


// The loader reports exactly once in all three cases. A page of HTML that arrives without an error
// counts as a failure just like a lost connection, and both give a null texture.
TEST_F(WebLoaderTest, TheTextureLoaderDecodesTheImageOrGivesAnEmptyTexture) {
  struct Case {
    std::vector<unsigned char> body;
    std::string error;
    bool texture;
  };
  const Case cases[] = {
      {Bmp2x1(), "", true},
      {{'<', 'h', 't', 'm', 'l', '>'}, "", false},
      {{}, "Couldn't resolve host name", false},
  };
  for (const auto& c : cases) {
    // Leaves the request of this pass at index 0.
    client.requests.clear();
    TextureLoader* loader = TextureLoader::Create();
    eng::Ref<TextureLoader> alive(loader);
    std::shared_ptr<PixelTexture> got;
    int loaded = 0;
    // The handler writes to locals of this pass, which works because the loader is gone before the
    // pass ends, as checked below.
    loader->onLoaded.Add([&](TextureLoader* l) {
      ++loaded;
      // Shares ownership of the texture, so its pixels can be read after the loader has removed
      // itself.
      got = l->GetTexture();
    });
    loader->LoadTexture("https://example.org/avatar.bmp");
    ASSERT_EQ(client.requests.size(), 1u);
    client.requests[0]->body = c.body;
    client.requests[0]->Finish(c.error);
    engine.RunFrames(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(static_cast<bool>(got), c.texture) << c.error;
    EXPECT_FALSE(alive);
    if (got) {
      EXPECT_EQ(got->Width(), 2);
      EXPECT_EQ(got->GetPixel(0, 0), eng::Color(1, 0, 0, 1));
      EXPECT_EQ(got->GetPixel(1, 0), eng::Color(0, 0, 1, 1));
    }
  }
}

}  // namespace
