/*
 * Joins the calculation buffer, the working rendered from it, the selected calculation and the
 * file name into one open document. Edits go to the buffer first and the working is then told what
 * to show, since it renders from that same buffer. Selection 0 means none, and the calculating
 * methods then store nothing. New, Load and a successful save remember the buffer's revision, and
 * any later difference from it is unsaved work.
 */
#include "document/document_controller.hpp"

#include "calculation/fraction_exercise.hpp"
#include "calculation/number_format.hpp"
#include "document/recalculation.hpp"

namespace orvanta {

// The working is bound to the buffer member, which is declared before it and so already exists
// here.
DocumentController::DocumentController(WorkingSettings settings)
    : working_(Buffer_Calculos_), saved_revision_(Buffer_Calculos_.Revision()) {
  working_.SetSettings(std::move(settings));
}

void DocumentController::SelectCalculation(int calculation) {
  // Any number outside 1 to Count() selects nothing instead of keeping the old selection.
  Calculo_Atual_ = calculation >= 1 && calculation <= Buffer_Calculos_.Count() ? calculation : 0;
}

void DocumentController::SetSettings(WorkingSettings settings) {
  const std::string old_line = working_.Settings().settings_line;
  // Refers into `settings`, so it may be used only until the move at the end.
  const std::string& new_line = settings.settings_line;
  // Decimal places, hidden decimals and the leading zero change nothing in the inputs. Stored
  // inputs carry the decimal symbol when they kept a fraction; a calculation never calculated
  // keeps its empty inputs.
  if (!old_line.empty() && !SameNotation(old_line, new_line)) {
    for (int calculation = 1; calculation <= Buffer_Calculos_.Count(); ++calculation) {
      // Storing through Gravar_Calculo would delete the exercise.
      if (Buffer_Calculos_.FractionExerciseOf(calculation) != nullptr) continue;
      CalculationBuffer::Calculation kept = Buffer_Calculos_.Ler_Calculo(calculation);
      for (std::string& value : kept.values) {
        if (!value.empty()) {
          // Each input is read with the old line and written with the new one. If the decimal
          // symbol goes from comma to point, 2,5 has to become 2.5 before the new settings are
          // used to read it.
          value = PlainNumberText(new_line, ReadTypedNumber(old_line, value));
        }
      }
      // The flags go back unchanged. The revision rises only if a text really changed, and the
      // document then counts as having unsaved changes.
      Buffer_Calculos_.Gravar_Calculo(calculation, kept.values, kept.flags);
    }
  }
  // Comes after the loop, so that the working renders inputs already in the new notation.
  working_.SetSettings(std::move(settings));
}

void DocumentController::New() {
  Buffer_Calculos_.Reiniciar_Buffer();
  working_.Clear();
  Calculo_Atual_ = 1;
  Arquivo_Atual_.clear();
  // Taken after the reset, which itself raises the revision; taken earlier, the blank document
  // would look unsaved.
  saved_revision_ = Buffer_Calculos_.Revision();
}

DocumentController::OpenOutcome DocumentController::Open(const std::filesystem::path& name) {
  OpenOutcome outcome;
  FileRead read = ReadFile(name, kDocumentFileLimit);
  if (!read.ok()) {
    outcome.error = read.error;
    return outcome;
  }
  DocumentReading reading = Ler_Documento(read.bytes);
  // Frees the file's bytes before the document is loaded; the reading holds strings of its own and
  // no longer needs them.
  read.bytes = std::string();
  if (reading.refusal) {
    outcome.refusal = reading.refusal;
    return outcome;
  }
  Load(std::move(reading.document), name);
  return outcome;
}

void DocumentController::Load(CalculationBuffer document, const std::filesystem::path& name) {
  // Done on the incoming document before it replaces the current one, so the rewriting is part of
  // the revision remembered below and does not show as unsaved work.
  StoreAsCalculated(document, working_.Settings().settings_line);
  // Assigns into the same member object, so the working stays bound to a valid buffer.
  Buffer_Calculos_ = std::move(document);
  working_.ShowAllCalculations();
  Calculo_Atual_ = Buffer_Calculos_.Count() > 0 ? 1 : 0;
  Arquivo_Atual_ = name;
  // The assignment also brought in the other buffer's revision, so the value remembered before no
  // longer means anything.
  saved_revision_ = Buffer_Calculos_.Revision();
}

std::optional<FileError> DocumentController::SaveTo(const std::filesystem::path& name) {
  if (std::optional<FileError> error =
          WriteFileAtomically(name, Gravar_Documento(Buffer_Calculos_))) {
    // The name and the remembered revision stay as they were, so the work still counts as unsaved.
    return error;
  }
  Arquivo_Atual_ = name;
  saved_revision_ = Buffer_Calculos_.Revision();
  return std::nullopt;
}

int DocumentController::AddNew() {
  const int number = Buffer_Calculos_.Count() + 1;
  Buffer_Calculos_.Acrescentar_Calculo(number);
  Calculo_Atual_ = number;
  return number;
}

DocumentController::Shown DocumentController::GoTo() const {
  Shown shown;
  // With no calculation selected this gives empty inputs and flags.
  const CalculationBuffer::Calculation kept = Buffer_Calculos_.Ler_Calculo(Calculo_Atual_);
  const std::string& line = working_.Settings().settings_line;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    shown.fields[i] = NormalizeField(kept.values[i], line);
  }
  shown.flags = ChekBox_Mostrar(kept.flags);
  if (const FractionExercise* exercise = Buffer_Calculos_.FractionExerciseOf(Calculo_Atual_)) {
    shown.fractions = *exercise;
    shown.fraction_text = ExerciseText(*exercise, line);
  }
  return shown;
}

std::optional<FieldTexts> DocumentController::Calculate(const FieldTexts& typed,
                                                        const OperationFlags& flags) {
  if (Calculo_Atual_ <= 0) return std::nullopt;
  const std::string& line = working_.Settings().settings_line;
  // The buffer gets the inputs as typed, before they are organized.
  FieldTexts stored;
  for (std::size_t i = 0; i < kFieldCount; ++i) stored[i] = PlainNumberText(line, typed[i]);
  Buffer_Calculos_.Gravar_Calculo(Calculo_Atual_, stored, ChekBox_Gravar(flags));
  // Must follow the store, because the block is rendered from what the buffer holds.
  working_.ShowCalculation(Calculo_Atual_);
  // Organized from the typed texts, so the fields may show zeros that the buffer did not receive.
  return OrganizarValores(typed, line).texts;
}

}  // namespace orvanta

namespace orvanta {

bool DocumentController::CalculateFractions(const FractionExercise& exercise) {
  // Both conditions are checked before anything is stored, so a refusal leaves buffer and result
  // untouched.
  if (Calculo_Atual_ <= 0 || !ValidExercise(exercise)) return false;
  Buffer_Calculos_.StoreFractionExercise(Calculo_Atual_, exercise);
  working_.ShowCalculation(Calculo_Atual_);
  return true;
}

FractionParse DocumentController::CalculateFractions(std::string_view typed,
                                                     std::optional<FractionTask> task,
                                                     GcdMethod method) {
  FractionParse parse =
      ParseFractionExercise(typed, task, working_.Settings().settings_line, method);
  // Passes the parsed exercise to the overload above, which stores and renders it. The returned
  // parse speaks only for the text: it can be ok while no calculation is selected and nothing was
  // stored.
  if (parse.ok()) CalculateFractions(*parse.exercise);
  return parse;
}

}  // namespace orvanta
