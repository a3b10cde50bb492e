# C for the target: compiled with BRENZ_BUILD_CC and the target flags through custom commands,
# since CMake's own C compiler is the host one.

if(NOT DEFINED BRENZ_AR)
  execute_process(COMMAND ${BRENZ_BUILD_CC} -print-prog-name=ar
    OUTPUT_VARIABLE _ar OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT IS_ABSOLUTE "${_ar}" OR NOT EXISTS "${_ar}")
    set(_ar "${CMAKE_AR}")
  endif()
  set(BRENZ_AR "${_ar}" CACHE FILEPATH "archiver of target static libraries")
endif()

set(BRENZ_RUNTIME_LIB "${BRENZ_PREFIX}/lib/libMelvaskOberon.a")
set(BRENZ_RUNTIME_INCLUDE "${BRENZ_PREFIX}/${BRENZ_INCDIR}")

# Compiles SOURCES into objects under <dir>; their paths go to <out_var>.
function(_brenz_target_compile dir out_var)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;INCLUDES;FLAGS;DEPENDS")
  set(includes)
  foreach(inc IN LISTS arg_INCLUDES)
    list(APPEND includes "-I${inc}")
  endforeach()
  set(objects)
  foreach(src IN LISTS arg_SOURCES)
    get_filename_component(src "${src}" ABSOLUTE)
    get_filename_component(base "${src}" NAME_WE)
    set(obj "${dir}/${base}.o")
    add_custom_command(OUTPUT "${obj}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
      COMMAND ${BRENZ_BUILD_CC} -fPIC -g ${BRENZ_TARGET_FLAGS_LIST} ${arg_FLAGS} ${includes}
              -MD -MF "${obj}.d" -c "${src}" -o "${obj}"
      DEPENDS "${src}" ${arg_DEPENDS}
      DEPFILE "${obj}.d"
      COMMENT "Compiling ${base}.c for ${BRENZ_ARCH}"
      VERBATIM)
    list(APPEND objects "${obj}")
  endforeach()
  set(${out_var} "${objects}" PARENT_SCOPE)
endfunction()

# brenz_target_library(NAME OUTPUT <archive> SOURCES ... [INCLUDES ...] [FLAGS ...] [DEPENDS ...]
#                      [OBJECTS ...])
# builds a target static library at OUTPUT, made by the custom target NAME; OBJECTS, compiled
# elsewhere, go into it too.
function(brenz_target_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT" "SOURCES;INCLUDES;FLAGS;DEPENDS;OBJECTS")
  _brenz_target_compile("${CMAKE_CURRENT_BINARY_DIR}/${name}.dir" objects
    SOURCES ${arg_SOURCES} INCLUDES ${arg_INCLUDES} FLAGS ${arg_FLAGS} DEPENDS ${arg_DEPENDS})
  list(APPEND objects ${arg_OBJECTS})
  get_filename_component(outdir "${arg_OUTPUT}" DIRECTORY)
  add_custom_command(OUTPUT "${arg_OUTPUT}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${outdir}"
    COMMAND ${CMAKE_COMMAND} -E remove -f "${arg_OUTPUT}"
    COMMAND ${BRENZ_AR} rcs "${arg_OUTPUT}" ${objects}
    DEPENDS ${objects}
    COMMENT "Archiving ${arg_OUTPUT}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS "${arg_OUTPUT}")
endfunction()

# brenz_target_program(NAME SOURCES ... [INCLUDES ...] [FLAGS ...] [DEPENDS ...] [EXCLUDE_FROM_ALL])
# compiles SOURCES against the staged runtime header and links them with the staged
# libMelvaskOberon.a into ${CMAKE_CURRENT_BINARY_DIR}/NAME, made by the custom target NAME.
function(brenz_target_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXCLUDE_FROM_ALL" "" "SOURCES;INCLUDES;FLAGS;DEPENDS")
  set(exe "${CMAKE_CURRENT_BINARY_DIR}/${name}")
  _brenz_target_compile("${CMAKE_CURRENT_BINARY_DIR}/${name}.dir" objects
    SOURCES ${arg_SOURCES} INCLUDES "${BRENZ_RUNTIME_INCLUDE}" ${arg_INCLUDES}
    FLAGS ${arg_FLAGS} DEPENDS "${BRENZ_RUNTIME_INCLUDE}/SYSTEM.h" ${arg_DEPENDS})
  add_custom_command(OUTPUT "${exe}"
    COMMAND ${BRENZ_BUILD_CC} -fPIC -g ${BRENZ_TARGET_FLAGS_LIST} ${arg_FLAGS} -o "${exe}" ${objects}
            "-L${BRENZ_PREFIX}/lib" -lMelvaskOberon
    DEPENDS ${objects} "${BRENZ_RUNTIME_LIB}"
    COMMENT "Linking ${name} for ${BRENZ_ARCH}"
    VERBATIM)
  if(arg_EXCLUDE_FROM_ALL)
    add_custom_target(${name} DEPENDS "${exe}")
  else()
    add_custom_target(${name} ALL DEPENDS "${exe}")
  endif()
  add_dependencies(${name} MelvaskOberon)
endfunction()
