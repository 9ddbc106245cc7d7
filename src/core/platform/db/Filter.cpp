// Parsing and evaluating filter expressions; see Filter.h.
#include "core/platform/db/Filter.h"

#include "core/platform/text/SysUtils.h"

namespace {

// Bytes from 0x80 up count as name bytes, so a UTF-8 letter such as "Ñ" stays inside one field
// name instead of ending the word.
bool IsNameByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Recursive descent over the text; builds the nodes of the expression.
class FilterParser {
 public:
  FilterParser(const std::string& text, const TableData& data, FilterExpression& out)
      : text_(text), data_(data), out_(out) {}

  void Run() {
    out_.root_ = Expression();
    SkipBlanks();
    // Anything left after the outermost expression is an error, so a stray ')' or a missing "and"
    // between two comparisons is reported rather than ignored.
    if (pos_ < text_.size()) Error("sobra texto");
  }

 private:
  [[noreturn]] void Error(const std::string& what) const {
    // The reported position is 1-based: pos_ 0 is shown as position 1.
    throw EDatabaseError("Filtro no válido en la tabla '" + data_.name + "': " + what + " en la posición " +
                         std::to_string(pos_ + 1) + " de \"" + text_ + "\".");
  }

  void SkipBlanks() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == '\n')) {
      ++pos_;
    }
  }

  // The next word (a field name or a keyword) without taking it.
  std::string PeekWord() {
    SkipBlanks();
    size_t end = pos_;
    while (end < text_.size() && IsNameByte(static_cast<unsigned char>(text_[end]))) ++end;
    return text_.substr(pos_, end - pos_);
  }

  // A whole word is compared, so a field named ORDEN is not taken as the keyword OR. Case is
  // ignored, so "and", "And" and "AND" all match.
  bool TakeKeyword(const char* keyword) {
    const std::string word = PeekWord();
    if (word.empty() || UpperCase(word) != keyword) return false;
    pos_ += word.size();
    return true;
  }

  // Nodes refer to each other by index in nodes_. A node is added after its children, and the
  // index the top call returns is the root.
  int Add(FilterExpression::Node node) {
    out_.nodes_.push_back(std::move(node));
    return static_cast<int>(out_.nodes_.size()) - 1;
  }

  // Or is the loosest level, and the loop makes it left-associative. "A='1' or B='2' and C='3'"
  // parses as Or(A, And(B, C)), because Term takes the And first.
  int Expression() {
    int left = Term();
    while (TakeKeyword("OR")) {
      FilterExpression::Node node;
      node.kind = FilterExpression::Node::Or;
      node.left = left;
      node.right = Term();
      left = Add(std::move(node));
    }
    return left;
  }

  int Term() {
    int left = Factor();
    while (TakeKeyword("AND")) {
      FilterExpression::Node node;
      node.kind = FilterExpression::Node::And;
      node.left = left;
      node.right = Factor();
      left = Add(std::move(node));
    }
    return left;
  }

  // A parenthesis restarts at Expression, so "(A='1' or B='2') and C='3'" overrides the usual
  // binding.
  int Factor() {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '(') {
      ++pos_;
      const int inner = Expression();
      SkipBlanks();
      if (pos_ >= text_.size() || text_[pos_] != ')') Error("falta ')'");
      ++pos_;
      return inner;
    }
    return Comparison();
  }

  int Comparison() {
    FilterExpression::Node node;
    const std::string name = PeekWord();
    if (name.empty()) Error("se esperaba el nombre de un campo");
    node.field = data_.FindField(name);
    // FindField returns a negative index for an unknown name, and the error names the field as
    // written.
    if (node.field < 0) Error("no existe el campo '" + name + "'");
    pos_ += name.size();
    SkipBlanks();
    if (text_.compare(pos_, 2, "<>") == 0) {
      node.notEqual = true;
      pos_ += 2;
    } else if (pos_ < text_.size() && text_[pos_] == '=') {
      ++pos_;
    } else {
      Error("se esperaba '=' o '<>'");
    }
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '\'') {
      ++pos_;
      for (;;) {
        if (pos_ >= text_.size()) Error("falta la comilla que cierra el texto");
        if (text_[pos_] == '\'') {
          // A doubled quote inside the text stands for one quote: 'O''Neil' reads as O'Neil.
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
            node.value.push_back('\'');
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        node.value.push_back(text_[pos_++]);
      }
    } else {
      const size_t start = pos_;
      // Only a sign, digits, '.' and ',' are taken, so "2,5" is one value. ReadNumber then decides
      // whether it reads as a number.
      if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) ++pos_;
      while (pos_ < text_.size() && (IsDigit(text_[pos_]) || text_[pos_] == '.' || text_[pos_] == ','))
        ++pos_;
      node.value = text_.substr(start, pos_ - start);
      double number = 0;
      if (node.value.empty() || !ReadNumber(node.value, number)) {
        // The position is moved back to where the value starts, so the error points at the value
        // itself.
        pos_ = start;
        Error("se esperaba un texto entre comillas o un número");
      }
      node.quoted = false;
    }
    return Add(std::move(node));
  }

  const std::string& text_;
  const TableData& data_;
  FilterExpression& out_;
  size_t pos_ = 0;
};

std::unique_ptr<FilterExpression> FilterExpression::Parse(const std::string& text, const TableData& data) {
  auto expression = std::make_unique<FilterExpression>();
  FilterParser(text, data, *expression).Run();
  return expression;
}

bool FilterExpression::Equal(const DBValue& cell, TFieldType type, const std::string& value, bool quoted) {
  // An empty field matches only a quoted empty text. FIELD='' is true, and FIELD<>'' is false, for
  // an empty field.
  if (cell.kind == DBValue::Null) return quoted && value.empty();
  // A number in a non-text column compares by value when the filter text reads as a number: a cell
  // of 2 equals '2.0'. Otherwise the number's formatted text is compared exactly.
  if (cell.kind == DBValue::Number && type != ftString) {
    double number = 0;
    if (ReadNumber(value, number)) return cell.number == number;
  }
  return DBValueText(cell) == value;
}

bool FilterExpression::Matches(const TableData& data, int row) const { return Evaluate(root_, data, row); }

bool FilterExpression::Evaluate(int index, const TableData& data, int row) const {
  const Node& node = nodes_[index];
  switch (node.kind) {
    case Node::And:
      // The && and || short-circuit, so the right side is not evaluated once the left side decides
      // the result.
      return Evaluate(node.left, data, row) && Evaluate(node.right, data, row);
    case Node::Or:
      return Evaluate(node.left, data, row) || Evaluate(node.right, data, row);
    case Node::Compare: {
      const bool equal =
          Equal(data.At(row, node.field), data.fields[node.field].DataType, node.value, node.quoted);
      return node.notEqual ? !equal : equal;
    }
  }
  // This line is reached only for a node kind outside the three handled above.
  return false;
}
