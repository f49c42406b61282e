# What the desktop needs to offer Sonatine in its menus: the entry, the icon theme's
# pictures and the MIME package that claims .rmi files; and what software centres
# list it by, its AppStream metainfo.
install(FILES ${PROJECT_SOURCE_DIR}/desktop/sonatine.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/org.example.Sonatine.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/sonatine-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME sonatine.xml)
foreach(size 16 32 48 64 96 128)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/icons/${size}x${size}/sonatine.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# Refresh the desktop's caches when installing into a live system, as packages do.
install(CODE "
  if(NOT DEFINED ENV{DESTDIR} OR \"\$ENV{DESTDIR}\" STREQUAL \"\")
    find_program(update_mime update-mime-database)
    if(update_mime)
      execute_process(COMMAND \${update_mime} \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/mime\")
    endif()
    find_program(update_icons gtk-update-icon-cache)
    if(update_icons)
      execute_process(COMMAND \${update_icons} -q -t \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor\")
    endif()
  endif()")
