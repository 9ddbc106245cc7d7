# Fails when a file of the core (SOURCE_DIR) includes a Qt header or a header of the gui layer, or
# when a file of the core's lower parts (model/, funbas/, platform/) includes the calculation or
# the project files: those parts are what the calculation and the project files are built on.
# Run at build time by talvo_layer_check, and by the layer check's own test on planted files.
#   cmake -DSOURCE_DIR=<folder> -P LayerCheck.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "LayerCheck: SOURCE_DIR not given")
endif()
file(GLOB_RECURSE files "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.hpp")
set(faults "")
foreach(f IN LISTS files)
  file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]*/[^>\"]*|gui/[^>\"]*|qt[a-z]*\\.h)[>\"]")
      string(APPEND faults "\n  ${rel}: ${line}")
    elseif(rel MATCHES "^(model|funbas|platform)/"
           AND line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]*/)?(engine|project)/[^>\"]*[>\"]")
      string(APPEND faults "\n  ${rel}: ${line} (a lower part of the core includes the calculation or the project files)")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "The core may not include Qt or gui headers, nor its lower parts the engine:${faults}")
endif()
