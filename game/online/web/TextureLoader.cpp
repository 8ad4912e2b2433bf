/*
 * Fetches an image by URL and turns its bytes into a readable PixelTexture. Create only makes the
 * object, so a caller adds its onLoaded handler before calling LoadTexture, which starts the
 * routine. Load waits for the request, decodes, raises the event and destroys the object. Decode
 * needs no loader and can be used alone on bytes already in memory.
 */
#include "game/online/web/TextureLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"

TextureLoader* TextureLoader::Create() {
  eng::GameObject* go = eng::Engine::Current().CreateObject("TextureLoader");
  eng::DontDestroyOnLoad(go);
  return go->AddComponent<TextureLoader>();
}

void TextureLoader::LoadTexture(const std::string& url) {
  _url = url;
  StartRoutine(Load());
}

eng::Routine TextureLoader::Load() {
  const std::shared_ptr<eng::WebRequest> request = eng::WebRequests::client().Get(_url);
  // Polled each frame: no capturing temporaries inside a co_await expression.
  while (!request->isDone()) co_await eng::NextFrame();
  const std::string error = request->error();
  if (error.empty())
    _texture = Decode(_url, request->data());
  else
    eng::Debug::LogWarning("TextureLoader: the download failed: " + error);
  // Raised on failure as well, with a null texture, so the handler must check GetTexture. It
  // should keep the shared pointer, because the loader is destroyed right after.
  if (onLoaded.count() > 0) onLoaded(this);
  eng::Destroy(&gameObject());
}

std::shared_ptr<PixelTexture> TextureLoader::Decode(const std::string& name,
                                                    const std::vector<unsigned char>& bytes) {
  // SDL takes the length as an int, so a larger buffer is refused before the cast.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands the stream to SDL_image, which closes it on success and on failure.
  SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (!loaded) {
    eng::Debug::LogWarning("TextureLoader: the answer is not an image");
    return nullptr;
  }
  // Whatever the file's format, this gives one 32-bit layout with alpha in the top byte, which the
  // shifts below rely on.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return nullptr;
  auto texture = std::make_shared<PixelTexture>(name, argb->w, argb->h);
  SDL_LockSurface(argb);
  const auto* base = static_cast<const unsigned char*>(argb->pixels);
  for (int y = 0; y < argb->h; ++y) {
    // The pitch is in bytes and may include padding after the row, so rows are stepped by it and
    // not by width x 4.
    const auto* row =
        reinterpret_cast<const Uint32*>(base + static_cast<size_t>(y) * static_cast<size_t>(argb->pitch));
    for (int x = 0; x < argb->w; ++x) {
      // For example, 0xFF0000FF is opaque blue: alpha 1, red 0, green 0, blue 1.
      const Uint32 p = row[x];
      // Image rows run from the top; the texture's from the bottom.
      texture->SetPixel(
          x, argb->h - 1 - y,
          eng::Color(static_cast<float>((p >> 16) & 0xff) / 255.0f,
                     static_cast<float>((p >> 8) & 0xff) / 255.0f, static_cast<float>(p & 0xff) / 255.0f,
                     static_cast<float>((p >> 24) & 0xff) / 255.0f));
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return texture;
}
