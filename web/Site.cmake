# Writes the site (cmake -P): copies FILES (separated by "|") and the browser core CORE (its .wasm
# beside it) into SITE_DIR, then writes precache.js, which the service worker
# imports: the site's files (the worker keeps them for use without network),
# and a version, the SHA-256 of their names and contents, that changes with
# any of them.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" FILES "${FILES}")
get_filename_component(core_dir "${CORE}" DIRECTORY)
get_filename_component(core_name "${CORE}" NAME_WE)
file(MAKE_DIRECTORY "${SITE_DIR}")
set(names "")
foreach(file IN LISTS FILES ITEMS "${CORE}" "${core_dir}/${core_name}.wasm")
  get_filename_component(name "${file}" NAME)
  file(COPY_FILE "${file}" "${SITE_DIR}/${name}" ONLY_IF_DIFFERENT)
  # The worker itself is kept by the browser, not in the cache.
  if(NOT name STREQUAL "sw.js")
    list(APPEND names "${name}")
  endif()
endforeach()
# The list itself, which the page reads too.
list(APPEND names "precache.js")
list(SORT names)

set(contents "")
set(list "")
foreach(name IN LISTS names)
  if(NOT name STREQUAL "precache.js")
    file(SHA256 "${SITE_DIR}/${name}" hash)
    string(APPEND contents "${name} ${hash}\n")
  endif()
  string(APPEND list "\n    \"${name}\",")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 version)

set(text "// Written by the build: the site's files, which the service worker keeps,
// and their version, which changes with the name or contents of any of them.
self.orvikPrecache = {
  version: \"${version}\",
  files: [${list}
  ],
};
")
# Rewritten only when it changes, so an unchanged site keeps its worker.
set(out "${SITE_DIR}/precache.js")
set(old "")
if(EXISTS "${out}")
  file(READ "${out}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${out}" "${text}")
endif()
