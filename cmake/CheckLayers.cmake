# Fails when a source of a platform module includes a header of a module that it
# may not use (see cmake/PlatformModules.cmake, which writes LAYERS: a line per
# module of "name|folders|API headers|modules it may reach", lists separated by
# commas). A header belongs to the module whose folder holds it, or whose API
# header it is; includes of no module's header (the program's, the system's) are
# not this check's business. On success it touches STAMP.
#
#   cmake -DROOT=<source dir> -DLAYERS=<file> -DSTAMP=<file> -P CheckLayers.cmake

cmake_minimum_required(VERSION 3.25)
file(STRINGS ${LAYERS} lines)
set(modules "")
foreach(line ${lines})
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 name)
  list(GET fields 1 folders)
  list(GET fields 2 headers)
  list(GET fields 3 reach)
  string(REPLACE "," ";" folders "${folders}")
  string(REPLACE "," ";" headers "${headers}")
  string(REPLACE "," ";" reach "${reach}")
  list(APPEND modules ${name})
  set(folders_${name} ${folders})
  set(reach_${name} ${reach} ${name})
  foreach(folder ${folders})
    set(owner_of_folder_${folder} ${name})
  endforeach()
  foreach(header ${headers})
    set(owner_of_header_${header} ${name})
  endforeach()
endforeach()

set(faults "")
foreach(name ${modules})
  foreach(folder ${folders_${name}})
    file(GLOB files ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
    foreach(file ${files})
      file(STRINGS ${file} includes REGEX "^#include \"platform/")
      foreach(include ${includes})
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${include}")
        get_filename_component(header_folder ${header} DIRECTORY)
        set(owner "")
        if(DEFINED owner_of_header_${header})
          set(owner ${owner_of_header_${header}})
        elseif(DEFINED owner_of_folder_${header_folder})
          set(owner ${owner_of_folder_${header_folder}})
        endif()
        if(owner AND NOT owner IN_LIST reach_${name})
          file(RELATIVE_PATH where ${ROOT} ${file})
          string(APPEND faults "\n  ${where} (${name}) includes ${header} (${owner})")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "These includes run up the platform's layers (a module may use only the modules "
                      "below it that its platform_module() names in platform/CMakeLists.txt):${faults}")
endif()
file(TOUCH ${STAMP})
