# The program's image resources, embedded into the program library: every bitmap
# in resources/bitmaps (named by its resource number) and the icon. The table in
# resources/resource_table.cpp lists them by number.
file(GLOB SONATINE_BITMAP_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/bitmaps/*.bmp)
foreach(file ${SONATINE_BITMAP_FILES})
  get_filename_component(number "${file}" NAME_WE)
  sonatine_embed(sonatine_program bitmap_${number} "${file}")
endforeach()
sonatine_embed(sonatine_program icon_sonatine ${PROJECT_SOURCE_DIR}/resources/icons/sonatine.ico)
