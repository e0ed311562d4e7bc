# Two files of the installation folder made by orbisk-cli at every build:
# the handout Lib/Pellam_2007c.pdf, printed from our source docs/handout.html,
# and the about box's picture Doc/pictures/about.jpg, the spectrum of the
# first demonstration image in the "heat" colour scheme.

set(handout_source ${PROJECT_SOURCE_DIR}/docs/handout.html)
set(handout_pdf ${CMAKE_BINARY_DIR}/Lib/Pellam_2007c.pdf)
add_custom_command(OUTPUT ${handout_pdf}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/Lib
  COMMAND orbisk-cli pdf ${handout_source} --out ${handout_pdf}
  DEPENDS orbisk-cli ${handout_source}
  COMMENT "Handout Pellam_2007c.pdf"
  VERBATIM)

set(about_work ${CMAKE_BINARY_DIR}/doc-pictures/about)
set(about_picture ${CMAKE_BINARY_DIR}/Doc/pictures/about.jpg)
add_custom_command(OUTPUT ${about_picture}
  COMMAND orbisk-cli render ${PROJECT_SOURCE_DIR}/data/Images/Pellam-Image1.jpg --out ${about_work}
          --lut 6 --format jpg
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/Doc/pictures
  COMMAND ${CMAKE_COMMAND} -E copy ${about_work}/spectrum.jpg ${about_picture}
  DEPENDS orbisk-cli ${PROJECT_SOURCE_DIR}/data/Images/Pellam-Image1.jpg
  COMMENT "About box picture about.jpg"
  VERBATIM)

add_custom_target(orbisk_handout ALL DEPENDS ${handout_pdf} ${about_picture})
add_dependencies(orbisk orbisk_handout)
