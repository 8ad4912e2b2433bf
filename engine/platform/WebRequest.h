#pragma once
// Web requests run by the platform and polled on the main thread: a GET, or a POST of form fields.
// A request is done once it has its answer or its error; an HTTP status of 400 or more is an error
// ("HTTP <code>"). Only http and https addresses are requested; any other is refused at once with
// an error. The client in use is WebRequests::client() (libcurl on a worker thread per request
// unless a test installed another); dropping the last handle of a running request cancels it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

using WebForm = std::vector<std::pair<std::string, std::string>>;

class WebRequest {
 public:
  virtual ~WebRequest() = default;
  virtual const std::string& url() const = 0;
  virtual bool isDone() const = 0;
  // 0..1; 1 once done.
  virtual float downloadProgress() const = 0;
  virtual float uploadProgress() const = 0;
  // Empty unless the request failed.
  virtual std::string error() const = 0;
  virtual long responseCode() const = 0;
  // The answer's body; complete once done.
  virtual std::vector<unsigned char> data() const = 0;
  std::string text() const {
    const std::vector<unsigned char> bytes = data();
    return std::string(bytes.begin(), bytes.end());
  }
};

class WebClient {
 public:
  virtual ~WebClient() = default;
  virtual std::shared_ptr<WebRequest> Get(const std::string& url) = 0;
  virtual std::shared_ptr<WebRequest> Post(const std::string& url, const WebForm& form) = 0;
  static bool IsRequestable(const std::string& url);
};

// libcurl, one worker thread per request, 30 s time-out.
class CurlWebClient final : public WebClient {
 public:
  std::shared_ptr<WebRequest> Get(const std::string& url) override;
  std::shared_ptr<WebRequest> Post(const std::string& url, const WebForm& form) override;
};

class WebRequests {
 public:
  // The installed client, else the run's CurlWebClient.
  static WebClient& client();
  // The client must outlive its use; nullptr returns to libcurl.
  static void SetClient(WebClient* client);
};

}  // namespace eng
