#pragma once
// Owns the SDL objects behind one device in the order they must die: the renderer first, then the
// surface or window it draws into, then the video subsystem reference. Shared by the device and
// every texture it made (see Texture).
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace eng {

struct RendererOwner {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // the software device's target
  SDL_Window* window = nullptr;    // the window device's window
  bool videoInitialised = false;   // this owner holds one SDL_INIT_VIDEO reference

  RendererOwner() = default;
  ~RendererOwner();
  RendererOwner(const RendererOwner&) = delete;
  RendererOwner& operator=(const RendererOwner&) = delete;
};

}  // namespace eng
