# How the target's C compiler and programs run on this machine. Natively the
# build compiles with BRENZ_CC and runs programs as they are. A cross build of
# a deliverable runs its programs under the toolchain's emulator; the
# translator's commands start the compiler word ("gcc" or "clang"), and the
# directory BRENZ_CROSS_BIN holds a command of that name that runs the cross
# compiler; it goes first on PATH wherever the translator runs.

if(CMAKE_CROSSCOMPILING)
  if(NOT BRENZ_CROSS_CC OR NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(FATAL_ERROR "a cross build needs a toolchain file that sets BRENZ_CROSS_CC and "
      "CMAKE_CROSSCOMPILING_EMULATOR (cmake/toolchain-*.cmake)")
  endif()
  set(BRENZ_CROSS_BIN "${CMAKE_BINARY_DIR}/cross-bin")
  # by its full name, since the command may itself be called like the compiler word
  set(_cross_cc ${BRENZ_CROSS_CC})
  list(POP_FRONT _cross_cc _cross_command)
  find_program(BRENZ_CROSS_CC_PATH ${_cross_command} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  list(PREPEND _cross_cc "${BRENZ_CROSS_CC_PATH}")
  list(JOIN _cross_cc " " _cross_cc)
  file(WRITE "${BRENZ_CROSS_BIN}/${BRENZ_COMPILER}" "#!/bin/sh\nexec ${_cross_cc} \"$@\"\n")
  file(CHMOD "${BRENZ_CROSS_BIN}/${BRENZ_COMPILER}" PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(BRENZ_BUILD_CC "${BRENZ_CROSS_BIN}/${BRENZ_COMPILER}")
  set(BRENZ_TARGET_RUN ${CMAKE_CROSSCOMPILING_EMULATOR})
  # stands in for a program of the target where a shell starts it (tests/e2e/target_exec.c)
  set(BRENZ_TARGET_EXEC "${CMAKE_BINARY_DIR}/target_exec")
else()
  set(BRENZ_BUILD_CC "${BRENZ_CC}")
  set(BRENZ_TARGET_RUN "")
endif()

# brenz_runnable(<var> <target>): <var> := a file that runs the program of the
# executable <target> with its arguments, under the emulator in a cross build.
function(brenz_runnable var target)
  if(CMAKE_CROSSCOMPILING)
    list(JOIN BRENZ_TARGET_RUN " " run)
    set(file "${CMAKE_BINARY_DIR}/runnable/${target}")
    get_property(made GLOBAL PROPERTY brenz_runnables)
    if(NOT target IN_LIST made)
      file(GENERATE OUTPUT "${file}"
        CONTENT "#!/bin/sh\nexec ${run} $<TARGET_FILE:${target}> \"$@\"\n"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
          WORLD_READ WORLD_EXECUTE)
      set_property(GLOBAL APPEND PROPERTY brenz_runnables ${target})
    endif()
    set(${var} "${file}" PARENT_SCOPE)
  else()
    set(${var} "$<TARGET_FILE:${target}>" PARENT_SCOPE)
  endif()
endfunction()

# brenz_cross_test_env(<test>...): the tests find the cross compiler under the
# compiler word.
function(brenz_cross_test_env)
  if(CMAKE_CROSSCOMPILING)
    set_tests_properties(${ARGN} PROPERTIES
      ENVIRONMENT_MODIFICATION "PATH=path_list_prepend:${BRENZ_CROSS_BIN}")
  endif()
endfunction()
