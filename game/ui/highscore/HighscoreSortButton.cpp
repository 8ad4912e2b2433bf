#include "game/ui/highscore/HighscoreSortButton.h"

#include "engine/platform/Localization.h"
#include "game/framework/managers/LanguageManager.h"

void HighscoreSortButton::Fields(eng::FieldVisitor& v) {
  v("_list", _list);
  v("_column", _column);
  v("_label", _label);
  v("_term", _term);
}

void HighscoreSortButton::OnCreate() {
  UISortButton::OnCreate();
  if (LanguageManager* manager = LanguageManager::script()) manager->RegisterCustomLocalization(this);
}

void HighscoreSortButton::OnDestroy() {
  if (LanguageManager::HasInstance())
    if (LanguageManager* manager = LanguageManager::script()) manager->RemoveCustomLoclization(this);
  UISortButton::OnDestroy();
}

void HighscoreSortButton::OnStart() {
  UpdateLabel();
}

void HighscoreSortButton::Apply() {
  UpdateLabel();
  HighscoreList* list = _list.Get();
  if (!list) return;
  // A column going back to no sorting only restores the rank order when it was the one sorting:
  // a group resets the previous column after the new one was chosen.
  if (sortMode() == SortMode::NONE && list->sortColumn() != _column) return;
  list->SetSort(_column, sortMode());
}

void HighscoreSortButton::UpdateLabel() {
  eng::Text* label = _label.Get();
  if (!label) return;
  const eng::Localization* texts = eng::Localization::TryCurrent();
  std::string name = texts ? texts->GetTranslation(_term) : std::string();
  if (name.empty()) name = _term;
  switch (sortMode()) {
    case SortMode::ASCENDING: name += " \u25B2"; break;
    case SortMode::DESCENDING: name += " \u25BC"; break;
    case SortMode::NONE: break;
  }
  label->SetText(name);
}
