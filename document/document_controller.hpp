#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/calculation_block.hpp"
#include "calculation/fraction_input.hpp"
#include "document/calculation_buffer.hpp"
#include "document/document_file.hpp"
#include "document/working.hpp"
#include "files/text_file.hpp"

namespace orvanta {

// The open document and what is done with it: New, Open, Save, Calculate, Add new, Go to and the
// explanation, the current calculation, the file's name and whether there is unsaved work. The
// main window asks it and shows what it says; the command line drives it the same way. Dialogs
// and questions are the caller's: the controller is told what the user chose.
class DocumentController {
 public:
  explicit DocumentController(WorkingSettings settings);
  // The working refers to the buffer it renders.
  DocumentController(const DocumentController&) = delete;
  DocumentController& operator=(const DocumentController&) = delete;

  const CalculationBuffer& Buffer_Calculos() const { return Buffer_Calculos_; }
  const Working& Result() const { return working_; }
  // The selected calculation; 0 for none.
  int Calculo_Atual() const { return Calculo_Atual_; }
  void SelectCalculation(int calculation);
  // The file the document was last opened from or saved to; empty for an untitled document.
  const std::filesystem::path& Arquivo_Atual() const { return Arquivo_Atual_; }
  bool Explicacao_Exibida() const { return working_.ExplanationShown(); }
  // New and Open ask to save first whenever the document is not the blank one.
  bool AskBeforeReplacing() const { return Buffer_Calculos_.Documento_Alterado(); }
  // Work that the last Open or Save did not see (a blank document has none).
  bool UnsavedChanges() const { return Buffer_Calculos_.Revision() != saved_revision_; }

  // A new settings line or language: the working is rendered anew with them. Inputs written in
  // the old notation are rewritten in the new one first, so each keeps its value.
  void SetSettings(WorkingSettings settings);
  const WorkingSettings& Settings() const { return working_.Settings(); }

  // The blank document, untitled, calculation 1 selected, the result empty.
  void New();

  struct OpenOutcome {
    std::optional<FileError> error;          // the file could not be read
    std::optional<DocumentRefusal> refusal;  // the file is not a document
    bool ok() const { return !error && !refusal; }
  };
  // Reads and checks the whole file first: a file that is refused changes nothing. Otherwise
  // every calculation is stored as Calculate stores it, shown in order, and calculation 1 (if
  // any) is selected.
  OpenOutcome Open(const std::filesystem::path& name);
  // Takes a document already read.
  void Load(CalculationBuffer document, const std::filesystem::path& name);

  // Writes the document; on success the document takes the name and counts as saved.
  std::optional<FileError> SaveTo(const std::filesystem::path& name);

  // Appends a calculation, never calculated, and selects it. Returns its number.
  int AddNew();

  // The current calculation as "Go to..." shows it: its stored inputs read and written with the
  // settings, and its ticks.
  // For a fraction exercise, the fields are empty and the flags unticked; `fractions` holds the
  // exercise and `fraction_text` its text in the current settings' number format.
  struct Shown {
    FieldTexts fields;
    OperationFlags flags{};
    std::optional<FractionExercise> fractions;
    std::string fraction_text;
  };
  Shown GoTo() const;

  // Stores the typed inputs and ticks in the current calculation and renders its block, in
  // place of its earlier one or after the last. Returns the texts the value fields then show
  // (some replaced by zero), or nothing when no calculation is selected.
  std::optional<FieldTexts> Calculate(const FieldTexts& typed, const OperationFlags& flags);

  // Makes the current calculation the fraction exercise (its numbers, if any, are gone) and
  // renders its block, in place of its earlier one or after the last. False, changing nothing,
  // when no calculation is selected or the exercise is not one the engine works.
  bool CalculateFractions(const FractionExercise& exercise);
  // The text as typed, read with the current settings (ParseFractionExercise), then calculated
  // as above. Returns the parse; a refused text changes nothing.
  FractionParse CalculateFractions(std::string_view typed, std::optional<FractionTask> task,
                                   GcdMethod method);

  // Puts the explanation on top of the result, once per document.
  void ShowExplanation() { working_.ShowExplanation(); }

 private:
  CalculationBuffer Buffer_Calculos_;
  Working working_;
  int Calculo_Atual_ = 1;
  std::filesystem::path Arquivo_Atual_;
  std::uint64_t saved_revision_;
};

}  // namespace orvanta
