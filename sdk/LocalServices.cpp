/*
 * Builds the set of local services, registers them as the current ones in Services and joins the
 * engine's systems if an engine exists. The destructor undoes this in turn, leaving the engine
 * first.
 */
#include "sdk/LocalServices.h"

#include "sdk/Services.h"

namespace sdk {
namespace {
std::filesystem::path Under(const std::filesystem::path& dir, const char* file) {
  // An empty dir must stay an empty path: joined with a file name it would become a relative path
  // in the working directory, and the backend would open a file instead of staying in memory.
  return dir.empty() ? std::filesystem::path() : dir / file;
}
}  // namespace

LocalServices::LocalServices(const std::filesystem::path& dir)
    : analytics(queue, Under(dir, "analytics.jsonl")),
      eventStats(queue, Under(dir, "eventstats.jsonl")),
      attribution(queue, Under(dir, "attribution.jsonl")),
      social(queue, Under(dir, "social.jsonl")),
      clipShare(queue, Under(dir, "clipshare.jsonl"), dir),
      publisher(queue, messages),
      backend(queue, Under(dir, LocalBackend::FILE_NAME)),
      backendClient(backend),
      _engine(eng::Engine::TryCurrent()) {
  Services::SetAnalytics(&analytics);
  Services::SetEventStats(&eventStats);
  Services::SetAttribution(&attribution);
  Services::SetSocial(&social);
  Services::SetClipShare(&clipShare);
  Services::SetPublisher(&publisher);
  Services::SetDevice(&device);
  // Callers get the client, which was built on the local backend, rather than the backend itself.
  Services::SetBackend(&backendClient);
  // The statistics of the game's shipped boards, as the service's operator sets them up: a player's
  // best is kept (a lower upload never replaces it), the daily board starts afresh each UTC day.
  backend.ConfigureStatistic("highscore", LocalBackend::ResetPeriod::Never, LocalBackend::Aggregation::Max);
  backend.ConfigureStatistic("highscore_daily", LocalBackend::ResetPeriod::Day,
                             LocalBackend::Aggregation::Max);
  if (_engine) _engine->AddSystem(this);
}

LocalServices::~LocalServices() {
  if (_engine) _engine->RemoveSystem(this);
  // Each slot is cleared only if it still holds this object's service, so a replacement registered
  // in the meantime stays in place.
  if (Services::Analytics() == &analytics) Services::SetAnalytics(nullptr);
  if (Services::EventStats() == &eventStats) Services::SetEventStats(nullptr);
  if (Services::Attribution() == &attribution) Services::SetAttribution(nullptr);
  if (Services::Social() == &social) Services::SetSocial(nullptr);
  if (Services::ClipShare() == &clipShare) Services::SetClipShare(nullptr);
  if (Services::Publisher() == &publisher) Services::SetPublisher(nullptr);
  if (Services::Device() == &device) Services::SetDevice(nullptr);
  if (Services::Backend() == &backendClient) Services::SetBackend(nullptr);
}

}  // namespace sdk
