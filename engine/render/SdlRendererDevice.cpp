/*
 * Turns the engine's drawing calls into calls on one SDL_Renderer, which is borrowed from a shared
 * owner and used by every method here. Begin resets the clip and clears, then SetClip and
 * DrawGeometry build up the frame in call order. The read-back methods fetch the current render
 * target as ARGB8888, so they belong before the frame is presented. Failures in SDL's read-back,
 * geometry and texture creation calls are logged and reported as an empty result where there is
 * one.
 */
#include "engine/render/SdlRendererDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

// A value outside the enumerators leaves the switch and is drawn with alpha blending. Multiply
// maps to MOD, which ignores the source alpha and keeps the destination's.
SDL_BlendMode ToSdl(BlendMode blend) {
  switch (blend) {
    case BlendMode::None:
      return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
      return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MOD;
  }
  return SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlRendererDevice::SdlRendererDevice(std::shared_ptr<RendererOwner> owner, int width, int height)
    : _owner(std::move(owner)), _width(width), _height(height) {
  // Tests the member because the parameter has already been moved from and is empty here.
  assert(_owner && _owner->renderer &&
         "SdlRendererDevice needs a live renderer: create it before the device");
}

void SdlRendererDevice::Begin(Color clearColor) {
  SDL_Renderer* r = _owner->renderer;
  // SDL keeps the clip between frames, so one left by the previous frame would still cut off this
  // frame's drawing.
  SDL_RenderSetClipRect(r, nullptr);
  Color32 c = Color32::From(clearColor);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderClear(r);
}

void SdlRendererDevice::DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                                     const Texture* texture, BlendMode blend) {
  if (vertices.empty() || indices.empty()) return;
  // A batch that fails the check is dropped whole, before SDL sees its indices.
  if (!CheckIndices(vertices, indices)) return;
  SDL_Renderer* r = _owner->renderer;
  SDL_Texture* tex = texture ? texture->handle() : nullptr;
  // SDL takes the blend mode from the texture when there is one and from the renderer's draw state
  // otherwise, so it is set on whichever applies. This overwrites the mode given at texture
  // creation, and it must be set again for each draw.
  if (tex) {
    SDL_SetTextureBlendMode(tex, ToSdl(blend));
  } else {
    SDL_SetRenderDrawBlendMode(r, ToSdl(blend));
  }
  const Vertex* v = vertices.data();
  constexpr int stride = static_cast<int>(sizeof(Vertex));
  // Color32 holds four bytes in SDL_Color's order; SDL reads them as bytes.
  static_assert(sizeof(Color32) == sizeof(SDL_Color));
  // Position, colour and uv are interleaved in Vertex, so all three share one stride: SDL finds
  // vertex 2's colour 2 * sizeof(Vertex) bytes after the first colour.
  int rc =
      SDL_RenderGeometryRaw(r, tex, &v->position.x, stride, reinterpret_cast<const SDL_Color*>(&v->color),
                            stride, &v->uv.x, stride, static_cast<int>(vertices.size()), indices.data(),
                            static_cast<int>(indices.size()), static_cast<int>(sizeof(int)));
  if (rc != 0) Debug::LogError(std::string("DrawGeometry failed: ") + SDL_GetError());
}

void SdlRendererDevice::SetClip(std::optional<PixelRect> clip) {
  if (!clip) {
    SDL_RenderSetClipRect(_owner->renderer, nullptr);
    return;
  }
  // A negative size becomes 0, so a clip of width -5 is passed on as an empty rectangle.
  SDL_Rect r{clip->x, clip->y, std::max(clip->width, 0), std::max(clip->height, 0)};
  SDL_RenderSetClipRect(_owner->renderer, &r);
}

Color SdlRendererDevice::ReadPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
  SDL_Rect r{x, y, 1, 1};
  uint32_t pixel = 0;
  // The last argument is the row pitch in bytes: one pixel of four bytes.
  if (SDL_RenderReadPixels(_owner->renderer, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) {
    Debug::LogError(std::string("ReadPixel failed: ") + SDL_GetError());
    return Color::Clear();
  }
  // The casts keep the low byte of each shift: 0x80FF4020 gives r 255, g 64, b 32 and a 128.
  Color32 c{static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel),
            static_cast<uint8_t>(pixel >> 24)};
  return c.ToColor();
}

SDL_Surface* SdlRendererDevice::CopyFrame() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    Debug::LogError(std::string("Frame copy failed: ") + SDL_GetError());
    return nullptr;
  }
  // The surface's own pitch is passed because its rows may be padded.
  if (SDL_RenderReadPixels(_owner->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
    Debug::LogError(std::string("Frame copy failed: ") + SDL_GetError());
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

// Goes through the virtual CopyFrame, so an override there changes what is saved; ReadFrame reads
// the renderer directly and is not affected.
bool SdlRendererDevice::SavePng(const std::string& path) {
  SDL_Surface* frame = CopyFrame();
  if (!frame) return false;
  bool saved = WritePng(frame, path);
  SDL_FreeSurface(frame);
  return saved;
}

bool SdlRendererDevice::ReadFrame(std::vector<uint32_t>& argb) {
  // Rows are packed without padding, so pixel (x, y) is at y * _width + x: in a frame 100 wide,
  // (3, 2) is element 203. A failed read empties the vector.
  argb.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height));
  if (argb.empty()) return false;
  if (SDL_RenderReadPixels(_owner->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), _width * 4) != 0) {
    Debug::LogError(std::string("Frame copy failed: ") + SDL_GetError());
    argb.clear();
    return false;
  }
  return true;
}

std::shared_ptr<Texture> SdlRendererDevice::CreateTexture(SDL_Surface* pixels) {
  SDL_Surface* argb = ToArgb(pixels);
  if (!argb) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(_owner->renderer, argb);
  // The size must be read before the converted surface is freed; it is needed for the Texture
  // below.
  int w = argb->w, h = argb->h;
  SDL_FreeSurface(argb);
  if (!t) {
    Debug::LogError(std::string("Texture creation failed: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return std::make_shared<Texture>(_owner, t, w, h);
}

std::shared_ptr<Texture> SdlRendererDevice::CreateBlankTexture(int width, int height) {
  if (!CheckTextureSize(width, height)) return nullptr;
  SDL_Texture* t =
      SDL_CreateTexture(_owner->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) {
    Debug::LogError(std::string("Texture creation failed: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // SDL leaves a new static texture's contents undefined, so zeros are uploaded to make every
  // pixel transparent.
  std::vector<uint32_t> clear(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
  SDL_UpdateTexture(t, nullptr, clear.data(), width * 4);
  return std::make_shared<Texture>(_owner, t, width, height);
}

}  // namespace eng
