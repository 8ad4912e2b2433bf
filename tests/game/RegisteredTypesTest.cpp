// Every reflected type of the program, checked as a whole: one name per authored field.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Reflection.h"

namespace {

// Counts the top-level names a type's field declaration visits.
class NameCounter final : public eng::FieldVisitor {
 public:
  std::map<std::string, int> counts;
  void Bool(const char* n, bool&) override { Count(n); }
  void Int(const char* n, int&) override { Count(n); }
  void Float(const char* n, float&) override { Count(n); }
  void String(const char* n, std::string&) override { Count(n); }
  void Vector2(const char* n, eng::Vec2&) override { Count(n); }
  void Vector3(const char* n, eng::Vec3&) override { Count(n); }
  void Colour(const char* n, eng::Color&) override { Count(n); }
  void RectValue(const char* n, eng::Rect&) override { Count(n); }
  void Enum(const char* n, eng::EnumAccess&) override { Count(n); }
  void Reference(const char* n, eng::RefAccess&) override { Count(n); }
  void List(const char* n, eng::ListAccess&) override { Count(n); }
  void Record(const char* n, eng::RecordAccess&) override { Count(n); }

 private:
  void Count(const char* n) { ++counts[n]; }
};

}  // namespace

// A base's fields are visited by the type macro; a class that also visits them itself would read,
// clone and report every base field twice (a bad value listed twice by the content check).
TEST(RegisteredTypes, EveryTypeVisitsEachFieldNameOnce) {
  int checked = 0;
  for (const eng::TypeInfo* type : eng::TypeInfo::all()) {
    if (!type->factory) continue;
    std::unique_ptr<eng::Object> instance = type->factory();
    ASSERT_NE(instance, nullptr) << type->fullName;
    NameCounter counter;
    instance->VisitFields(counter);
    for (const auto& [name, count] : counter.counts)
      EXPECT_EQ(count, 1) << type->fullName << " visits the field \"" << name << "\" " << count << " times";
    ++checked;
  }
  EXPECT_GT(checked, 300) << "the program's types did not register";
}
