# The Oberon library: modules translated by the freshly built translator, in import order.
#
# Each module M is translated in its own rule, which stages M.sym under lib/brenz/sym and
# M.h under lib/brenz/obj, and copies M.c to the directory the archive is compiled from,
# each only when its text changed. Modules importing M depend on the staged M.sym, so a
# change that leaves M's interface alone translates nothing else.

set(BRENZ_LIB_SYM "${BRENZ_PREFIX}/lib/brenz/sym")
set(BRENZ_LIB_OBJ "${BRENZ_PREFIX}/lib/brenz/obj")

# The heading and import list of the Oberon text in <var>, up to the second ";" outside
# comments (nested ones included), with the comments dropped. No string can come earlier.
function(_brenz_heading var)
  set(text "${${var}}")
  set(out "")
  set(depth 0)
  while(NOT out MATCHES "^[^;]*;[^;]*;")
    string(FIND "${text}" "(*" open)
    if(depth EQUAL 0)
      if(open EQUAL -1)
        string(APPEND out "${text}")
        break()
      endif()
      string(SUBSTRING "${text}" 0 ${open} piece)
      string(APPEND out "${piece} ")
      set(depth 1)
      math(EXPR rest "${open} + 2")
    else()
      string(FIND "${text}" "*)" close)
      if(close EQUAL -1)
        break()
      elseif(open GREATER_EQUAL 0 AND open LESS close)
        math(EXPR depth "${depth} + 1")
        math(EXPR rest "${open} + 2")
      else()
        math(EXPR depth "${depth} - 1")
        math(EXPR rest "${close} + 2")
      endif()
    endif()
    string(SUBSTRING "${text}" ${rest} -1 text)
  endwhile()
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

# Names of the modules that the Oberon source <file> imports, SYSTEM left out, into <var>.
function(_brenz_imports file var)
  file(READ "${file}" text)
  _brenz_heading(text)
  set(imports "")
  if(text MATCHES "IMPORT([^;]*);")
    string(REGEX REPLACE "[ \t\r\n]" "" list "${CMAKE_MATCH_1}")
    string(REPLACE "," ";" list "${list}")
    foreach(item IN LISTS list)
      string(REGEX REPLACE "^.*:=" "" item "${item}")
      if(NOT item STREQUAL "SYSTEM")
        list(APPEND imports "${item}")
      endif()
    endforeach()
  endif()
  set(${var} "${imports}" PARENT_SCOPE)
endfunction()

# brenz_library(ARCHIVE <file> MODULES <name>... CORE <c source>... FLAGS <flag>...
#               [SANITIZED <file> SANITIZE <flag>... CORE_SANITIZE <flag>...])
# translates runtime/<name>.Mod (or <name>.Mod.in, configured with the build settings)
# in the order given, and archives their C with the runtime core into ARCHIVE, made by the
# custom target MelvaskOberon_lib. With SANITIZED, the same C is also archived there by the
# custom target MelvaskOberon_sanitized, the modules compiled with the flags SANITIZE too and
# the core with CORE_SANITIZE.
function(brenz_library)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "ARCHIVE;SANITIZED"
    "MODULES;CORE;FLAGS;INCLUDES;DEPENDS;SANITIZE;CORE_SANITIZE")
  set(work "${CMAKE_CURRENT_BINARY_DIR}/lib")
  set(translated "${work}/translated")
  set(csources "${work}/c")
  file(MAKE_DIRECTORY "${translated}" "${csources}" "${BRENZ_LIB_SYM}" "${BRENZ_LIB_OBJ}")
  set(done "")
  set(sources "")
  foreach(mod IN LISTS arg_MODULES)
    set(src "${CMAKE_CURRENT_SOURCE_DIR}/${mod}.Mod")
    if(NOT EXISTS "${src}")
      configure_file("${src}.in" "${work}/src/${mod}.Mod" @ONLY)
      set(src "${work}/src/${mod}.Mod")
    endif()
    _brenz_imports("${src}" imports)
    set(deps "")
    foreach(imp IN LISTS imports)
      if(NOT imp IN_LIST done)
        message(FATAL_ERROR "library module ${mod} imports ${imp}, which is not listed before it")
      endif()
      list(APPEND deps "${BRENZ_LIB_SYM}/${imp}.sym")
    endforeach()
    set(stamp "${work}/${mod}.stamp")
    add_custom_command(OUTPUT "${stamp}"
      COMMAND ${CMAKE_COMMAND} -E env --unset=OBERON --unset=MODULES
              ${BRENZ_TARGET_RUN} $<TARGET_FILE:brenz> "${src}" -sS
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${mod}.sym "${BRENZ_LIB_SYM}/${mod}.sym"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${mod}.h "${BRENZ_LIB_OBJ}/${mod}.h"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${mod}.c "${csources}/${mod}.c"
      COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
      DEPENDS "${src}" ${deps} brenz
      WORKING_DIRECTORY "${translated}"
      COMMENT "Translating library module ${mod}"
      VERBATIM)
    # each staged file is newer than the stamp only when its text changed
    foreach(out "${BRENZ_LIB_SYM}/${mod}.sym" "${BRENZ_LIB_OBJ}/${mod}.h" "${csources}/${mod}.c")
      add_custom_command(OUTPUT "${out}" COMMAND ${CMAKE_COMMAND} -E true DEPENDS "${stamp}" VERBATIM)
    endforeach()
    install(FILES "${BRENZ_LIB_SYM}/${mod}.sym" DESTINATION "${BRENZ_LIB_SYM}")
    install(FILES "${BRENZ_LIB_OBJ}/${mod}.h" DESTINATION "${BRENZ_LIB_OBJ}")
    list(APPEND done "${mod}")
    list(APPEND sources "${csources}/${mod}.c")
  endforeach()
  brenz_target_library(MelvaskOberon_lib
    OUTPUT "${arg_ARCHIVE}"
    SOURCES ${arg_CORE} ${sources}
    INCLUDES ${arg_INCLUDES} "${BRENZ_LIB_OBJ}"
    FLAGS ${arg_FLAGS}
    DEPENDS ${arg_DEPENDS})
  if(arg_SANITIZED)
    _brenz_target_compile("${CMAKE_CURRENT_BINARY_DIR}/sanitized-core.dir" core_objects
      SOURCES ${arg_CORE}
      INCLUDES ${arg_INCLUDES}
      FLAGS ${arg_FLAGS} ${arg_CORE_SANITIZE}
      DEPENDS ${arg_DEPENDS})
    brenz_target_library(MelvaskOberon_sanitized
      OUTPUT "${arg_SANITIZED}"
      SOURCES ${sources}
      INCLUDES ${arg_INCLUDES} "${BRENZ_LIB_OBJ}"
      FLAGS ${arg_FLAGS} ${arg_SANITIZE}
      DEPENDS ${arg_DEPENDS}
      OBJECTS ${core_objects})
  endif()
endfunction()
