# Copies data/ next to the program. The score file is the players' own once it
# exists, so only a missing one is seeded from the shipped first score file.
file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(f ${files})
    if(f STREQUAL "Data/scores1.dat" AND EXISTS "${DEST}/${f}")
        continue()
    endif()
    get_filename_component(dir "${DEST}/${f}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY_FILE "${SOURCE}/${f}" "${DEST}/${f}" ONLY_IF_DIFFERENT)
endforeach()
