# orvin_layer(NAME [ON LOWER])
#
# Makes the library orvin_NAME from everything under src/NAME, standing on the layer LOWER.
#
# src/ itself is on nobody's include path. Each layer publishes a folder holding one link to its own sources, so a
# layer sees only itself and the layers it stands on, and an upward #include does not compile.
function(orvin_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "ON" "")
  set(folder "${PROJECT_SOURCE_DIR}/src/${name}")
  set(published "${PROJECT_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${published}")
  file(CREATE_LINK "${folder}" "${published}/${name}" SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  list(REMOVE_ITEM sources "${folder}/main.cpp")
  if(sources)
    add_library(orvin_${name} STATIC ${sources})
  else()
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/empty.cpp" CONTENT "")
    add_library(orvin_${name} STATIC "${PROJECT_BINARY_DIR}/empty.cpp")
  endif()
  target_include_directories(orvin_${name} PUBLIC "${published}")
  if(layer_ON)
    target_link_libraries(orvin_${name} PUBLIC orvin_${layer_ON})
  endif()
  set_property(GLOBAL APPEND PROPERTY orvin_layers ${name})
endfunction()

# orvin_programs(SUFFIX LIBRARY...)
#
# Makes a program of every file of the current folder whose name ends in SUFFIX.cpp.
function(orvin_programs suffix)
  file(GLOB sources CONFIGURE_DEPENDS "*${suffix}.cpp")
  foreach(source IN LISTS sources)
    cmake_path(GET source STEM program)
    add_executable(${program} "${source}")
    target_link_libraries(${program} PRIVATE ${ARGN})
  endforeach()
endfunction()
