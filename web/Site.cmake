# Writes the site (cmake -P): copies FILES (separated by "|") and the browser core CORE (its .wasm
# beside it) into SITE_DIR, except the site's own modules (*.mjs), which go to
# MODULES_DIR with forms.mjs, written there by the command FORMS (the program
# that writes the pages' forms, after its emulator); then bundles app.mjs and
# the modules it imports, all but the core, into SITE_DIR/app.mjs with
# BUNDLER (esbuild: one request in place of ten, which the page's start
# waits for), removes the files an earlier build wrote into SITE_DIR (those
# its precache.js lists) that are no longer the site's, and writes precache.js, which the service worker
# imports: the site's files (the worker keeps them for use without network),
# each with its SHA-256 as Subresource Integrity writes it (a file the server
# gives with other contents fails the worker's install), and a version, the
# SHA-256 of their names and contents, that changes with any of them.
cmake_minimum_required(VERSION 3.25)

# A SHA-256 in hex as Subresource Integrity writes it, base64:
# e3b0c442...b855 (of nothing) -> "sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="
function(integrity_of hex out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  set(base64 "")
  # 32 bytes: ten groups of three bytes, four characters each, then two bytes
  # (16 bits and two zero bits: three characters and "=").
  foreach(at RANGE 0 60 6)
    if(at LESS 60)
      string(SUBSTRING "${hex}" ${at} 6 group)
      math(EXPR bits "0x${group}")
      set(shifts 18 12 6 0)
    else()
      string(SUBSTRING "${hex}" 60 4 group)
      math(EXPR bits "0x${group} << 2")
      set(shifts 12 6 0)
    endif()
    foreach(shift IN LISTS shifts)
      math(EXPR index "(${bits} >> ${shift}) & 63")
      string(SUBSTRING "${alphabet}" ${index} 1 character)
      string(APPEND base64 "${character}")
    endforeach()
  endforeach()
  set(${out} "sha256-${base64}=" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" FILES "${FILES}")
get_filename_component(core_dir "${CORE}" DIRECTORY)
get_filename_component(core_name "${CORE}" NAME_WE)
get_filename_component(core_file "${CORE}" NAME)
file(MAKE_DIRECTORY "${SITE_DIR}" "${MODULES_DIR}/bundle")
set(names "app.mjs")
foreach(file IN LISTS FILES ITEMS "${CORE}" "${core_dir}/${core_name}.wasm")
  get_filename_component(name "${file}" NAME)
  if(name MATCHES "[.]mjs$" AND NOT name STREQUAL core_file)
    file(COPY_FILE "${file}" "${MODULES_DIR}/${name}" ONLY_IF_DIFFERENT)
    continue()
  endif()
  file(COPY_FILE "${file}" "${SITE_DIR}/${name}" ONLY_IF_DIFFERENT)
  # The worker itself, and precache.js that it imports, are kept by the
  # browser, not in the cache.
  if(NOT name STREQUAL "sw.js")
    list(APPEND names "${name}")
  endif()
endforeach()

# Writes `text` to `path` only when it differs from what the file holds, so
# that an unchanged site keeps its files' times and its worker.
function(write_if_changed path text)
  set(old "")
  if(EXISTS "${path}")
    file(READ "${path}" old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE "${path}" "${text}")
  endif()
endfunction()

execute_process(COMMAND ${FORMS} OUTPUT_VARIABLE forms RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "writing forms.mjs failed: ${failed}")
endif()
write_if_changed("${MODULES_DIR}/forms.mjs" "${forms}")

# The core stays a module of its own beside its wasm, as emscripten writes
# them.
execute_process(COMMAND ${BUNDLER} "${MODULES_DIR}/app.mjs" --bundle --format=esm --minify
                        "--external:./${core_file}" "--outfile=${MODULES_DIR}/bundle/app.mjs" --log-level=warning
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "bundling app.mjs failed: ${failed}")
endif()
file(COPY_FILE "${MODULES_DIR}/bundle/app.mjs" "${SITE_DIR}/app.mjs" ONLY_IF_DIFFERENT)

# What an earlier build wrote and this one no longer does (the modules before
# they were bundled): the files its precache.js lists. Nothing else in
# SITE_DIR is touched, whatever else that folder holds.
if(EXISTS "${SITE_DIR}/precache.js")
  file(STRINGS "${SITE_DIR}/precache.js" listed REGEX "^    \"[^\"/]+\": \"sha256-")
  foreach(line IN LISTS listed)
    string(REGEX REPLACE "^    \"([^\"/]+)\".*" "\\1" name "${line}")
    if(NOT name IN_LIST names AND NOT name STREQUAL "sw.js")
      file(REMOVE "${SITE_DIR}/${name}")
    endif()
  endforeach()
endif()
list(SORT names)

set(contents "")
set(list "")
foreach(name IN LISTS names)
  file(SHA256 "${SITE_DIR}/${name}" hash)
  string(APPEND contents "${name} ${hash}\n")
  integrity_of("${hash}" integrity)
  string(APPEND list "\n    \"${name}\": \"${integrity}\",")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 version)

set(text "// Written by the build: the site's files, which the service worker keeps,
// each with its SHA-256 as Subresource Integrity writes it, and their
// version, which changes with the name or contents of any of them.
self.orvikPrecache = {
  version: \"${version}\",
  files: {${list}
  },
};
")
write_if_changed("${SITE_DIR}/precache.js" "${text}")
