#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calculation/calculation_texts.hpp"
#include "calculation/fraction_texts.hpp"
#include "document/calculation_buffer.hpp"
#include "document/explanation.hpp"

namespace orvanta {

// What the working is written with: the settings line, the working's words and the explanation
// in the language in force.
struct WorkingSettings {
  std::string settings_line;
  CalculationTexts texts;
  std::string explanation_caption;
  ExplanationTexts explanation;
  // The fraction workings' words, in the same language.
  FractionTexts fraction_texts = {};
};

// The result view's text as a rendering of the document: the explanation (once it was asked
// for) above the blocks of the calculated calculations, in the order they were first
// calculated. A block's lines are made from its calculation's inputs when they are needed, and
// only the most recently used are kept.
class Working {
 public:
  using Lines = std::vector<std::string>;

  explicit Working(const CalculationBuffer& document);

  // Forgets every rendering: the settings or the language changed.
  void SetSettings(WorkingSettings settings);
  const WorkingSettings& Settings() const { return settings_; }

  // Empties the result: no explanation, no block.
  void Clear();
  // Every calculation of the document, in order: what opening it shows.
  void ShowAllCalculations();
  // The block of `calculation` after the last one, unless it has one already; the block is
  // rendered anew either way. Returns its section.
  std::size_t ShowCalculation(int calculation);
  // Puts the explanation on top, once.
  void ShowExplanation();
  bool ExplanationShown() const { return explanation_shown_; }

  // The sections, top to bottom: the explanation, if shown, then the blocks.
  std::size_t Sections() const { return (explanation_shown_ ? 1 : 0) + order_.size(); }
  bool Empty() const { return Sections() == 0; }
  // The section holding the block of `calculation`; -1 when it has none.
  std::ptrdiff_t SectionOf(int calculation) const;
  // The calculation whose block a section is; 0 for the explanation.
  int CalculationOf(std::size_t section) const;
  std::shared_ptr<const Lines> SectionLines(std::size_t section) const;
  // The same lines made afresh, leaving the cache as it was: for a pass over every section.
  std::shared_ptr<const Lines> RenderSection(std::size_t section) const;

  // Every line top to bottom (without line breaks) until `each` returns false; false then.
  bool ForEachLine(const std::function<bool(std::string_view line)>& each) const;
  // Every line, each followed by CR LF: what the result view shows.
  std::string Text() const;

 private:
  std::shared_ptr<const Lines> Render(int calculation) const;

  const CalculationBuffer& document_;
  WorkingSettings settings_;
  bool explanation_shown_ = false;
  // The calculated calculations in the order of their blocks, and each one's place there (-1
  // for none; index = calculation - 1).
  std::vector<std::int32_t> order_;
  std::vector<std::int32_t> place_;

  // The bounded cache of rendered blocks (calculation -> lines), least recently used last.
  static constexpr std::size_t kCachedBlocks = 256;
  mutable std::list<std::pair<int, std::shared_ptr<const Lines>>> recent_;
  mutable std::unordered_map<int, decltype(recent_)::iterator> cached_;
  mutable std::shared_ptr<const Lines> explanation_lines_;
};

}  // namespace orvanta
