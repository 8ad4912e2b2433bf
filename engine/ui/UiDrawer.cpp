/*
 * Turns the frame's UI commands into draw lists for the device. DrawSome walks the commands in
 * order, gathers neighbours that share space and clip into a run, and flushes each run through one
 * camera. Texts go to the glyph cache; meshes get a texture given directly, uploaded from run-time
 * pixels by TextureOf, or found through the sprite lookup. SetSpriteLookup also lends that lookup
 * to Image, through callbacks that point back at this drawer.
 */
#include "engine/ui/UiDrawer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"

namespace eng {

namespace {
// A camera whose world units are the device's pixels (y up), drawing only inside `clip` (pixels,
// y up); nullopt when the clip is empty.
std::optional<CameraView> PixelCamera(Vec2 screen, const Rect* clip) {
  Rect r{0, 0, screen.x, screen.y};
  if (clip) {
    // Cut to the screen, so the viewport fractions below stay within 0..1.
    float x0 = std::max(0.0f, clip->x), y0 = std::max(0.0f, clip->y);
    float x1 = std::min(screen.x, clip->xMax()), y1 = std::min(screen.y, clip->yMax());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    r = {x0, y0, x1 - x0, y1 - y0};
  }
  if (screen.x <= 0 || screen.y <= 0) return std::nullopt;
  // Half the height as orthographic size makes one unit one pixel. On an 800 by 600 screen, a clip
  // at (200, 150) of 400 by 300 gives centre (400, 300), size 150 and viewport (0.25, 0.25, 0.5,
  // 0.5).
  CameraView c;
  c.position = Vec3(r.center());
  c.orthographicSize = r.height / 2;
  c.aspect = r.width / r.height;
  c.viewport = {r.x / screen.x, r.y / screen.y, r.width / screen.x, r.height / screen.y};
  return c;
}

TextStyle StyleFor(const UiDrawCommand& cmd) {
  TextStyle style;
  style.size = cmd.fontSize;
  style.color = cmd.color;
  style.font = cmd.font == "default" ? std::string() : cmd.font;
  Vec2 f = TextAnchorFraction(cmd.alignment);
  // The fractions are exactly 0, 0.5 or 1, so comparing floats for equality works here.
  style.horizontal = f.x == 0   ? HorizontalAlign::Left
                     : f.x == 1 ? HorizontalAlign::Right
                                : HorizontalAlign::Center;
  style.vertical = f.y == 0 ? VerticalAlign::Top : f.y == 1 ? VerticalAlign::Bottom : VerticalAlign::Middle;
  return style;
}
}  // namespace

UiDrawer::UiDrawer(RenderDevice& device) : _device(device) {}

// The callbacks held by Image capture this object, so they must be gone before it is.
UiDrawer::~UiDrawer() {
  if (_sprites) {
    Image::SetSpriteSizeLookup(nullptr);
    Image::SetSpritePictureLookup(nullptr);
  }
}

void UiDrawer::SetSpriteLookup(SpriteLookup lookup) {
  _sprites = std::move(lookup);
  if (!_sprites) {
    Image::SetSpriteSizeLookup(nullptr);
    Image::SetSpritePictureLookup(nullptr);
    return;
  }
  Image::SetSpritePictureLookup([this](const std::string& name) { return _sprites ? _sprites(name) : nullptr; });
  Image::SetSpriteSizeLookup([this](const std::string& name) -> std::optional<Vec2> {
    const Sprite* s = _sprites ? _sprites(name) : nullptr;
    // Sprites with a shape or a picture have no texture size to report.
    if (!s || s->shape || !s->picture.empty()) return std::nullopt;
    // A sprite with its own region answers without fetching the texture.
    if (s->region.width > 0 && s->region.height > 0) return Vec2{s->region.width, s->region.height};
    auto tex = _device.textures().Get(s->texturePath);
    if (!tex) return std::nullopt;
    return Vec2{static_cast<float>(tex->width()), static_cast<float>(tex->height())};
  });
}

std::shared_ptr<Texture> UiDrawer::TextureOf(const std::shared_ptr<const PixelImage>& pixels) {
  if (!pixels || !pixels->IsValid()) return nullptr;
  // Pixels that are gone free their texture (and their address may be reused).
  for (auto it = _uploaded.begin(); it != _uploaded.end();)
    it = it->second.source.expired() ? _uploaded.erase(it) : std::next(it);
  // Found by address, so each image is uploaded once; pixels changed in place later would still
  // show the first upload.
  if (auto it = _uploaded.find(pixels.get()); it != _uploaded.end()) return it->second.texture;
  // The surface borrows the pixels without copying them; the pitch is four bytes per pixel.
  // Freeing it leaves the image's data alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels->argb.data()), pixels->width,
                                                            pixels->height, 32, pixels->width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
  std::shared_ptr<Texture> texture = surface ? _device.CreateTexture(surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  else Debug::LogError(std::string("UiDrawer: run-time pixels could not be wrapped: ") + SDL_GetError());
  // A failed upload is stored as null too, so the error is not logged again each frame.
  _uploaded[pixels.get()] = Uploaded{pixels, texture};
  return texture;
}

void UiDrawer::DrawUi(const std::vector<UiDrawCommand>& commands) {
  DrawSome(commands, nullptr, _worldCamera);
}

void UiDrawer::DrawSome(const std::vector<UiDrawCommand>& commands, const Filter& which,
                        const CameraView* worldCamera) {
  auto accepted = [&](const UiDrawCommand& c) { return !which || which(c); };
  Vec2 screen{static_cast<float>(_device.width()), static_cast<float>(_device.height())};
  const DrawOrder order{};  // equal keys: the list keeps submission order, which is draw order
  size_t i = 0;
  while (i < commands.size()) {
    // A run of commands seen the same way (space and clip) is flushed through one camera.
    const UiDrawCommand& first = commands[i];
    if (!accepted(first)) {
      ++i;
      continue;
    }
    size_t end = i;
    // Only neighbours are joined, since gathering commands from further on would change what
    // covers what. A rejected command also ends the run.
    while (end < commands.size() && accepted(commands[end]) &&
           commands[end].screenSpace == first.screenSpace && commands[end].clipped == first.clipped &&
           (!first.clipped || commands[end].clip == first.clip))
      ++end;
    std::optional<CameraView> camera;
    if (first.screenSpace)
      camera = PixelCamera(screen, first.clipped ? &first.clip : nullptr);
    else if (worldCamera)
      camera = *worldCamera;
    // Without a camera the whole run is skipped: its clip leaves nothing on screen, or it is in
    // world space and no world camera was given.
    if (camera) {
      DrawList list;
      for (size_t k = i; k < end; ++k) {
        const UiDrawCommand& cmd = commands[k];
        if (cmd.kind == UiDrawCommand::Kind::Text) {
          Vec2 f = TextAnchorFraction(cmd.alignment);
          // The anchor point counts down from the top of the box: y 100, height 40 and a middle
          // alignment give 140 - 20 = 120.
          Transform2D at{{cmd.box.x + cmd.box.width * f.x, cmd.box.yMax() - cmd.box.height * f.y}};
          _device.glyphs().Draw(list, order, cmd.text, StyleFor(cmd), at);
          continue;
        }
        const Sprite* sprite =
            (!cmd.texture && _sprites && !cmd.sprite.empty()) ? _sprites(cmd.sprite) : nullptr;
        std::shared_ptr<Texture> tex = cmd.texture ? cmd.texture : TextureOf(cmd.pixels);
        // A direct texture or run-time pixels win over the sprite. Clearing it keeps its region
        // from being applied to a texture it does not belong to.
        if (tex) sprite = nullptr;
        else if (sprite && !sprite->shape && sprite->picture.empty()) tex = _device.textures().Get(sprite->texturePath);
        Rect region{0, 0, 1, 1};
        if (tex && sprite) {
          float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
          // Pixels become fractions of the texture: a region at (32, 0) of 32 by 32 in a 64 by 64
          // texture is (0.5, 0, 0.5, 0.5). The mesh's bottom left uv (0, 0) then maps to (0.5,
          // 0.5), the region's lower left.
          region = sprite->region.width > 0 && sprite->region.height > 0
                       ? Rect{sprite->region.x / tw, sprite->region.y / th, sprite->region.width / tw,
                              sprite->region.height / th}
                       : Rect{0, 0, 1, 1};
        }
        // The texture may still be null, as for plain colour; the mesh is submitted all the same.
        list.BeginItem(order, tex);
        for (const UiVertex& v : cmd.mesh.vertices) {
          // UI texture coordinates run up from the bottom; the device's run down from the top.
          Vec2 uv{region.x + v.uv.x * region.width, region.y + (1 - v.uv.y) * region.height};
          list.AddVertex(v.position, Color32::From(v.color), uv);
        }
        // An incomplete group of indices at the end is dropped.
        for (size_t t = 0; t + 2 < cmd.mesh.indices.size(); t += 3)
          list.AddTriangle(static_cast<int>(cmd.mesh.indices[t]), static_cast<int>(cmd.mesh.indices[t + 1]),
                           static_cast<int>(cmd.mesh.indices[t + 2]));
      }
      // Flushed before the next run starts, so later runs are drawn over this one.
      list.Flush(*camera, _device);
    }
    i = end;
  }
}

}  // namespace eng
