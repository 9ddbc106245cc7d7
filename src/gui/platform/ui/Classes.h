// The object roots of the window layer: TObject, TComponent with its owner and name, TStrings,
// and the event-handler convention every window uses.
//
// Handlers. An event is a public std::function member named as the form code expects it
// (OnClick, OnChange, OnCloseQuery, ...) whose first argument is the sender, followed by the
// by-reference arguments a handler may set (bool& CanClose, bool& AllowChange, TCloseAction& Action).
// A form binds its own methods in one place, apart from where its controls are declared:
//
//     SBAbrir->OnClick = Bind(this, &TForm1::SBAbrirClick);          // void SBAbrirClick(TObject*)
//     PageControl1->OnChanging = [this](TObject*, bool& allow) { allow = PuedeCambiar(); };
//
// An empty std::function means "no handler". A handler may reassign or clear itself while it runs.
//
// Ownership. A component belongs to its owner (a form belongs to Application, a control to its
// form) and is destroyed with it, the last created first. Deleting a component with `delete`
// removes it from its owner first; a form's OnDestroy runs before any part of the form is torn
// down (see TComponent::BeforeDestruction). Components are always created with `new` (or through
// Create<T>, Application->CreateForm), never on the stack.
//
// Texts are UTF-8 std::string throughout.
#pragma once

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Turns a member function into a handler: Bind(this, &TForm1::SBAbrirClick).
template <class C, class... Args>
std::function<void(Args...)> Bind(C* object, void (C::*method)(Args...)) {
  return [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
}

// Runs a handler that the windowing system started (a click, a key, a focus move, a window
// shown or activated): an exception it throws is shown in the application's exception box
// instead of unwinding through the toolkit, and the program goes on.
void HandleCurrentException() noexcept;  // inside a catch block; defined with TApplication
template <class F>
void Guarded(F&& body) noexcept {
  try {
    body();
  } catch (...) {
    HandleCurrentException();
  }
}

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* Owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  // `delete component` runs BeforeDestruction on the whole object first (a form fires its
  // OnDestroy there, while its members are still alive), then the destructors.
  void operator delete(TComponent* p, std::destroying_delete_t);

  const std::string& Name() const { return name_; }
  virtual void SetName(const std::string& name) { name_ = name; }
  TComponent* Owner() const { return owner_; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(static_cast<size_t>(index)); }
  // The owned component with that name, compared without regard to case; nullptr when none.
  TComponent* FindComponent(const std::string& name) const;
  // True from the start of BeforeDestruction: no event fires any more.
  bool Destroying() const { return destroying_; }

 protected:
  virtual void BeforeDestruction() {}
  // Lets go of the owned components without freeing them (when freeing them is no longer safe).
  void ForgetComponents() { components_.clear(); }

 private:
  void RemoveComponent(TComponent* component);

  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  std::string name_;
  int tag_ = 0;
  bool destroying_ = false;
};

// What changed in a TStrings, for the control that shows it.
enum class TStringsChange { Added, Reset };

// An ordered list of texts: the items of a radio group or a combo box, the lines of a memo.
// Indexes run from 0; an index outside 0..Count()-1 throws EStringListError. IndexOf compares
// without regard to case, since the lists hold names typed by users. Text joins the lines with CR LF and SetText splits
// at LF (a CR before it is dropped).
class EStringListError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class TStrings {
 public:
  TStrings() = default;
  TStrings(std::initializer_list<std::string> lines) : lines_(lines) {}
  // Copying copies the texts only, never the owner's hook.
  TStrings(const TStrings& other) : lines_(other.lines_) {}
  TStrings& operator=(const TStrings& other);

  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& operator[](int index) const { return Strings(index); }
  const std::string& Strings(int index) const;
  void Put(int index, const std::string& text);
  int Add(const std::string& text);
  void Insert(int index, const std::string& text);
  void Delete(int index);
  void Clear();
  int IndexOf(const std::string& text) const;
  std::string Text() const;
  void SetText(const std::string& text);
  void Assign(const TStrings& other) { *this = other; }
  void Assign(const std::vector<std::string>& lines);
  // Between BeginUpdate and EndUpdate the owner hears of nothing; EndUpdate reports one reset.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  std::vector<std::string>::const_iterator begin() const { return lines_.begin(); }
  std::vector<std::string>::const_iterator end() const { return lines_.end(); }
  const std::vector<std::string>& Lines() const { return lines_; }

  // Set by the control that shows the list.
  std::function<void(TStringsChange change, int index)> OnChanged;

 private:
  void Changed(TStringsChange change, int index);
  void Check(int index) const;

  std::vector<std::string> lines_;
  int updating_ = 0;
};
