/*
 * Stands in for a drawing device by checking and counting geometry and by handing out textures
 * that carry only a size.
 */
#include "engine/render/NullDevice.h"

#include <SDL.h>

#include <cassert>

#include "engine/core/Log.h"

namespace eng {

NullDevice::NullDevice(int width, int height) : _width(width), _height(height) {}

void NullDevice::DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices, const Texture*,
                              BlendMode) {
  // A rejected batch adds nothing to the count; a valid one with 6 indices adds 2.
  if (!CheckIndices(vertices, indices)) return;
  _triangles += static_cast<long>(indices.size() / 3);
}

bool NullDevice::SavePng(const std::string& path) {
  Debug::LogError("The null device draws nothing and cannot save " + path + "; use the software device");
  return false;
}

// Reads only the surface's width and height; the surface is neither kept nor freed here.
std::shared_ptr<Texture> NullDevice::CreateTexture(SDL_Surface* pixels) {
  if (!pixels) return nullptr;
  return std::make_shared<Texture>(nullptr, nullptr, pixels->w, pixels->h);
}

std::shared_ptr<Texture> NullDevice::CreateBlankTexture(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  return std::make_shared<Texture>(nullptr, nullptr, width, height);
}

}  // namespace eng
