/*
 * Runs each web request on its own thread and lets the caller poll it. CurlWebClient's Get and
 * Post go through Send, which checks the address, starts libcurl once and then starts a
 * CurlRequest, whose Run does the blocking transfer. The callbacks and Run fill in what the
 * getters read from another thread: the body and error under _mutex, single values as atomics.
 * _done is set last, so a caller that sees it finds the other results final.
 */
#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace eng {

namespace {

WebClient* g_client = nullptr;

class CurlRequest final : public WebRequest {
 public:
  CurlRequest(std::string url, bool post, WebForm form)
      : _url(std::move(url)), _post(post), _form(std::move(form)) {}
  // The worker holds a raw this, so destruction must wait for it. The cancel flag makes the next
  // Progress call abort the transfer instead of letting it run to its end; a request that was
  // never started has nothing to join.
  ~CurlRequest() override {
    _cancel = true;
    if (_worker.joinable()) _worker.join();
  }

  // A refused address ends at once with its error.
  void Fail(const std::string& error) {
    std::lock_guard lock(_mutex);
    _error = error;
    _done = true;
  }
  void Start() {
    _worker = std::thread([this] { Run(); });
  }

  const std::string& url() const override { return _url; }
  bool isDone() const override { return _done; }
  float downloadProgress() const override { return _done ? 1.0f : _down.load(); }
  float uploadProgress() const override { return _done ? 1.0f : _up.load(); }
  std::string error() const override {
    std::lock_guard lock(_mutex);
    return _error;
  }
  long responseCode() const override { return _code; }
  std::vector<unsigned char> data() const override {
    std::lock_guard lock(_mutex);
    return _body;
  }

 private:
  // Runs on the worker for each piece of the body; libcurl takes a return other than the offered
  // byte count as a failure. The lock keeps data() from copying while the vector grows.
  static size_t Write(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<CurlRequest*>(self);
    std::lock_guard lock(request->_mutex);
    request->_body.insert(request->_body.end(), data, data + size * count);
    return size * count;
  }
  static int Progress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                      curl_off_t upNow) {
    auto* request = static_cast<CurlRequest*>(self);
    // A total of 0 means the size is not known yet: the fraction keeps its last value and nothing
    // divides by zero.
    if (downTotal > 0) request->_down = static_cast<float>(downNow) / static_cast<float>(downTotal);
    if (upTotal > 0) request->_up = static_cast<float>(upNow) / static_cast<float>(upTotal);
    return request->_cancel ? 1 : 0;  // nonzero aborts the transfer
  }
  void Run() {
    CURL* curl = curl_easy_init();
    if (!curl) {
      Fail("could not start the request");
      return;
    }
    std::string fields;
    // Escaping keeps an "&" or "=" inside a value from splitting the form: {a, "1 2"} and {b,
    // "x&y"} become a=1%202&b=x%26y.
    for (const auto& [key, value] : _form) {
      char* k = curl_easy_escape(curl, key.c_str(), static_cast<int>(key.size()));
      char* v = curl_easy_escape(curl, value.c_str(), static_cast<int>(value.size()));
      if (!fields.empty()) fields += "&";
      fields += std::string(k ? k : "") + "=" + (v ? v : "");
      curl_free(k);
      curl_free(v);
    }
    curl_easy_setopt(curl, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so their targets get the same limit as the first address.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    // Without this, libcurl may use signals for time-outs, which do not mix with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CurlRequest::Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CurlRequest::Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (_post) curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, fields.c_str());
    const CURLcode result = curl_easy_perform(curl);
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(curl);
    _code = code;
    std::lock_guard lock(_mutex);
    // A finished transfer can still be an error: a 404 gives "HTTP 404", while the body received
    // stays readable.
    if (result != CURLE_OK)
      _error = curl_easy_strerror(result);
    else if (code >= 400)
      _error = "HTTP " + std::to_string(code);
    _done = true;
  }

  const std::string _url;
  const bool _post;
  const WebForm _form;
  mutable std::mutex _mutex;
  std::vector<unsigned char> _body;
  std::string _error;
  std::atomic<bool> _done{false};
  std::atomic<bool> _cancel{false};
  std::atomic<float> _down{0};
  std::atomic<float> _up{0};
  std::atomic<long> _code{0};
  std::thread _worker;  // last: joined before the state it uses goes
};

std::shared_ptr<WebRequest> Send(const std::string& url, bool post, const WebForm& form) {
  auto request = std::make_shared<CurlRequest>(url, post, form);
  if (!WebClient::IsRequestable(url)) {
    Debug::LogError("WebRequest: refused the address (only http and https are requested)");
    request->Fail("unsupported address");
    return request;
  }
  // The static runs curl_global_init once per process, before the first worker starts, and keeps
  // the outcome for later requests.
  static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!started) {
    request->Fail("the web library did not start");
    return request;
  }
  request->Start();
  return request;
}

}  // namespace

bool WebClient::IsRequestable(const std::string& url) {
  const bool scheme = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
  if (!scheme) return false;
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

std::shared_ptr<WebRequest> CurlWebClient::Get(const std::string& url) {
  return Send(url, false, {});
}

std::shared_ptr<WebRequest> CurlWebClient::Post(const std::string& url, const WebForm& form) {
  return Send(url, true, form);
}

WebClient& WebRequests::client() {
  static CurlWebClient curl;
  return g_client ? *g_client : curl;
}

void WebRequests::SetClient(WebClient* client) {
  g_client = client;
}

}  // namespace eng
