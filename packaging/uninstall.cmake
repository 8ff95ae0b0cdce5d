# Takes back the last install from a build: the files its manifest lists,
# then the directories it made (note_install_directories.cmake) that are now
# empty, deepest first. A file already gone is named and passed over; a
# directory that holds something else is left. Manifest and note go last,
# so that a second run finds nothing to do.
#
#   cmake -DMANIFEST=<install_manifest.txt> -DDIRECTORIES=<install_directories.txt> -P uninstall.cmake
cmake_policy(VERSION 3.25)
if(NOT EXISTS "${MANIFEST}")
  message(STATUS "Nothing to uninstall: no ${MANIFEST}")
  return()
endif()

file(STRINGS "${MANIFEST}" files)
foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
  else()
    message(STATUS "Not there: ${file}")
  endif()
endforeach()

set(directories "")
if(EXISTS "${DIRECTORIES}")
  file(STRINGS "${DIRECTORIES}" directories)
endif()
foreach(directory IN LISTS directories)
  file(GLOB entries "${directory}/*")
  if(IS_DIRECTORY "${directory}" AND NOT entries)
    message(STATUS "Removing: ${directory}/")
    file(REMOVE_RECURSE "${directory}")
  endif()
endforeach()

file(REMOVE "${MANIFEST}" "${DIRECTORIES}")
