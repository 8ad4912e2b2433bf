#pragma once
// Marks a component class offered by name in an authoring list (UI animation components, button
// add-ons). Only the authoring tools read it.
#include <string>
#include <utility>

class ComponentAttribute {
 public:
  ComponentAttribute(std::string name, bool showInList) : _name(std::move(name)), _showInList(showInList) {}
  const std::string& Name() const { return _name; }
  bool ShowInList() const { return _showInList; }

 private:
  std::string _name;
  bool _showInList;
};
