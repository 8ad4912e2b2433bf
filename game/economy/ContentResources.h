#pragma once
// The game's resources served from the content database. Templates are found by resource name
// ("templates/<name>.json", a manager's class name for instance). An asset path is either a content
// path ("data/coins.json", "templates/Foo.json") or a resource name without extension, looked up as
// "data/<name>.json" and then "<name>.json"; a name with no such file is none, without an error
// (callers report what they miss). Broken content is logged by the database and is none too.
#include "game/framework/Resources.h"

namespace eng {
class ContentDatabase;
}

class ContentResources final : public IResourceSource {
 public:
  // The database must outlive this source.
  explicit ContentResources(eng::ContentDatabase& content) : _content(content) {}

  const eng::GameObject* FindTemplate(const std::string& name) override;
  eng::Object* LoadAsset(const std::string& path) override;

 private:
  eng::ContentDatabase& _content;
};
