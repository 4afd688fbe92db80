#pragma once

#include <QChar>

namespace orvanta::ui {

// What the result view is to assistive technologies: a read-only text, read a line, a word or
// a character at a time around the caret without building the whole text. Installed once for
// every result view.
void InstallResultViewAccessibility();

// The characters of a word, for double clicks, Ctrl+arrows and word-by-word reading.
bool IsWordCharacter(QChar character);

}  // namespace orvanta::ui
