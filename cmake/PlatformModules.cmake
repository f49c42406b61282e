# The platform's modules as libraries, each linking only the modules it may use,
# which sit below it; the build itself refuses an arrow that runs up the layers:
#
# - an include of a module that a module does not use fails the check of every
#   module's includes (cmake/CheckLayers.cmake), which each module's library
#   waits for;
# - a call into a module that a module does not use fails its link check: an
#   executable that links all of the module's objects (whole archive) and,
#   the normal way, only the modules it uses.
#
#   platform_module(NAME FOLDERS dir... [HEADERS api_header...] [USES module...]
#                   [LIBRARIES external...])
#
# NAME is the module (the library is platform_NAME); FOLDERS hold its sources;
# HEADERS are the retro API headers of platform/ that it owns; USES are the
# modules right below it that it may use (theirs follow); LIBRARIES the outside
# libraries it links.

set_property(GLOBAL PROPERTY SONATINE_MODULES "")

function(platform_module name)
  cmake_parse_arguments(M "" "" "FOLDERS;HEADERS;USES;LIBRARIES" ${ARGN})
  set(sources "")
  foreach(folder ${M_FOLDERS})
    file(GLOB s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${s})
  endforeach()
  set(uses "")
  foreach(used ${M_USES})
    list(APPEND uses platform_${used})
  endforeach()
  if(sources)
    add_library(platform_${name} STATIC ${sources})
    target_link_libraries(platform_${name} PUBLIC platform_types ${uses} ${M_LIBRARIES})
    add_dependencies(platform_${name} platform_layer_check)
    if(NOT SONATINE_FUZZ)
      add_executable(platform_${name}_links ${PROJECT_SOURCE_DIR}/cmake/links_check_main.cpp)
      target_link_libraries(platform_${name}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,platform_${name}>")
    endif()
  else()
    add_library(platform_${name} INTERFACE)
    target_link_libraries(platform_${name} INTERFACE ${uses} ${M_LIBRARIES})
    if(NOT name STREQUAL "types")
      target_link_libraries(platform_${name} INTERFACE platform_types)
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY SONATINE_MODULES ${name})
  set_property(GLOBAL PROPERTY SONATINE_MODULE_${name}_FOLDERS ${M_FOLDERS})
  set_property(GLOBAL PROPERTY SONATINE_MODULE_${name}_HEADERS ${M_HEADERS})
  set_property(GLOBAL PROPERTY SONATINE_MODULE_${name}_USES ${M_USES})
endfunction()

# Every module a module may use: those it names and theirs, in out.
function(platform_module_reach name out)
  get_property(uses GLOBAL PROPERTY SONATINE_MODULE_${name}_USES)
  set(reach ${uses})
  foreach(used ${uses})
    platform_module_reach(${used} below)
    list(APPEND reach ${below})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# Writes what the include check reads: one line per module, its folders, its
# headers and the modules it may reach, and makes the check run whenever a
# source of the platform changes.
function(platform_layer_check)
  get_property(modules GLOBAL PROPERTY SONATINE_MODULES)
  set(table "")
  set(watched "")
  foreach(name ${modules})
    get_property(folders GLOBAL PROPERTY SONATINE_MODULE_${name}_FOLDERS)
    get_property(headers GLOBAL PROPERTY SONATINE_MODULE_${name}_HEADERS)
    platform_module_reach(${name} reach)
    list(JOIN folders "," f)
    list(JOIN headers "," h)
    list(JOIN reach "," r)
    string(APPEND table "${name}|${f}|${h}|${r}\n")
    foreach(folder ${folders})
      file(GLOB s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
      list(APPEND watched ${s})
    endforeach()
    foreach(header ${headers})
      list(APPEND watched ${PROJECT_SOURCE_DIR}/${header})
    endforeach()
  endforeach()
  set(layers ${CMAKE_BINARY_DIR}/platform_layers.txt)
  file(CONFIGURE OUTPUT ${layers} CONTENT "${table}")
  set(stamp ${CMAKE_BINARY_DIR}/platform_layers.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DLAYERS=${layers} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    DEPENDS ${watched} ${layers} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking that no include of the platform runs up its layers" VERBATIM)
  add_custom_target(platform_layer_check DEPENDS ${stamp})
endfunction()
