# cmake -DBUILD=<build folder> -DHEADER=<folder/Header.h> -DREACHED=<target>
#       -DBLOCKED=<target> -P Probe.cmake
# Builds REACHED, which must compile, then BLOCKED, which must fail because
# HEADER is not found (GCC: "HEADER: No such file or directory", clang:
# "'HEADER' file not found"), not for any other reason.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${REACHED}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${REACHED} should compile with ${HEADER}:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${BLOCKED}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REPLACE "." "\\." header "${HEADER}")
if(status EQUAL 0)
  message(FATAL_ERROR "${BLOCKED} compiled with ${HEADER}, a header of a library it does not link")
elseif(NOT output MATCHES "${header}: No such file or directory|'${header}' file not found")
  message(FATAL_ERROR "${BLOCKED} failed, but not for want of ${HEADER}:\n${output}")
endif()
