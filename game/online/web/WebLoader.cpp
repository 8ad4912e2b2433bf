/*
 * Runs one web request with two routines side by side. The static calls create the loader, attach
 * the handlers and only then start it, so no early report is lost. Begin sends the request,
 * LoadRoutine watches every frame for its end, and ProgressRoutine reports progress and errors at
 * a slower pace. Both share _www, and either one may destroy the object.
 */
#include "game/online/web/WebLoader.h"

#include "engine/core/Engine.h"

WebLoader* WebLoader::Create(CompleteHandler onComplete, ProgressHandler onProgress, ErrorHandler onError) {
  auto* loader = eng::Engine::Current().CreateObject("WebLoader")->AddComponent<WebLoader>();
  // The loader itself owns the subscriptions, as plain functions have no object of their own.
  eng::Object* owner = loader;
  if (onComplete) loader->OnComplete.Add(owner, std::move(onComplete));
  if (onProgress) loader->OnProgress.Add(owner, std::move(onProgress));
  if (onError) loader->OnError.Add(owner, [h = std::move(onError)](std::string error) { h(error); });
  return loader;
}

WebLoader* WebLoader::Download(const std::string& url, CompleteHandler onComplete, ProgressHandler onProgress,
                               ErrorHandler onError) {
  WebLoader* loader = Create(std::move(onComplete), std::move(onProgress), std::move(onError));
  loader->Download(url);
  return loader;
}

WebLoader* WebLoader::Upload(const std::string& url, const eng::WebForm& form, CompleteHandler onComplete,
                             ProgressHandler onProgress, ErrorHandler onError) {
  WebLoader* loader = Create(std::move(onComplete), std::move(onProgress), std::move(onError));
  loader->Upload(url, form);
  return loader;
}

void WebLoader::Download(const std::string& url) {
  _url = url;
  Begin();
}

void WebLoader::Upload(const std::string& url, const eng::WebForm& form) {
  _url = url;
  // Copied, so the caller's form need not outlive this call. Having a form is also what makes
  // Begin post instead of get.
  _form = std::make_unique<eng::WebForm>(form);
  _isUploading = true;
  Begin();
}

void WebLoader::Begin() {
  eng::WebClient& client = eng::WebRequests::client();
  _www = _form ? client.Post(_url, *_form) : client.Get(_url);
  StartRoutine(LoadRoutine());
  StartRoutine(ProgressRoutine());
}

eng::Routine WebLoader::LoadRoutine() {
  const std::shared_ptr<eng::WebRequest> request = _www;
  // Polled each frame: no capturing temporaries inside a co_await expression.
  while (!request->isDone()) co_await eng::NextFrame();
  OnComplete(*request);
  // This ends the progress polling too, so the last progress reported may be below 1.
  eng::Destroy(&gameObject());
}

eng::Routine WebLoader::ProgressRoutine() {
  const std::shared_ptr<eng::WebRequest> request = _www;
  bool running = true;
  while (running) {
    // An upload's progress follows the bytes sent, not the answer coming back.
    const float progress = _isUploading ? request->uploadProgress() : request->downloadProgress();
    OnProgress(progress);
    if (progress < 1.0f)
      co_await eng::WaitSeconds(PROGRESS_POLL_SECONDS);
    else
      running = false;
    // Checked after the report of 1 as well, so an error already present then is still raised.
    const std::string error = request->error();
    if (!error.empty()) {
      OnError(error);
      // The extra frame gives LoadRoutine a chance to raise OnComplete for the failed request
      // before the object goes.
      co_await eng::NextFrame();
      eng::Destroy(&gameObject());
      co_return;
    }
  }
}
