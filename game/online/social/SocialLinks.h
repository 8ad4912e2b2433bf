#pragma once
// A web address that buttons open (the studio's social page, say), set in content. Content whose
// address the URL opener would refuse is refused when it is read.
#include <string>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Asset.h"

class SocialLinks : public eng::Asset, public eng::ContentValidated {
  ENG_TYPE(SocialLinks, eng::Asset)

  std::string link;

  void Fields(eng::FieldVisitor& v) { v("link", link); }
  void ValidateContent(eng::ContentIssues& issues) override;
};
