// Fields, field definitions and data sources; see DB.h.
#include "core/platform/db/DB.h"

#include <algorithm>
#include <cmath>

#include "core/platform/db/DBTables.h"
#include "core/platform/db/TableStore.h"
#include "core/platform/text/SysUtils.h"

namespace {

// A text of nothing but blanks counts as empty, so AsFloat reads it as 0 and a number field
// written with it is left empty.
bool IsBlankText(const std::string& text) { return Trim(text).empty(); }

// The first `size` characters of a UTF-8 text (a character is never split).
std::string CutToCharacters(const std::string& text, int size) {
  // A size of 0 or less means no limit, so the whole text is kept.
  if (size <= 0) return text;
  int characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Bytes of the form 10xxxxxx continue the character already counted; skipping them keeps every
    // multi-byte character whole. With size 2, "añb" counts 'a' at byte 0 and 'ñ' at byte 1, skips
    // byte 2, and reaches 'b' at byte 3 with 2 counted, giving "añ".
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    // The cut falls on the first byte of character size + 1.
    if (characters == size) return text.substr(0, i);
    ++characters;
  }
  return text;
}

// 2147483647.4 rounds to 2147483647 and fits; 2147483647.5 rounds to 2147483648 and throws.
int RoundToInt(double value, const std::string& table, const std::string& field) {
  const double rounded = std::round(value);  // halves away from zero
  // The negated test also rejects NaN, since every comparison with NaN is false.
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
    throw EDatabaseError("El valor del campo '" + field + "' de la tabla '" + table +
                         "' no cabe en un número entero.");
  }
  return static_cast<int>(rounded);
}

}  // namespace

// O'Brien becomes 'O''Brien'.
std::string QuotedStr(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') quoted.push_back('\'');
    quoted.push_back(c);
  }
  quoted.push_back('\'');
  return quoted;
}

// ---- field definitions ------------------------------------------------------------------------

void TFieldDefs::Add(const std::string& name, TFieldType type, int size) {
  // Only a text keeps a size, and a negative size becomes 0 (no limit); number fields always have
  // size 0.
  items_.push_back(TFieldDef{name, type, type == ftString ? std::max(size, 0) : 0});
}

const TFieldDef& TFieldDefs::Items(int index) const {
  if (index < 0 || index >= Count()) {
    throw EDatabaseError("No hay definición de campo en la posición " + std::to_string(index) + ".");
  }
  return items_[index];
}

// ---- fields -----------------------------------------------------------------------------------

double TField::TextAsFloat(const std::string& text) const {
  // Blank text reads as 0 instead of failing; any other text that ReadNumber rejects throws,
  // naming the field and the table.
  if (IsBlankText(text)) return 0;
  double value = 0;
  if (!ReadNumber(text, value)) {
    throw EDatabaseError("'" + text + "' no es un número válido (campo '" + FieldName() + "' de la tabla '" +
                         table_->TableName() + "').");
  }
  return value;
}

// AsInteger goes through AsFloat, so a stored text "2,5" gives 3 and "-2,5" gives -3.
int TField::AsInteger() const { return RoundToInt(AsFloat(), table_->TableName(), FieldName()); }

void TField::SetAsString(const std::string& value) {
  const TFieldDef& def = table_->FieldDef(index_);
  // A text field keeps the cut text; WriteValue then stores an empty text as empty (null).
  if (def.DataType == ftString) {
    table_->WriteValue(index_, DBValue::MakeText(CutToCharacters(value, def.Size)));
    return;
  }
  if (IsBlankText(value)) {
    table_->WriteValue(index_, DBValue{});
    return;
  }
  double number = 0;
  const bool read = ReadNumber(value, number);
  // An integer field rejects fractions instead of rounding them: "2,5" throws while "3,0" reads as
  // 3 and is stored. The throw comes before WriteValue, so the field keeps its value.
  if (!read || (def.DataType == ftInteger && std::nearbyint(number) != number)) {
    throw EDatabaseError("'" + value + "' no es un valor válido para el campo " +
                         (def.DataType == ftInteger ? "entero '" : "numérico '") + def.Name +
                         "' de la tabla '" + table_->TableName() + "'.");
  }
  table_->WriteValue(index_, DBValue::MakeNumber(number));
}

void TField::SetAsFloat(double value) {
  const TFieldDef& def = table_->FieldDef(index_);
  switch (def.DataType) {
    case ftString:
      // A number written to a text field is stored as its FloatToStr text, cut to the field's
      // size.
      table_->WriteValue(index_, DBValue::MakeText(CutToCharacters(FloatToStr(value), def.Size)));
      return;
    case ftFloat:
      table_->WriteValue(index_, DBValue::MakeNumber(value));
      return;
    case ftInteger:
      // Unlike SetAsString, SetAsFloat rounds a fraction for an integer field, and throws when the
      // result is outside 32 bits.
      table_->WriteValue(index_, DBValue::MakeNumber(RoundToInt(value, table_->TableName(), def.Name)));
      return;
  }
}

void TField::SetAsInteger(int value) {
  const TFieldDef& def = table_->FieldDef(index_);
  if (def.DataType == ftString) {
    table_->WriteValue(index_, DBValue::MakeText(CutToCharacters(IntToStr(value), def.Size)));
    return;
  }
  // Float and integer fields alike store the int as a double.
  table_->WriteValue(index_, DBValue::MakeNumber(value));
}

// WriteValue throws unless the table is being edited or a record added.
void TField::Clear() { table_->WriteValue(index_, DBValue{}); }

// ---- data sources -----------------------------------------------------------------------------

TDataSource::~TDataSource() {
  // Detaching stops the table from notifying a destroyed source.
  if (dataSet_ != nullptr) dataSet_->DetachDataSource(this);
}

void TDataSource::SetDataSet(TTable* table) {
  // Setting the same table again does nothing and sends no event.
  if (table == dataSet_) return;
  if (dataSet_ != nullptr) dataSet_->DetachDataSource(this);
  dataSet_ = table;
  if (dataSet_ != nullptr) dataSet_->AttachDataSource(this);
  // Sent even when the source was set to no table, so the controls learn that their table is gone.
  Notify(deDataSetChange);
}

TDataSetState TDataSource::State() const { return dataSet_ != nullptr ? dataSet_->State() : dsInactive; }

int TDataSource::AddLink(Link link) {
  // Ids start at 1 and go up, so removing one id never removes a link added later.
  links_.emplace_back(nextId_, std::move(link));
  return nextId_++;
}

void TDataSource::RemoveLink(int id) {
  // An unknown id removes nothing.
  links_.erase(std::remove_if(links_.begin(), links_.end(), [id](const auto& l) { return l.first == id; }),
               links_.end());
}

void TDataSource::Notify(TDataEvent event) {
  // A link may remove itself (or others) while being told: walk a copy.
  const auto links = links_;
  for (const auto& link : links) {
    // An empty function is skipped.
    if (link.second) link.second(event);
  }
}
