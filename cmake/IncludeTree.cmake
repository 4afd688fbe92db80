# Each target compiles against an include tree of its own: a folder under the build folder with
# symbolic links to exactly the headers it may include. A header of a higher layer is simply not
# there, so reaching upward fails to compile instead of only breaking a convention.
#
# Window-free headers of a core folder are linked one by one, so that the folder's ui/ stays
# invisible; a window folder (widgets/, <area>/ui/, shell/ui/, cli/) is linked whole.

set(ORVANTA_INCLUDE_TREES ${CMAKE_BINARY_DIR}/include_trees)
file(REMOVE_RECURSE ${ORVANTA_INCLUDE_TREES})

# orvanta_include_tree(<name> CORE <folders...> WHOLE <folders...> FILES <files...>)
# Makes ${ORVANTA_INCLUDE_TREES}/<name> with the window-free headers of the CORE folders, the
# WHOLE folders (paths relative to the source tree) and the single FILES (absolute paths, linked
# at the root under their own name).
function(orvanta_include_tree name)
  cmake_parse_arguments(PARSE_ARGV 1 tree "" "" "CORE;WHOLE;FILES")
  set(root ${ORVANTA_INCLUDE_TREES}/${name})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS tree_CORE)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.hpp)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS headers)
      get_filename_component(header_name ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${folder}/${header_name} SYMBOLIC)
    endforeach()
  endforeach()
  foreach(folder IN LISTS tree_WHOLE)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  foreach(file IN LISTS tree_FILES)
    get_filename_component(file_name ${file} NAME)
    file(CREATE_LINK ${file} ${root}/${file_name} SYMBOLIC)
  endforeach()
endfunction()

# Sets <out_var> to the core folders from the bottom up to <folder> (ORVANTA_CORE_FOLDERS is in
# that order): the core a layer standing on <folder> may include.
function(orvanta_core_up_to folder out_var)
  list(FIND ORVANTA_CORE_FOLDERS ${folder} index)
  if(index LESS 0)
    message(FATAL_ERROR "${folder} is not a core folder")
  endif()
  math(EXPR length "${index} + 1")
  list(SUBLIST ORVANTA_CORE_FOLDERS 0 ${length} folders)
  set(${out_var} ${folders} PARENT_SCOPE)
endfunction()

# Gives <target> the include tree <name> as its only include directory of our own.
function(orvanta_use_include_tree target name)
  target_include_directories(${target} PRIVATE ${ORVANTA_INCLUDE_TREES}/${name})
endfunction()
