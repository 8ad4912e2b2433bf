#pragma once
// The drawing backend behind one interface. A frame is Begin, any number of DrawGeometry calls,
// then Present. Every backend draws the same triangles: the window device onto a window
// (accelerated where the machine has it, software otherwise), the software device into an
// off-screen surface that can be saved as PNG, and the null device nowhere (logic-only runs).
//
// A device owns the texture and glyph caches made for it; both die with the device, and the
// textures they handed out stay valid as long as someone holds them.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

struct SDL_Surface;

namespace eng {

class TextureCache;
class GlyphCache;

enum class RenderBackend { Window, Software, None };

// A rectangle in whole pixels, y down from the top-left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

class RenderDevice {
 public:
  virtual ~RenderDevice();

  // Makes a device of the given kind, width x height pixels. The window device falls back to the
  // software device (logged) when no window can be opened. Returns null (logged) only when even
  // that fails.
  static std::unique_ptr<RenderDevice> Create(RenderBackend backend, int width, int height,
                                              const std::string& title = "brumlo");

  virtual RenderBackend backend() const = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;

  // Starts a frame: clears the whole target to clearColor and drops any clip.
  virtual void Begin(Color clearColor) = 0;
  // Draws indexed triangles (three indices each) in screen pixels. A null texture draws vertex
  // colours only. Indices must be below vertices.size(); a call that breaks this asserts.
  virtual void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                            const Texture* texture, BlendMode blend) = 0;
  // Limits drawing to a rectangle until the next SetClip or Begin; nullopt draws everywhere.
  virtual void SetClip(std::optional<PixelRect> clip) = 0;
  // Ends the frame. Shows it on a window; never waits in the headless devices.
  virtual void Present() = 0;
  // Waits for the display between frames (window device only; headless devices ignore it).
  virtual void SetVSync(bool enabled) = 0;

  // The pixel drawn so far in this frame; transparent black outside the target or on the null device.
  virtual Color ReadPixel(int x, int y) = 0;
  // Writes what has been drawn so far as PNG. Returns false (logged) on failure and on the null device.
  virtual bool SavePng(const std::string& path) = 0;
  // Copies what has been drawn so far into argb (width() x height() pixels, row by row from the
  // top, each 0xAARRGGBB). False when the device keeps no image (the null device) or the copy fails.
  virtual bool ReadFrame(std::vector<uint32_t>& argb);

  // Makes a texture from pixels (converted to ARGB8888), or a blank transparent one. Returns null
  // (logged) on failure.
  virtual std::shared_ptr<Texture> CreateTexture(SDL_Surface* pixels) = 0;
  virtual std::shared_ptr<Texture> CreateBlankTexture(int width, int height) = 0;

  // The caches for this device, made on first use.
  TextureCache& textures();
  GlyphCache& glyphs();

 protected:
  RenderDevice();
  // True when indices come in threes and each names one of vertices; otherwise asserts, or logs
  // the refused call where assertions are off.
  static bool CheckIndices(std::span<const Vertex> vertices, std::span<const int> indices);
  // Helpers for the SDL-backed devices; each logs its failure and returns false or null.
  static bool WritePng(SDL_Surface* frame, const std::string& path);
  static SDL_Surface* ToArgb(SDL_Surface* pixels);  // a new ARGB8888 copy; the caller frees it
  static bool CheckTextureSize(int width, int height);

 private:
  std::unique_ptr<TextureCache> _textures;
  std::unique_ptr<GlyphCache> _glyphs;
};

}  // namespace eng
