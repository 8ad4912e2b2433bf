#pragma once
// A download or form upload on its own object (in the current scene), with progress and error
// reports; the object destroys itself once its request is done. OnComplete is raised also after a
// failure (the request carries its error); OnError when the progress poll sees the error first.
// Destroying the object stops both routines; the request is then cancelled.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/platform/WebRequest.h"

class WebLoader : public eng::Component {
  ENG_TYPE(WebLoader, eng::Component)

  static constexpr float PROGRESS_POLL_SECONDS = 0.1f;

  using CompleteHandler = std::function<void(eng::WebRequest&)>;
  using ProgressHandler = std::function<void(float)>;
  using ErrorHandler = std::function<void(const std::string&)>;

  eng::Event<eng::WebRequest&> OnComplete;
  eng::Event<float> OnProgress;
  eng::Event<std::string> OnError;

  // A new loader on its own object "WebLoader", started; missing handlers are empty.
  static WebLoader* Download(const std::string& url, CompleteHandler onComplete,
                             ProgressHandler onProgress = {}, ErrorHandler onError = {});
  static WebLoader* Upload(const std::string& url, const eng::WebForm& form, CompleteHandler onComplete,
                           ProgressHandler onProgress = {}, ErrorHandler onError = {});

  void Download(const std::string& url);
  void Upload(const std::string& url, const eng::WebForm& form);

  const std::string& Url() const { return _url; }
  bool IsUploading() const { return _isUploading; }

 private:
  static WebLoader* Create(CompleteHandler onComplete, ProgressHandler onProgress, ErrorHandler onError);
  void Begin();
  eng::Routine LoadRoutine();
  eng::Routine ProgressRoutine();

  std::string _url;
  std::unique_ptr<eng::WebForm> _form;
  std::shared_ptr<eng::WebRequest> _www;
  bool _isUploading = false;
};
