/*
 * Checks which addresses the web client accepts, and that a refused one gives a finished request
 * with an error instead of a null result or an exception.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"

namespace {

TEST(WebRequestTest, OnlyHttpAddressesAreRequestedOthersEndAtOnceWithAnError) {
  struct Case {
    const char* url;
    bool requestable;
  };
  const Case cases[] = {
      {"https://example.org/a.png", true}, {"http://example.org/", true}, {"file:///etc/passwd", false},
      {"ftp://example.org/x", false},      {"https://a b", false},        {"", false},
      {"javascript:alert(1)", false},      {"https://x\n.org", false},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::WebClient::IsRequestable(c.url), c.requestable) << c.url;

  eng::LogCapture log;
  eng::CurlWebClient client;
  auto request = client.Get("file:///etc/passwd");
  // Nothing is waited for or pumped between Get and this check, so the refusal has to be complete
  // when Get returns.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "unsupported address");
  EXPECT_TRUE(request->data().empty());
  EXPECT_FALSE(log.ContainsPart("passwd"));  // the refused address is not echoed into the log
}

}  // namespace
