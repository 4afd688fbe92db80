#pragma once

#include <QString>
#include <array>
#include <string>

#include "calculation/calculation_block.hpp"
#include "calculation/inputs.hpp"
#include "calculation/operation_list.hpp"

class QCheckBox;
class QLineEdit;
class QWidget;

namespace orvanta::ui {

class ExportDialogs;

// The main window's ten value fields and its operation boxes in the core's form, the field
// that last had the focus (Edit_Ativo), and the calculator that fills it.
class ValueFields {
 public:
  ValueFields(const std::array<QLineEdit*, kFieldCount>& fields,
              const std::array<QCheckBox*, kOperationCount>& boxes);

  FieldTexts Texts() const;
  // Every field shows its text; ShowChanged leaves alone a field that already shows its own.
  void Show(const FieldTexts& texts);
  void ShowChanged(const FieldTexts& texts);
  // In the order of kOperationList.
  OperationFlags Flags() const;
  void ShowFlags(const OperationFlags& flags);
  // Every field "0" in the notation of `settings_line`, and no box ticked.
  void Clear(const std::string& settings_line);

  // A field that gets the focus becomes Edit_Ativo; one that loses it shows its number written
  // as `settings_line` writes it.
  void Enter(std::size_t field);
  void Leave(std::size_t field, const std::string& settings_line);
  const std::string& Edit_Ativo() const { return Edit_Ativo_; }
  void ClearActive() { Edit_Ativo_.clear(); }

  // Once a new settings line has taken effect, the numbers written with `old_settings_line`
  // are written in the new notation, so each keeps its value.
  void RewriteInNewNotation(const std::string& old_settings_line,
                            const std::string& new_settings_line);

  // The calculator, started from the number in Edit_Ativo; what it confirms goes there.
  void Calculate(QWidget* window, ExportDialogs& dialogs, const QString& title,
                 const std::string& settings_line);

 private:
  std::array<QLineEdit*, kFieldCount> fields_;
  std::array<QCheckBox*, kOperationCount> boxes_;
  std::string Edit_Ativo_;
  // The calculator's value, kept between uses.
  double calculator_value_ = 0;
};

}  // namespace orvanta::ui
