// Components, their owners and string lists; see Classes.h.
#include "gui/platform/ui/Classes.h"

#include <QString>
#include <algorithm>

// The owner's list keeps creation order, which the destructor and FindComponent rely on.
TComponent::TComponent(TComponent* Owner) : owner_(Owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  // Set first, so Destroying() is true while the owned components are deleted.
  destroying_ = true;
  // The last created goes first, so a component made after another, and perhaps using it, goes
  // before it; each leaves this list itself.
  while (!components_.empty()) delete components_.back();
  // Leaving the owner's list is what lets the owner's own destructor loop move on to its next
  // component.
  if (owner_) owner_->RemoveComponent(this);
}

// BeforeDestruction is a virtual call made before any destructor runs, so it reaches the most
// derived override with every member alive; a component already destroying skips it.
void TComponent::operator delete(TComponent* p, std::destroying_delete_t) {
  if (!p->destroying_) {
    p->destroying_ = true;
    p->BeforeDestruction();
  }
  // The address of the whole object is taken while its dynamic type is still known, because p may
  // point to a TComponent part that does not start the allocation and the destructor ends that
  // type information.
  void* whole = dynamic_cast<void*>(p);
  p->~TComponent();
  ::operator delete(whole);
}

// A component not in the list is ignored.
void TComponent::RemoveComponent(TComponent* component) {
  auto found = std::find(components_.begin(), components_.end(), component);
  if (found != components_.end()) components_.erase(found);
}

// Returns the first match in creation order.
TComponent* TComponent::FindComponent(const std::string& name) const {
  const QString wanted = QString::fromStdString(name);
  for (TComponent* component : components_) {
    if (QString::fromStdString(component->Name()).compare(wanted, Qt::CaseInsensitive) == 0) return component;
  }
  return nullptr;
}

// ---- TStrings ------------------------------------------------------------------------------

TStrings& TStrings::operator=(const TStrings& other) {
  // Self-assignment changes nothing; only the texts are copied, OnChanged stays, and the reset
  // index -1 stands for the whole list.
  if (this != &other) {
    lines_ = other.lines_;
    Changed(TStringsChange::Reset, -1);
  }
  return *this;
}

void TStrings::Check(int index) const {
  // Shared by every indexed access; the bad index goes into the message.
  if (index < 0 || index >= Count())
    throw EStringListError("Índice de lista fuera de límites (" + std::to_string(index) + ")");
}

const std::string& TStrings::Strings(int index) const {
  Check(index);
  return lines_[static_cast<size_t>(index)];
}

void TStrings::Put(int index, const std::string& text) {
  Check(index);
  lines_[static_cast<size_t>(index)] = text;
  Changed(TStringsChange::Reset, index);
}

int TStrings::Add(const std::string& text) {
  lines_.push_back(text);
  Changed(TStringsChange::Added, Count() - 1);
  return Count() - 1;
}

// An index equal to Count appends: with three lines, Insert(3, s) reports Added at 3, while
// Insert(1, s) reports Reset at 1.
void TStrings::Insert(int index, const std::string& text) {
  if (index != Count()) Check(index);
  lines_.insert(lines_.begin() + index, text);
  Changed(index == Count() - 1 ? TStringsChange::Added : TStringsChange::Reset, index);
}

void TStrings::Delete(int index) {
  Check(index);
  lines_.erase(lines_.begin() + index);
  Changed(TStringsChange::Reset, index);
}

void TStrings::Clear() {
  // Clearing an empty list reports nothing.
  if (lines_.empty()) return;
  lines_.clear();
  Changed(TStringsChange::Reset, -1);
}

int TStrings::IndexOf(const std::string& text) const {
  const QString wanted = QString::fromStdString(text);
  for (int i = 0; i < Count(); ++i) {
    if (QString::fromStdString(lines_[static_cast<size_t>(i)]).compare(wanted, Qt::CaseInsensitive) == 0)
      return i;
  }
  return -1;
}

// Every line, the last included, ends in CR LF; an empty list gives an empty text.
std::string TStrings::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// "a\r\nb" gives a and b; "a\n\n" gives a and one empty line; an empty text gives no lines.
void TStrings::SetText(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty()) lines.push_back(line);
  Assign(lines);
}

void TStrings::Assign(const std::vector<std::string>& lines) {
  lines_ = lines;
  Changed(TStringsChange::Reset, -1);
}

void TStrings::EndUpdate() {
  // Calls nest: only the outermost EndUpdate reports, and one without a BeginUpdate is ignored.
  if (updating_ > 0 && --updating_ == 0) Changed(TStringsChange::Reset, -1);
}

void TStrings::Changed(TStringsChange change, int index) {
  if (updating_ > 0 || !OnChanged) return;
  // The hook is copied before it runs, so a handler that reassigns or clears OnChanged does not
  // destroy the function being run.
  auto hook = OnChanged;
  hook(change, index);
}
