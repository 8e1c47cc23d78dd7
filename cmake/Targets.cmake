# Shared compile options and the one-library-per-folder rule.

function(gh_apply_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
  # No fused multiply-adds: a loose body must land where Box2D (built without them) puts it, to the
  # bit, and a synthesised sound must keep its samples, whichever compiler builds the game and
  # whether or not the processor has the instruction.
  target_compile_options(${target} PRIVATE -ffp-contract=off)
  target_compile_definitions(${target} PRIVATE GH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  get_target_property(_type ${target} TYPE)
  if(GH_SANITIZE OR GH_FUZZ)
    # A report stops the program, so it fails its test (and a fuzz run) instead of scrolling by.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                           -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    if(_type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
    endif()
  endif()
  if(GH_FUZZ)
    # Coverage for the fuzzer in every library; only the fuzz targets link its driver.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  if(GH_TSAN)
    target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=thread)
  endif()
endfunction()

# gh_folder_library(<name> [DEPS <targets>...])
# Builds every .cpp below the current folder into one static library (an interface
# library while the folder is still empty). Sources are globbed so that adding a file
# needs no edit here.
function(gh_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    gh_apply_options(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
