# Sonatine's help file lies beside the program's module, which finds it from its
# own file name: beside the sonatine executable in the build tree, beside the
# dialogs' test program, which stands for it in tests, and in the data folder
# share/sonatine/ of an installed program, whose module is named there.
install(FILES ${PROJECT_SOURCE_DIR}/resources/sonatine.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/sonatine)

# Run once the test programs exist; the copies follow every change of the file.
function(sonatine_place_help_file)
  set(help ${PROJECT_SOURCE_DIR}/resources/sonatine.hlp)
  set(programs sonatine)
  if(TARGET test_dialogs)
    list(APPEND programs test_dialogs)
  endif()
  set(commands "")
  foreach(program ${programs})
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${help}
         $<TARGET_FILE_DIR:${program}>/sonatine.hlp)
  endforeach()
  add_custom_target(sonatine_help ${commands} VERBATIM)
  foreach(program ${programs})
    add_dependencies(${program} sonatine_help)
  endforeach()
endfunction()
cmake_language(DEFER CALL sonatine_place_help_file)
