#include <QAction>
#include <QLineEdit>

#include "calculation/inputs.hpp"
#include "calculation/number_format.hpp"
#include "shell/ui/tform1.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/text_conversion.hpp"

// The calculator tool: works out a number for the value field that last had the focus.
namespace orvanta::ui {

void TForm1::MI_CalculadoraClick() {
  QLineEdit* field = nullptr;
  for (QLineEdit* edit : Edit_Valor) {
    if (ToCp1252(edit->objectName()) == Edit_Ativo_) field = edit;
  }
  const std::string field_text = field != nullptr ? ToCp1252(field->text()) : std::string();
  if (Edit_Ativo_.empty()) {
    calculator_value_ = 0;
  } else if (field != nullptr) {
    calculator_value_ = PCFormatNum(Linha_Config(), field_text);
  }
  // Any other name leaves the value of the previous use.
  const double starting_value = calculator_value_;

  const char symbol = Ler_Config(Linha_Config()).SimboloD;
  const std::optional<double> result =
      dialogs_.Calculator(this, MenuCaption("MI_Calculadora"), calculator_value_,
                          ToQString(std::string_view(&symbol, 1)).at(0));
  if (!result) return;
  calculator_value_ = *result;
  if (field == nullptr) return;
  // The calculator holds about fifteen digits; confirmed as it started, the field keeps every
  // digit of the number it holds.
  field->setText(ToQString(*result == starting_value ? NormalizeField(field_text, Linha_Config())
                                                     : PFormatNumInt(Linha_Config(), *result)));
}

}  // namespace orvanta::ui
