/*
 * Carries text and ticks between the input widgets and the Windows-1252 strings and flags of the
 * calculation code, and rewrites numbers when a field loses the focus or the notation changes.
 * Enter remembers a field by its object name and Calculate finds it again by comparing names, so
 * the fields need distinct ones. No settings line is kept here: each call works with the one it is
 * given.
 */
#include "shell/ui/value_fields.hpp"

#include <QCheckBox>
#include <QLineEdit>
#include <optional>

#include "calculation/number_format.hpp"
#include "export/ui/export_dialogs.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

ValueFields::ValueFields(const std::array<QLineEdit*, kFieldCount>& fields,
                         const std::array<QCheckBox*, kOperationCount>& boxes)
    : fields_(fields), boxes_(boxes) {}

FieldTexts ValueFields::Texts() const {
  FieldTexts texts;
  for (std::size_t i = 0; i < kFieldCount; ++i) texts[i] = ToCp1252(fields_[i]->text());
  return texts;
}

void ValueFields::Show(const FieldTexts& texts) {
  for (std::size_t i = 0; i < kFieldCount; ++i) fields_[i]->setText(ToQString(texts[i]));
}

// Setting a text, even an equal one, moves the cursor to the end and drops the selection and the
// undo history, so equal fields are skipped.
void ValueFields::ShowChanged(const FieldTexts& texts) {
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (ToCp1252(fields_[i]->text()) != texts[i]) fields_[i]->setText(ToQString(texts[i]));
  }
}

OperationFlags ValueFields::Flags() const {
  OperationFlags flags = NoOperation();
  for (std::size_t i = 0; i < boxes_.size(); ++i) flags[i] = boxes_[i]->isChecked();
  return flags;
}

void ValueFields::ShowFlags(const OperationFlags& flags) {
  for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setChecked(flags[i]);
}

void ValueFields::Clear(const std::string& settings_line) {
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    fields_[i]->setText(QStringLiteral("0"));
    // Leave gives the zero the form a typed number takes; the active field and the calculator's
    // value are not reset.
    Leave(i, settings_line);
  }
  ShowFlags(NoOperation());
}

void ValueFields::Enter(std::size_t field) {
  Edit_Ativo_ = ToCp1252(fields_[field]->objectName());
}

void ValueFields::Leave(std::size_t field, const std::string& settings_line) {
  QLineEdit* edit = fields_[field];
  edit->setText(ToQString(NormalizeField(ToCp1252(edit->text()), settings_line)));
}

void ValueFields::RewriteInNewNotation(const std::string& old_settings_line,
                                       const std::string& new_settings_line) {
  // Decimal places, hidden decimals and the leading zero change nothing in the main window.
  if (SameNotation(old_settings_line, new_settings_line)) return;
  for (QLineEdit* edit : fields_) {
    // The qualified name is needed: inside the class the bare one finds this method, not the free
    // function.
    edit->setText(ToQString(orvanta::RewriteInNewNotation(ToCp1252(edit->text()), old_settings_line,
                                                          new_settings_line)));
  }
}

void ValueFields::Calculate(QWidget* window, ExportDialogs& dialogs, const QString& title,
                            const std::string& settings_line) {
  QLineEdit* field = nullptr;
  for (QLineEdit* edit : fields_) {
    if (ToCp1252(edit->objectName()) == Edit_Ativo_) field = edit;
  }
  const std::string field_text = field != nullptr ? ToCp1252(field->text()) : std::string();
  // No active field starts the calculator from 0, a found one from its number.
  if (Edit_Ativo_.empty()) {
    calculator_value_ = 0;
  } else if (field != nullptr) {
    calculator_value_ = PCFormatNum(settings_line, field_text);
  }
  // Any other name leaves the value of the previous use.
  const double starting_value = calculator_value_;

  const char symbol = Ler_Config(settings_line).SimboloD;
  // The explicit length matters, as a lone char has no terminator.
  const std::optional<double> result = dialogs.Calculator(
      window, title, calculator_value_, ToQString(std::string_view(&symbol, 1)).at(0));
  if (!result) return;
  // Stored before the field check, so a confirmed result is kept for the next use even when no
  // field takes it; cancelling returns earlier and leaves the field as it was.
  calculator_value_ = *result;
  if (field == nullptr) return;
  // The calculator holds about fifteen digits; confirmed as it started, the field keeps every
  // digit of the number it holds.
  field->setText(ToQString(*result == starting_value ? NormalizeField(field_text, settings_line)
                                                     : PFormatNumInt(settings_line, *result)));
}

}  // namespace orvanta::ui
