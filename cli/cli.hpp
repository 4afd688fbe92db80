#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/pdf_output.hpp"

namespace orvanta::cli {

// Runs the command-line companion with the arguments after the program name. PDF files are
// made by `pdf` (the program passes ModulePdfRenderer); without one, asking for a PDF is an
// error. Returns the exit status: 0 done, 1 a file could not be read or written, 2 a bad
// option or value.
int Run(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& error,
        const PdfRenderer& pdf = {});

}  // namespace orvanta::cli
