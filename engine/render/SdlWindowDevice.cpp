/*
 * Opens a window with a renderer and shows the finished frames on it; the drawing itself is
 * inherited. Create acquires video, window and renderer in that order, since each needs the one
 * before. Each is recorded in the shared owner as soon as it exists, so an early return leaves
 * nothing held only by a local variable.
 */
#include "engine/render/SdlWindowDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {

std::unique_ptr<SdlWindowDevice> SdlWindowDevice::Create(int width, int height, const std::string& title,
                                                         bool vsync) {
  if (width <= 0 || height <= 0) {
    Debug::LogError("Window device needs a positive size, got " + std::to_string(width) + "x" +
                    std::to_string(height));
    return nullptr;
  }
  auto owner = std::make_shared<RendererOwner>();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Debug::LogError(std::string("SDL video failed to start: ") + SDL_GetError());
    return nullptr;
  }
  owner->videoInitialised = true;
  owner->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_SHOWN);
  if (!owner->window) {
    Debug::LogError(std::string("Window failed to open: ") + SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  owner->renderer = SDL_CreateRenderer(owner->window, -1, flags);
  // The software fallback does not ask for vsync, even when the caller did.
  if (!owner->renderer) owner->renderer = SDL_CreateRenderer(owner->window, -1, SDL_RENDERER_SOFTWARE);
  if (!owner->renderer) {
    Debug::LogError(std::string("No renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  // Asks the renderer that was actually obtained. The zeroed struct makes a failed query count as
  // not accelerated.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(owner->renderer, &info);
  bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  // The constructor is private, which rules out std::make_unique.
  return std::unique_ptr<SdlWindowDevice>(new SdlWindowDevice(std::move(owner), width, height, accelerated));
}

SdlWindowDevice::SdlWindowDevice(std::shared_ptr<RendererOwner> owner, int width, int height,
                                 bool accelerated)
    : SdlRendererDevice(std::move(owner), width, height), _accelerated(accelerated) {}

void SdlWindowDevice::Present() {
  // With vsync on, this call can wait for the display's refresh.
  SDL_RenderPresent(_owner->renderer);
}

void SdlWindowDevice::SetVSync(bool enabled) {
  // A refusal by the renderer is only a warning, and drawing goes on.
  if (SDL_RenderSetVSync(_owner->renderer, enabled ? 1 : 0) != 0) {
    Debug::LogWarning(std::string("VSync could not be changed: ") + SDL_GetError());
  }
}

}  // namespace eng
