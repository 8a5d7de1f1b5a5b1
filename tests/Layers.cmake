# Run by CTest as LayersTest (cmake -DROOT=<source folder> -P Layers.cmake). Arrows between the
# folders point one way, from the windows down: app/ (what every window is made of) includes no
# window's header, and assets/ (the pictures, the sounds' table, the twips) includes neither a
# window's header nor one of app/. A file that does fails here, with the line that does it.
set(windows "menu|practice|lesson|report")

function(forbid folder folders)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*")
  if(NOT files)
    message(FATAL_ERROR "no files in ${ROOT}/${folder}: is ROOT the source folder?")
  endif()
  foreach(file ${files})
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${folders})/")
    file(RELATIVE_PATH name "${ROOT}" "${file}")
    foreach(line ${lines})
      message(SEND_ERROR "${name} includes from above ${folder}/: ${line}")
    endforeach()
  endforeach()
endfunction()

forbid(app "${windows}")
forbid(assets "app|${windows}")
