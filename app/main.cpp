// The brumlo program: initialise, run the frame loop (input, update, draw), shut down.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "DemoScene.h"
#include "StartScene.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentPollSystem.h"
#include "engine/assets/ContentRoot.h"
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
#include "engine/storage/DataDirLock.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/ContentResources.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "game/ui/UIVectorImage.h"
#include "sdk/LocalServices.h"

namespace {

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// Prints why the run cannot start; the caller exits non-zero.
void CannotStart(const std::string& why) {
  std::fprintf(stderr, "brumlo: cannot start: %s\n", why.c_str());
}

// The player's records: the data folder locked for this copy, then its stores opened, before
// anything can read them. Null (with the reason printed) when they cannot be used: another copy
// plays on the folder, or a store cannot be opened; nothing is moved or overwritten then.
// An empty folder (no home to put it in) keeps the records in memory for the run, with a warning.
std::optional<std::shared_ptr<eng::DataDirLock>> OpenRecords(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) return std::shared_ptr<eng::DataDirLock>();
  if (!eng::DataDir::Ensure(dataDir)) {
    CannotStart("the data folder " + dataDir.string() + " cannot be used (the error is above)");
    return std::nullopt;
  }
  std::string problem;
  std::shared_ptr<eng::DataDirLock> lock = eng::DataDirLock::Acquire(dataDir, problem);
  if (!lock) {
    CannotStart(problem);
    return std::nullopt;
  }
  if (!eng::Prefs::Open(dataDir) || !eng::SecurePrefs::Open(dataDir)) {
    eng::Prefs::Close();
    CannotStart("the player's records in " + dataDir.string() +
                " cannot be opened (the error is above); nothing was changed");
    return std::nullopt;
  }
  return lock;
}

}  // namespace

int main(int argc, char** argv) {
  app::ParseResult parsed = app::ParseCommandLine(argc, argv);
  if (parsed.exitCode) return *parsed.exitCode;
  app::Options& options = parsed.options;
  // Nothing to play or check without content.
  if (std::string problem = eng::ContentRoot::FolderProblem(options.contentRoot); !problem.empty()) {
    if (options.checkContent) {
      std::fprintf(stderr, "%s: %s\n", options.contentRoot.c_str(), problem.c_str());
      std::printf("brumlo: 0 content files checked, 1 error\n");
    } else {
      CannotStart(options.contentRoot + ": " + problem);
    }
    return 1;
  }
  if (options.checkContent) {
    eng::ContentCheck::Result check = eng::ContentCheck::Run(options.contentRoot);
    for (const eng::ContentError& e : check.errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
    std::printf("brumlo: %zu content files checked, %zu errors\n", check.files, check.errors.size());
    return check.errors.empty() ? 0 : 1;
  }
  // Read before anything starts, so that a bad script stops the run at once.
  std::optional<eng::ScriptedInput> script;
  if (!options.inputScript.empty()) {
    script = eng::ScriptedInput::FromFile(options.inputScript);
    if (!script) {
      CannotStart("the input script " + options.inputScript + " cannot be used (the error is above)");
      return 2;
    }
  }
  if (!options.headless && !HasDisplay()) {
    std::fprintf(stderr, "brumlo: no display found; running headless\n");
    options.headless = true;
  }
  if (options.headless && options.frames < 0) options.frames = 300;  // five seconds of game time

  if (!options.dataDir.empty()) eng::DataDir::SetOverride(options.dataDir);
  const std::filesystem::path dataDir = eng::DataDir::path();
  std::optional<std::shared_ptr<eng::DataDirLock>> records = OpenRecords(dataDir);
  if (!records) return 1;

  // Information lines follow the debug log's switch from the first line on (off in normal builds).
  LogTool::Init();

  eng::EngineOptions engineOptions;
  engineOptions.virtualClock = options.headless;
  engineOptions.seed = options.seed ? *options.seed : static_cast<uint32_t>(SDL_GetPerformanceCounter());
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
  if (script) input.Play(std::move(*script));
  // Texts: the player's remembered language, else the system's.
  eng::Localization localization;
  eng::PrefsLanguageStore languageStore;
  const std::filesystem::path textsDir = std::filesystem::path(options.contentRoot) / "texts";
  bool started = localization.LoadTables(textsDir);
  if (!started) CannotStart("the texts in " + textsDir.string() + " cannot be read (the errors are above)");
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
    layers->ApplyTo(render->layers());
  eng::Canvas::UseSortingLayers(&render->layers());
  // The UI draws over the cameras (world-space canvases with their camera, the rest on top).
  auto uiOverlay = std::make_unique<eng::UiOverlay>(ui, *render);
  uiOverlay->SetSpriteLookup(UISpriteLookup(options.contentRoot));
  const bool windowed = render->device() && render->device()->backend() == eng::RenderBackend::Window;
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
  // The screen's size reaches the input and the UI in every mode, so headless frames are laid out
  // for the image they draw.
  {
    float dpi = 0;
    if (windowed) SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr);
    const bool hasDevice = render->device() != nullptr;
    input.SetScreen(hasDevice ? render->device()->width() : 1280, hasDevice ? render->device()->height() : 720,
                    dpi);
  }

  // The start scene (chosen in StartScene.h). A run whose start scene cannot be built does not
  // play a half-loaded or empty world: it stops here.
  app::RegisterDemoScene();
  started = started && app::LoadStartScene(app::StartSceneName(options.scene));

  bool running = started;
  for (long frame = 0; running && (options.frames < 0 || frame < options.frames); ++frame) {
    if (windowed) {
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) running = false;
        input.FeedSdlEvent(ev);
      }
    }
    engine.Frame();  // draws and presents in its drawing step
    render->pacer().WaitForNextFrame();
  }

  int status = started ? 0 : 1;
  if (started && !options.screenshot.empty()) {
    if (options.frames == 0) {
      std::fprintf(stderr, "brumlo: no frame was drawn (--frames 0); no screenshot saved to %s\n",
                   options.screenshot.c_str());
      status = 1;
    } else if (render->device() && render->device()->SavePng(options.screenshot)) {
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
