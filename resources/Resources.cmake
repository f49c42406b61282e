# The program's image resources, embedded into the program library: every bitmap
# in resources/bitmaps (named by its resource number) and the icon. The table in
# resources/program_resources.cpp lists them by number, from program_bitmaps.h.
file(GLOB SONATINE_BITMAP_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/bitmaps/*.bmp)
set(bitmap_numbers "")
foreach(file ${SONATINE_BITMAP_FILES})
  get_filename_component(number "${file}" NAME_WE)
  sonatine_embed(sonatine_program bitmap_${number} "${file}")
  string(APPEND bitmap_numbers " X(${number})")
endforeach()
# The table takes the numbers from here, so that a bitmap added to the folder is a resource.
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/resources/program_bitmaps.h
     CONTENT "#define PROGRAM_BITMAPS(X)${bitmap_numbers}\n")
target_include_directories(sonatine_program PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/resources)
sonatine_embed(sonatine_program icon_sonatine ${PROJECT_SOURCE_DIR}/resources/icons/sonatine.ico)
