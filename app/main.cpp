// The brumlo program: initialise, run the frame loop (input, update, draw), shut down.
#include <SDL2/SDL.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "DemoScene.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentPollSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/LanguageStore.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayerSettings.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/ContentResources.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "sdk/LocalServices.h"

namespace {

struct Options {
  bool headless = false;
  long frames = -1;  // -1: until the window closes (or, headless, a few seconds)
  uint32_t seed = 0;
  bool seedGiven = false;
  std::string dataDir;
  std::string inputScript;
  bool checkContent = false;
  std::string contentRoot = eng::ContentDatabase::DefaultRoot();
  std::string screenshot;  // headless: the last frame is saved here as PNG
  int fps = 60;            // target frame rate; 0: the platform default
  bool vsync = true;
  std::string scene;  // the start scene; empty: the default one
};

std::optional<long> ParseNumber(std::string_view s) {
  long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

void Usage() {
  std::fprintf(
      stderr,
      "usage: brumlo [--headless] [--frames N] [--seed N] [--data-dir DIR] [--content DIR]\n"
      "              [--check-content] [--screenshot FILE.png] [--fps N] [--no-vsync] [--input FILE]\n"
      "              [--scene NAME]\n"
      "  --headless        run without a window on the virtual clock\n"
      "  --frames N        stop after N frames\n"
      "  --seed N          seed the global random source\n"
      "  --data-dir DIR    keep the player's records in DIR (else $BRUMLO_DATA_DIR,\n"
      "                    $XDG_DATA_HOME/brumlo or ~/.local/share/brumlo)\n"
      "  --content DIR     read the content from DIR instead of the project's content/\n"
      "  --check-content   validate every content file, list every error, exit non-zero on any\n"
      "  --screenshot F    save the last frame drawn as PNG (headless runs)\n"
      "  --fps N           target frame rate (0: the platform default; default 60)\n"
      "  --no-vsync        do not wait for the display between frames\n"

      "  --input FILE      replay the scripted input stream in FILE (JSON) from the first frame\n"
      "  --scene NAME      start in the scene NAME (\"Run\": a run of streamed segments)\n");
}

bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](const char* what) -> std::optional<long> {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "brumlo: %s needs a number\n", what);
        return std::nullopt;
      }
      auto v = ParseNumber(argv[++i]);
      if (!v || *v < 0)
        std::fprintf(stderr, "brumlo: %s needs a non-negative number, not \"%s\"\n", what, argv[i]);
      return v && *v >= 0 ? v : std::nullopt;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      auto v = value("--frames");
      if (!v) return false;
      o.frames = *v;
    } else if (a == "--seed") {
      auto v = value("--seed");
      if (!v) return false;
      o.seed = static_cast<uint32_t>(*v);
      o.seedGiven = true;
    } else if (a == "--data-dir") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "brumlo: --data-dir needs a directory\n");
        return false;
      }
      o.dataDir = argv[++i];
    } else if (a == "--input") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "brumlo: --input needs a file\n");
        return false;
      }
      o.inputScript = argv[++i];
    } else if (a == "--content") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "brumlo: --content needs a folder\n");
        return false;
      }
      o.contentRoot = argv[++i];
    } else if (a == "--check-content") {
      o.checkContent = true;
    } else if (a == "--screenshot") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "brumlo: --screenshot needs a file name\n");
        return false;
      }
      o.screenshot = argv[++i];
    } else if (a == "--fps") {
      auto v = value("--fps");
      if (!v) return false;
      o.fps = static_cast<int>(std::min(*v, 1000L));
    } else if (a == "--scene") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "brumlo: --scene needs a scene name\n");
        return false;
      }
      o.scene = argv[++i];
    } else if (a == "--no-vsync") {
      o.vsync = false;
    } else if (a == "--help" || a == "-h") {
      Usage();
      std::exit(0);
    } else {
      std::fprintf(stderr, "brumlo: unknown option %s\n", argv[i]);
      Usage();
      return false;
    }
  }
  return true;
}

// UI images name their sprite by an image file under the content folder, with or without ".png";
// a name with no such file draws the image in its colour alone.
eng::UiDrawer::SpriteLookup ContentSprites(std::filesystem::path root) {
  auto known = std::make_shared<std::unordered_map<std::string, std::optional<eng::Sprite>>>();
  return [root = std::move(root), known](const std::string& name) -> const eng::Sprite* {
    auto it = known->find(name);
    if (it == known->end()) {
      std::optional<eng::Sprite> sprite;
      std::error_code ec;
      for (const std::filesystem::path& file : {root / name, root / (name + ".png")})
        if (std::filesystem::is_regular_file(file, ec)) {
          sprite = eng::Sprite{};
          sprite->texturePath = file.string();
          break;
        }
      it = known->emplace(name, std::move(sprite)).first;
    }
    return it->second ? &*it->second : nullptr;
  };
}

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArgs(argc, argv, options)) return 2;
  if (options.checkContent) {
    eng::ContentCheck::Result check = eng::ContentCheck::Run(options.contentRoot);
    for (const eng::ContentError& e : check.errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
    std::printf("brumlo: %zu content files checked, %zu errors\n", check.files, check.errors.size());
    return check.errors.empty() ? 0 : 1;
  }
  if (!options.headless && !HasDisplay()) {
    std::fprintf(stderr, "brumlo: no display found; running headless\n");
    options.headless = true;
  }
  if (options.headless && options.frames < 0) options.frames = 300;  // five seconds of game time

  // The player's records: opened before anything can read them. A store that cannot open keeps
  // its values in memory for this run (and says so), so the game still plays.
  if (!options.dataDir.empty()) eng::DataDir::SetOverride(options.dataDir);
  const std::filesystem::path dataDir = eng::DataDir::Path();
  if (!dataDir.empty() && eng::DataDir::Ensure(dataDir)) {
    eng::Prefs::Open(dataDir);
    eng::SecurePrefs::Open(dataDir);
  }

  // Information lines follow the debug log's switch from the first line on (off in normal builds).
  LogTool::Init();

  eng::EngineOptions engineOptions;
  engineOptions.virtualClock = options.headless;
  engineOptions.seed = options.seedGiven ? options.seed : static_cast<uint32_t>(SDL_GetPerformanceCounter());
  eng::Engine engine(engineOptions);
  // The outside services (analytics, event statistics, attribution, the publisher SDK): their local
  // stand-ins, answering on the main thread at each frame's input step, their records under the
  // data directory. The publisher layer itself starts from its component in the first scene.
  sdk::LocalServices services(dataDir.empty() ? std::filesystem::path() : dataDir / "services");
  eng::ContentDatabase content(options.contentRoot);
  eng::ContentDatabase::Install(&content);
  eng::ContentPollSystem contentPoll(engine, content);
  // Managers and resource references of the game load their templates and assets from the content.
  ContentResources resources(content);
  Resources::SetSource(&resources);
  eng::InputSystem input(engine);
  eng::UiSystem ui(engine);  // after the input: its pointer routing reads this frame's touches
  if (!options.inputScript.empty()) {
    auto script = eng::ScriptedInput::FromFile(options.inputScript);
    if (!script) return 2;  // the reason is logged
    input.Play(std::move(*script));
  }
  // Texts: the player's remembered language, else the system's.
  eng::Localization localization;
  eng::PrefsLanguageStore languageStore;
  localization.LoadTables(std::filesystem::path(options.contentRoot) / "texts");
  localization.Start(&languageStore, eng::Platform::systemLanguage());

  // Drawing: a window when there is a display, else the software renderer off screen. A window
  // that cannot be opened falls back to the software renderer, and the run goes headless.
  if (!options.headless) SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as fingers
  // The target frame rate is a quality setting; --fps sets it for this run.
  if (options.fps > 0) eng::QualitySettings::SetTargetFrameRate(options.fps);
  const int targetFps = eng::QualitySettings::targetFrameRate();
  eng::FrameRateSettings frameRate{targetFps > 0 ? targetFps : -1, options.vsync ? 1 : 0};
  auto render = std::make_unique<eng::RenderSystem>(
      engine,
      // Headless runs draw only when a screenshot is asked for; otherwise they run the logic alone.
      eng::RenderDevice::Create(!options.headless            ? eng::RenderBackend::Window
                                : options.screenshot.empty() ? eng::RenderBackend::None
                                                             : eng::RenderBackend::Software,
                                1280, 720, "Brumlo"),
      frameRate);
  // The project's sorting layers, shared by the renderers and the canvases.
  if (auto* layers = content.Load<eng::SortingLayerSettings>("data/settings/sorting_layers.json"))
    layers->ApplyTo(render->Layers());
  eng::Canvas::UseSortingLayers(&render->Layers());
  // The UI draws over the cameras (world-space canvases with their camera, the rest on top).
  auto uiOverlay = std::make_unique<eng::UiOverlay>(ui, *render);
  uiOverlay->SetSpriteLookup(ContentSprites(options.contentRoot));
  const bool windowed = render->Device() && render->Device()->Backend() == eng::RenderBackend::Window;
  if (!options.headless && !windowed) {
    std::fprintf(stderr, "brumlo: cannot open a window; running headless\n");
    options.headless = true;
    if (options.frames < 0) options.frames = 300;
    engine.SetClock(nullptr);
  }
  // Sound: the audio device in a window (SDL's dummy driver without a sound card); headless runs
  // mix on the frame clock, so they stay repeatable.
  eng::AudioSystem audio(engine,
                         options.headless ? eng::AudioOutputMode::Headless : eng::AudioOutputMode::Device);
  if (windowed) {
    float dpi = 0;
    SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr);
    input.SetScreen(render->Device()->Width(), render->Device()->Height(), dpi);
  }

  // The start scene: the one asked for, else content's "Arena" when it has one, else the demo built
  // in code.
  app::RegisterDemoScene();
  if (options.scene.empty() || !eng::SceneManager::LoadSceneNow(options.scene)) {
    if (!options.scene.empty())
      std::fprintf(stderr, "brumlo: no scene \"%s\" could be loaded; starting the default one\n",
                   options.scene.c_str());
    eng::SceneManager::LoadSceneNow(app::DEMO_SCENE);
  }

  bool running = true;
  for (long frame = 0; running && (options.frames < 0 || frame < options.frames); ++frame) {
    if (windowed) {
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) running = false;
        input.FeedSdlEvent(ev);
      }
    }
    engine.Frame();  // draws and presents in its drawing step
    render->Pacer().WaitForNextFrame();
  }

  int status = 0;
  if (!options.screenshot.empty()) {
    if (render->Device() && render->Device()->SavePng(options.screenshot)) {
      std::printf("brumlo: screenshot of the last frame saved to %s\n", options.screenshot.c_str());
    } else {
      std::fprintf(stderr, "brumlo: could not save the screenshot to %s\n", options.screenshot.c_str());
      status = 1;
    }
  }

  engine.Shutdown();
  VindleSDKAdapter::DestroyInstance();  // its subscriptions end before the static events do
  Resources::SetSource(nullptr);
  eng::SecurePrefs::Close();
  eng::Prefs::Close();
  uiOverlay.reset();
  eng::Canvas::UseSortingLayers(nullptr);
  render.reset();
  SDL_Quit();
  return status;
}
