#include "engine/render/SoftwareDevice.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace eng {

std::unique_ptr<SoftwareDevice> SoftwareDevice::Create(int width, int height) {
  if (width <= 0 || height <= 0) {
    Debug::LogError("Software device needs a positive size, got " + std::to_string(width) + "x" +
                    std::to_string(height));
    return nullptr;
  }
  auto owner = std::make_shared<RendererOwner>();
  owner->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!owner->surface) {
    Debug::LogError(std::string("Software device surface failed: ") + SDL_GetError());
    return nullptr;
  }
  owner->renderer = SDL_CreateSoftwareRenderer(owner->surface);
  if (!owner->renderer) {
    Debug::LogError(std::string("Software renderer failed: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SoftwareDevice>(new SoftwareDevice(std::move(owner), width, height));
}

SoftwareDevice::SoftwareDevice(std::shared_ptr<RendererOwner> owner, int width, int height)
    : SdlRendererDevice(std::move(owner), width, height) {}

// The surface has no window to show it on: finishing the queued drawing is all a present means here.
void SoftwareDevice::Present() { SDL_RenderFlush(_owner->renderer); }

}  // namespace eng
