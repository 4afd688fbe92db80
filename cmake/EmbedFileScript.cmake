file(READ ${INPUT} content HEX)
string(LENGTH "${content}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${content}")
file(WRITE ${OUTPUT} "#include <string_view>\n"
  "namespace orvanta::embedded {\n"
  "namespace { const char kData[] = {${bytes} 0}; }\n"
  "std::string_view ${IDENTIFIER}() { return std::string_view(kData, ${byte_count}); }\n"
  "}  // namespace orvanta::embedded\n")
