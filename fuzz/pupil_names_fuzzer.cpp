// A class set's names file (UTF-8 or code page 1252) as the dialog and the command line read it,
// then the class set those names make.
#include <algorithm>
#include <set>

#include "export/practice_sheet.hpp"
#include "fuzz_input.hpp"
#include "text/cp1252.hpp"

using namespace orvanta;

namespace {

// The loop only gathers whether a name holds a control character, and the report is judged once at
// the end.
ORVANTA_FUZZ_CHECK_CODE void CheckNames(const PupilNames& read) {
  bool control = false;
  for (const std::string& name : read.names) {
    fuzz::Check(!name.empty(), "no empty name");
    fuzz::Check(name.front() != ' ' && name.back() != ' ', "no space at either end", name);
    fuzz::Check(name.find("  ") == std::string::npos && name.find('\t') == std::string::npos,
                "spaces inside are single", name);
    control = control || cp1252::HoldsControl(name);
    const std::string key = PupilSortKey(name);
    // Only the ASCII capitals A to Z are looked for, so an accented capital left in a key would
    // not fail here.
    fuzz::Check(std::none_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; }),
                "a sort key has no capital", key);
  }
  // Checked in one direction only: a report without a control character in the names also passes.
  if (control) fuzz::Check(read.unprintable.has_value(), "a control character is reported");
}

ORVANTA_FUZZ_CHECK_CODE void CheckSet(const PracticeOptions& options, const ClassSet& set) {
  fuzz::Check(set.sheets.size() == options.pupils.size(), "a sheet for each pupil");
  std::set<uint32_t> seeds;
  for (std::size_t i = 0; i < set.sheets.size(); ++i) {
    fuzz::Check(set.sheets[i].seed <= kMaxSeed, "a pupil's seed is a seed");
    // insert() returns false in second when the seed is already in the set, which exposes a repeat
    // among the sheets.
    fuzz::Check(seeds.insert(set.sheets[i].seed).second, "no two pupils share a seed");
    if (i > 0) {
      fuzz::Check(PupilNameBefore(set.sheets[i - 1].name, set.sheets[i].name),
                  "the sheets are in order of name", set.sheets[i].name);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const PupilNames read = PupilNamesFromText(bytes);
  CheckNames(read);
  // CheckNames has already run, so a file that can make no class set still has its names checked.
  if (read.unprintable || read.names.empty()) return 0;
  PracticeOptions options;
  options.exercises = 1;
  // The seed comes from the input's length, which leaves all the bytes to the names; the remainder
  // keeps it from 0 to kMaxSeed.
  options.seed = static_cast<uint32_t>(size % (kMaxSeed + 1));
  options.pupils = read.names;
  // The options are judged with the full list of names, before it is cut to eight below.
  if (CheckPracticeOptions(options)) return 0;
  // Each sheet is drawn in full; a few names show the ordering and the seeds.
  if (options.pupils.size() > 8) options.pupils.resize(8);
  CheckSet(options, MakeClassSet(options));
  return 0;
}
