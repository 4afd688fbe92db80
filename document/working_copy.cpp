/*
 * Rebuilds a working over a private copy of its document.
 */
#include "document/working_copy.hpp"

namespace orvanta {

WorkingCopy::WorkingCopy(const CalculationBuffer& document, const Working& working)
    : document_(document), working_(document_) {
  working_.SetSettings(working.Settings());
  if (working.ExplanationShown()) working_.ShowExplanation();
  // With the explanation shown, section 0 is not a calculation, so the loop starts at 1.
  for (std::size_t section = working.ExplanationShown() ? 1 : 0; section < working.Sections();
       ++section) {
    working_.ShowCalculation(working.CalculationOf(section));
  }
}

}  // namespace orvanta
