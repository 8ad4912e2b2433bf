#include "engine/render/RenderDevice.h"

#include "engine/core/Log.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/NullDevice.h"
#include "engine/render/SdlWindowDevice.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/render/TextureCache.h"

namespace eng {

RenderDevice::RenderDevice() = default;
RenderDevice::~RenderDevice() = default;

std::unique_ptr<RenderDevice> RenderDevice::Create(RenderBackend backend, int width, int height,
                                                   const std::string& title) {
  switch (backend) {
    case RenderBackend::None: return std::make_unique<NullDevice>(width, height);
    case RenderBackend::Window:
      if (auto window = SdlWindowDevice::Create(width, height, title)) return window;
      Debug::LogWarning("No window could be opened; drawing off-screen with the software device");
      [[fallthrough]];
    case RenderBackend::Software: return SoftwareDevice::Create(width, height);
  }
  return nullptr;
}

bool RenderDevice::IndicesValid(std::span<const Vertex> vertices, std::span<const int> indices) {
  if (indices.size() % 3 != 0) return false;
  for (int i : indices) {
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
  }
  return true;
}

TextureCache& RenderDevice::Textures() {
  if (!_textures) _textures = std::make_unique<TextureCache>(*this);
  return *_textures;
}

GlyphCache& RenderDevice::Glyphs() {
  if (!_glyphs) _glyphs = std::make_unique<GlyphCache>(*this);
  return *_glyphs;
}

}  // namespace eng
