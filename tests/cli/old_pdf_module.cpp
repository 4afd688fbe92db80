// A PDF module as an older build made it: its entry point had another name and took C++ types.
// The program must refuse it instead of calling it with the wrong arguments.

#include <string>
#include <vector>

extern "C" __attribute__((visibility("default"))) void orvanta_render_pdfs(
    int, const void*, std::vector<std::string>* pdfs, std::string* error) {
  pdfs->emplace_back("not a PDF");
  *error = "called";
}
