# The translator's libraries and programs, for a language variant and a set
# of build constants.

# Libraries hxhost<sfx>, hxfront<sfx>, hxback<sfx> and hxdriver<sfx> of one
# language variant (classic: true or false), each linked against the one
# below it.
function(brenz_translator_libs sfx classic)
  set(BRENZ_CLASSIC ${classic})
  set(gen ${CMAKE_BINARY_DIR}/variant${sfx})
  configure_file(${PROJECT_SOURCE_DIR}/host/version.h.in ${gen}/version.h @ONLY)
  set(deps "")
  foreach(part host front back driver)
    if(part STREQUAL "front" OR part STREQUAL "back")
      set(dir ${PROJECT_SOURCE_DIR}/${part}end)
    else()
      set(dir ${PROJECT_SOURCE_DIR}/${part})
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/driver/brenz.cpp)
    set(lib hx${part}${sfx})
    add_library(${lib} STATIC ${sources})
    target_include_directories(${lib} PUBLIC ${dir} ${gen})
    target_link_libraries(${lib} PUBLIC ${deps})
    target_compile_options(${lib} PRIVATE -Wall -Wextra)
    set(deps ${lib})
  endforeach()
endfunction()

# Object library version_<name> with the build constants of the current
# scope's BRENZ_* settings.
function(brenz_constants name)
  set(file ${CMAKE_BINARY_DIR}/constants/${name}/version.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/host/version.cpp.in ${file} @ONLY)
  add_library(version_${name} OBJECT ${file})
endfunction()

# Translator program <name> from the libraries of variant sfx and the
# constants version_<constants>.
function(brenz_translator name sfx constants)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/driver/brenz.cpp)
  target_link_libraries(${name} PRIVATE hxdriver${sfx} version_${constants})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()
