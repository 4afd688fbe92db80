/*
 * Keeps the result as a list of calculation numbers, not as text, and renders a block from the
 * document when its section is asked for. order_ maps a place to a calculation and place_ maps
 * back, so the two must change together; the explanation, when shown, takes section 0 and moves
 * the blocks down by one. recent_ and cached_ form one cache: the map holds iterators into the
 * list, so an entry has to enter and leave both.
 */
#include "document/working.hpp"

#include "document/recalculation.hpp"
#include "text/text_lines.hpp"

namespace orvanta {

// Only a reference is kept, so the document must outlive this object.
Working::Working(const CalculationBuffer& document) : document_(document) {}

// Order and places stay, since settings change how blocks read, not which are shown.
void Working::SetSettings(WorkingSettings settings) {
  settings_ = std::move(settings);
  recent_.clear();
  cached_.clear();
  explanation_lines_.reset();
}

// explanation_lines_ may stay, as it depends on the settings alone.
void Working::Clear() {
  explanation_shown_ = false;
  order_.clear();
  place_.clear();
  recent_.clear();
  cached_.clear();
}

void Working::ShowAllCalculations() {
  Clear();
  const auto count = static_cast<std::size_t>(document_.Count());
  order_.resize(count);
  place_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    order_[i] = static_cast<std::int32_t>(i) + 1;
    place_[i] = static_cast<std::int32_t>(i);
  }
}

// Expects a number of 1 or more, as 0 would wrap the index. Calculation 5 shown first in an empty
// result makes place_ {-1, -1, -1, -1, 0} and order_ {5}, and returns 0.
std::size_t Working::ShowCalculation(int calculation) {
  // The inputs may have changed since the last rendering, so the kept lines are dropped; the list
  // node goes first because it is reached through the map entry.
  if (const auto found = cached_.find(calculation); found != cached_.end()) {
    recent_.erase(found->second);
    cached_.erase(found);
  }
  const auto index = static_cast<std::size_t>(calculation) - 1;
  if (place_.size() <= index) place_.resize(index + 1, -1);
  if (place_[index] < 0) {
    place_[index] = static_cast<std::int32_t>(order_.size());
    order_.push_back(calculation);
  }
  return static_cast<std::size_t>(place_[index]) + (explanation_shown_ ? 1 : 0);
}

void Working::ShowExplanation() {
  explanation_shown_ = true;
}

std::ptrdiff_t Working::SectionOf(int calculation) const {
  if (calculation <= 0 || static_cast<std::size_t>(calculation) > place_.size()) return -1;
  const std::int32_t place = place_[static_cast<std::size_t>(calculation) - 1];
  if (place < 0) return -1;
  return place + (explanation_shown_ ? 1 : 0);
}

int Working::CalculationOf(std::size_t section) const {
  if (explanation_shown_) {
    if (section == 0) return 0;
    --section;
  }
  return order_[section];
}

std::shared_ptr<const Working::Lines> Working::SectionLines(std::size_t section) const {
  const int calculation = CalculationOf(section);
  if (calculation == 0) {
    if (!explanation_lines_) {
      explanation_lines_ = std::make_shared<const Lines>(
          SplitLines(ExplanationBlock(settings_.explanation_caption, settings_.explanation)));
    }
    return explanation_lines_;
  }
  if (const auto found = cached_.find(calculation); found != cached_.end()) {
    // Splicing moves the node to the front and leaves the iterator in cached_ valid.
    recent_.splice(recent_.begin(), recent_, found->second);
    return found->second->second;
  }
  std::shared_ptr<const Lines> lines = Render(calculation);
  recent_.emplace_front(calculation, lines);
  cached_[calculation] = recent_.begin();
  // The map entry goes first, as its key is read from the list's last node. A caller still holding
  // the dropped lines keeps them alive through its shared pointer.
  if (recent_.size() > kCachedBlocks) {
    cached_.erase(recent_.back().first);
    recent_.pop_back();
  }
  return lines;
}

std::shared_ptr<const Working::Lines> Working::Render(int calculation) const {
  return std::make_shared<const Lines>(RecalculateBlock(
      document_, calculation, CalculationContext{settings_.settings_line, settings_.texts},
      settings_.fraction_texts));
}

std::shared_ptr<const Working::Lines> Working::RenderSection(std::size_t section) const {
  const int calculation = CalculationOf(section);
  // The explanation lives outside the bounded cache, so fetching it here pushes no block out.
  return calculation == 0 ? SectionLines(section) : Render(calculation);
}

bool Working::ForEachLine(const std::function<bool(std::string_view line)>& each) const {
  for (std::size_t section = 0; section < Sections(); ++section) {
    // Rendered apart from the cache, so that a pass over a large document keeps it as it was.
    const std::shared_ptr<const Lines> lines = RenderSection(section);
    for (const std::string& line : *lines) {
      if (!each(line)) return false;
    }
  }
  return true;
}

std::string Working::Text() const {
  std::string text;
  ForEachLine([&](std::string_view line) {
    text.append(line).append("\r\n");
    return true;
  });
  return text;
}

}  // namespace orvanta
