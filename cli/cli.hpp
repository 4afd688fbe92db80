#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orvanta::cli {

// Runs the command-line companion with the arguments after the program name. Returns the exit
// status: 0 done, 1 a file could not be read or written, 2 a bad option or value.
int Run(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& error);

}  // namespace orvanta::cli
