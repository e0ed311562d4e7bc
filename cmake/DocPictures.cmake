# The pictures of the documentation pages, made by orbisk-cli from the
# demonstration images at every build, so that the pages always show the
# program as it is. They land in Doc/pictures/ of the build's installation
# folder, beside the copied pages (Doc/en/, Doc/fr/), which refer to them as
# ../pictures/NAME.png.
#
# The file has two uses. Included from src/CMakeLists.txt it declares the
# custom commands; run with `cmake -P` it makes one picture (see the end).

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(doc_images ${PROJECT_SOURCE_DIR}/data/Images)
  set(doc_masks ${PROJECT_SOURCE_DIR}/data/Scripts/Masks-Demo.FTMSK)
  set(doc_work ${CMAKE_BINARY_DIR}/doc-pictures)
  set(doc_pictures ${CMAKE_BINARY_DIR}/Doc/pictures)
  set(doc_outputs)

  # One picture: MODE is render (ARGS are the render options after the image)
  # or script (ARGS is the script file); PANEL names the written panel to keep.
  function(orbisk_doc_picture name mode panel)
    set(out ${doc_pictures}/${name}.png)
    string(JOIN "|" args ${ARGN})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:orbisk-cli> -DMODE=${mode} -DARGS=${args}
              -DPANEL=${panel} -DWORK=${doc_work}/${name} -DOUT=${out}
              -P ${PROJECT_SOURCE_DIR}/cmake/DocPictures.cmake
      DEPENDS orbisk-cli ${PROJECT_SOURCE_DIR}/cmake/DocPictures.cmake ${doc_images}/Pellam-Image1.jpg
              ${doc_images}/Pellam-Image2.jpg
              ${doc_images}/Blur-Kernel.bmp ${doc_masks}
      COMMENT "Documentation picture ${name}.png"
      VERBATIM)
    set(doc_outputs ${doc_outputs} ${out} PARENT_SCOPE)
  endfunction()

  # Scripts for the pictures that need both rows; absolute paths, because a
  # bare file name would be looked for in the user's image folder.
  function(orbisk_doc_script name)
    string(JOIN "\n" text ${ARGN})
    file(CONFIGURE OUTPUT ${doc_work}/${name}.ftscr CONTENT "${text}\n" @ONLY)
  endfunction()
  orbisk_doc_script(random-phases "LOAD1\t${doc_images}/Pellam-Image1.jpg" "RNDPHASES")
  orbisk_doc_script(random-magnitudes "LOAD1\t${doc_images}/Pellam-Image1.jpg" "RNDMODULI")
  orbisk_doc_script(convolution "LOAD1\t${doc_images}/Pellam-Image1.jpg" "BOTTOM"
                    "LOAD1\t${doc_images}/Blur-Kernel.bmp" "CONVOLVE1" "DECONVOLVE2")
  orbisk_doc_script(masks "LOAD1\t${doc_images}/Pellam-Image1.jpg" "MASK\t${doc_masks}")
  # The mixing sequence: row 1 at magnitude weight 0 and rising phase weights.
  foreach(p 25 50 75 100)
    math(EXPR whole "${p} / 100")
    math(EXPR part "${p} % 100")
    orbisk_doc_script(mix-p${p} "LOAD1\t${doc_images}/Pellam-Image1.jpg" "BOTTOM"
                      "LOAD1\t${doc_images}/Pellam-Image2.jpg" "MIX\t0 ${whole}.${part}")
  endforeach()

  set(image ${doc_images}/Pellam-Image1.jpg)
  orbisk_doc_picture(demo-source render source ${image})
  orbisk_doc_picture(demo-spectrum render spectrum ${image})
  orbisk_doc_picture(demo-reconstruction render reconstruction ${image})
  orbisk_doc_picture(view-magphase render spectrum ${image} --view 1)
  orbisk_doc_picture(view-phases render spectrum ${image} --view 2)
  orbisk_doc_picture(view-real render spectrum ${image} --view 3)
  orbisk_doc_picture(view-imag render spectrum ${image} --view 4)
  orbisk_doc_picture(scheme-heat render spectrum ${image} --lut 6)
  orbisk_doc_picture(lowpass-20 render reconstruction ${image} --lowpass 20)
  orbisk_doc_picture(highpass-20 render reconstruction ${image} --highpass 20)
  orbisk_doc_picture(gauss-lowpass-20 render reconstruction ${image} --lowpass 20 --shape gauss)
  orbisk_doc_picture(bandpass-10-30 render reconstruction ${image} --bandpass 10,30)
  orbisk_doc_picture(relief render reconstruction ${image} --surface)
  orbisk_doc_picture(random-phases script pb3 ${doc_work}/random-phases.ftscr)
  orbisk_doc_picture(random-magnitudes script pb3 ${doc_work}/random-magnitudes.ftscr)
  orbisk_doc_picture(kernel script pb4 ${doc_work}/convolution.ftscr)
  orbisk_doc_picture(convolution script pb3 ${doc_work}/convolution.ftscr)
  orbisk_doc_picture(deconvolution script pb6 ${doc_work}/convolution.ftscr)
  orbisk_doc_picture(masks-spectrum script pb2 ${doc_work}/masks.ftscr)
  orbisk_doc_picture(masks-reconstruction script pb3 ${doc_work}/masks.ftscr)
  orbisk_doc_picture(window-hann render spectrum ${image} --window hann)
  foreach(p 25 50 75 100)
    orbisk_doc_picture(mix-p${p} script pb3 ${doc_work}/mix-p${p}.ftscr)
  endforeach()

  add_custom_target(orbisk_doc_pictures ALL DEPENDS ${doc_outputs})
  return()
endif()

# Script mode: make the picture OUT from one orbisk-cli run in the folder WORK.
function(run_cli)
  execute_process(COMMAND ${CLI} ${ARGV} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "orbisk-cli ${ARGV} failed (${status}): ${errors}")
  endif()
endfunction()

string(REPLACE "|" ";" args "${ARGS}")
file(REMOVE_RECURSE ${WORK})
if(MODE STREQUAL "render")
  list(POP_FRONT args image)
  run_cli(render ${image} --out ${WORK} --format png ${args})
  set(made ${WORK}/${PANEL}.png)
else()
  # The script command writes bitmaps; rendering one as a source picture
  # gives it back unchanged (it is already 256 x 256) as a PNG file.
  run_cli(script ${args} --out ${WORK})
  run_cli(render ${WORK}/${PANEL}.bmp --out ${WORK}/png --format png)
  set(made ${WORK}/png/source.png)
endif()
get_filename_component(folder ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(COPY_FILE ${made} ${OUT})
