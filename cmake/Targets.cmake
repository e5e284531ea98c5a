# What every target of the project gets: its layering, enforced when it
# compiles, and the warnings.

# A library's headers are reachable as "folder/Header.h" by the library itself
# and by what links it, and by nothing else. orvik_headers(TARGET [HEADER...])
# links them into include/TARGET/folder/ of the build folder, the include path
# TARGET hands on (PUBLIC; INTERFACE for a header-only library, PRIVATE for a
# program): the header beside each of TARGET's sources (Planner.cpp:
# Planner.h) and each HEADER named (the header-only ones, relative to the
# folder). A source that includes a header of a library it does not link, or
# one no library exposes, fails to compile: "No such file or directory".
function(orvik_headers target)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  # Anew at each configure, so a header no longer exposed is gone.
  file(REMOVE_RECURSE "${root}")
  set(headers ${ARGN})
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(IS_ABSOLUTE "${source}")
      file(RELATIVE_PATH source "${CMAKE_CURRENT_SOURCE_DIR}" "${source}")
    endif()
    string(REGEX REPLACE "\\.cpp$" ".h" header "${source}")
    if(NOT header STREQUAL source AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${header}")
      list(APPEND headers "${header}")
    endif()
  endforeach()
  foreach(header IN LISTS headers)
    set(link "${root}/${folder}/${header}")
    get_filename_component(directory "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${directory}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${header}" "${link}" SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE "${root}")
  elseif(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()

# The warnings, as errors with ORVIK_WERROR: linked PRIVATE by every target
# that compiles a source (orvik_check_warnings() finds one that does not).
add_library(orvik_warnings INTERFACE)
target_compile_options(orvik_warnings INTERFACE -Wall -Wextra -Wshadow -Wconversion -Wsign-conversion
                                                $<$<BOOL:${ORVIK_WERROR}>:-Werror>)

# orvik_check_warnings(): stops the configure at a target of the project that
# compiles without orvik_warnings.
function(orvik_check_warnings)
  set(folders "${PROJECT_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        get_target_property(libraries ${target} LINK_LIBRARIES)
        if(NOT orvik_warnings IN_LIST libraries)
          message(FATAL_ERROR "${target} (${folder}) links no orvik_warnings: "
                              "target_link_libraries(${target} PRIVATE orvik_warnings)")
        endif()
      endif()
    endforeach()
  endwhile()
endfunction()
