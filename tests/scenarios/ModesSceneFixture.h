#pragma once
// A mode's scene from content with the screen, UI, texts and a software renderer, for scenario tests
// driven by scripted input. Shot() saves the current frame under
// build/screenshots/<area>/<name>-<language>.png.
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include <filesystem>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/ui/UiOverlay.h"
#include "game/ui/UIVectorImage.h"
#include "engine/ui/UiSystem.h"
#include "scenarios/ContentSceneFixture.h"

namespace test {

struct ModesSceneFixture : ContentSceneFixture {
  static constexpr int W = 1280, H = 720;

  ModesSceneFixture(const char* dirPrefix, std::string area) : ContentSceneFixture(dirPrefix), _area(std::move(area)) {
    input.SetScreen(W, H, 96);
    overlay.SetSpriteLookup(UISpriteLookup(content.root()));
  }

  void Shot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / _area;
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (name + "-" + localization.currentLanguageCode() + ".png")).string();
    ExpectNoRawTerms();
    EXPECT_TRUE(render.device()->SavePng(path)) << path;
  }
  // The single-player scenes take the mouse as their one finger (the game's multitouch manager in
  // mouse mode). A swipe: pressed at `from`, dragged to `to` over two frames, released; from the
  // next frame on.
  void Swipe(eng::Vec2 from, eng::Vec2 to) {
    eng::ScriptedInput script;
    script.AddMouse(0, 0, true, from)
        .AddMouseMove(1, from + (to - from) * 0.5f)
        .AddMouseMove(2, to)
        .AddMouse(3, 0, false, to);
    input.Play(script);
  }
  // Pressed and released again at the same place.
  void Tap(eng::Vec2 at) {
    eng::ScriptedInput script;
    script.AddMouse(0, 0, true, at).AddMouse(2, 0, false, at);
    input.Play(script);
  }

  eng::InputSystem input{engine};
  eng::UiSystem ui{engine};
  eng::RenderSystem render{engine, eng::SoftwareDevice::Create(W, H, 1)};
  eng::UiOverlay overlay{ui, render};

 private:
  std::string _area;
};

}  // namespace test
