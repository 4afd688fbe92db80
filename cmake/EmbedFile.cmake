# Turns a data file into a C++ source that defines
#   std::string_view orvanta::embedded::<identifier>()
# where <identifier> is the file name with every non-alphanumeric character replaced by "_".
function(orvanta_embed_file input_file out_var)
  get_filename_component(file_name ${input_file} NAME)
  string(MAKE_C_IDENTIFIER ${file_name} identifier)
  set(output ${CMAKE_BINARY_DIR}/generated/embedded_${identifier}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input_file} -DOUTPUT=${output} -DIDENTIFIER=${identifier}
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFileScript.cmake
    DEPENDS ${input_file} ${CMAKE_SOURCE_DIR}/cmake/EmbedFileScript.cmake
    COMMENT "Embedding ${file_name}")
  set(${out_var} ${output} PARENT_SCOPE)
endfunction()
