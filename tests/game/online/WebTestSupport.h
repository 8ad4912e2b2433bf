/*
 * Stands in for the network with requests that stay open until a test calls Finish. The client and
 * the code under test share each request object, so whatever the test sets is seen at the next
 * read.
 */
#pragma once
// Shared by the web tests: a web client whose requests the test answers, and a tiny picture.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/WebRequest.h"

namespace webtest {

// A request whose progress, answer and error the test sets.
struct FakeRequest : eng::WebRequest {
  std::string address;
  bool done = false;
  float progress = 0;
  std::string failure;
  std::vector<unsigned char> body;
  const std::string& url() const override { return address; }
  bool isDone() const override { return done; }
  float downloadProgress() const override { return progress; }
  float uploadProgress() const override { return progress; }
  std::string error() const override { return failure; }
  // Derived from the error text alone: 500 for any error, otherwise 200, even while the request is
  // still open.
  long responseCode() const override { return failure.empty() ? 200 : 500; }
  std::vector<unsigned char> data() const override { return body; }
  // Leaves the body alone, so a test sets that before the loader next looks.
  void Finish(std::string error = "") {
    failure = std::move(error);
    progress = 1;
    done = true;
  }
};

struct FakeClient : eng::WebClient {
  std::vector<std::shared_ptr<FakeRequest>> requests;
  // Filled by Post alone, so its indexes match those of requests just as long as no Get is mixed
  // in.
  std::vector<eng::WebForm> forms;
  std::shared_ptr<eng::WebRequest> Get(const std::string& url) override { return Add(url); }
  std::shared_ptr<eng::WebRequest> Post(const std::string& url, const eng::WebForm& form) override {
    forms.push_back(form);
    return Add(url);
  }
  std::shared_ptr<FakeRequest> Add(const std::string& url) {
    auto request = std::make_shared<FakeRequest>();
    request->address = url;
    requests.push_back(request);
    return request;
  }
};

// A 2 x 1 BMP picture: red, then blue.
inline std::vector<unsigned char> Bmp2x1() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  pixels[0] = 0xffff0000;  // red
  pixels[1] = 0xff0000ff;  // blue
  std::vector<unsigned char> bytes(1024);
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 keeps the stream open, because its position is still needed to cut the buffer down to
  // the bytes written.
  SDL_SaveBMP_RW(surface, out, 0);
  bytes.resize(static_cast<size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return bytes;
}

}  // namespace webtest
