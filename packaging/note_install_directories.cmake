# Run by the install before it writes a file (install_record.cmake): the
# install is rehearsed into a scratch prefix, and every directory on the way
# to one of its files that is not there yet, or that the last install from
# this build made (an install over an install), is one this install makes.
# The note stands beside CMake's manifest and is named like it:
# install_directories.txt, or install_directories_<component>.txt for an
# install of one component. Deepest first, one a line.
cmake_policy(VERSION 3.25)
if(QUORLENDIX_REHEARSAL)
  return()
endif()

if(CMAKE_INSTALL_COMPONENT)
  set(suffix _${CMAKE_INSTALL_COMPONENT})
  set(only_component -DCMAKE_INSTALL_COMPONENT=${CMAKE_INSTALL_COMPONENT})
else()
  set(suffix "")
  set(only_component "")
endif()
set(note "${QUORLENDIX_BUILD_DIR}/install_directories${suffix}.txt")
set(rehearsal "${QUORLENDIX_BUILD_DIR}/install_rehearsal${suffix}")

file(REMOVE_RECURSE "${rehearsal}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR
          ${CMAKE_COMMAND} "-DCMAKE_INSTALL_PREFIX=${rehearsal}" -DQUORLENDIX_REHEARSAL=ON ${only_component}
          -P "${QUORLENDIX_BUILD_DIR}/cmake_install.cmake"
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE files RELATIVE "${rehearsal}" "${rehearsal}/*")
file(REMOVE_RECURSE "${rehearsal}")

set(made_before "")
if(EXISTS "${note}")
  file(STRINGS "${note}" made_before)
endif()
set(made "")
foreach(file IN LISTS files)
  get_filename_component(directory "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${file}" DIRECTORY)
  while(NOT IS_DIRECTORY "${directory}" OR directory IN_LIST made_before)
    list(APPEND made "${directory}")
    get_filename_component(directory "${directory}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES made)
# Descending, a directory comes after everything in it.
list(SORT made ORDER DESCENDING)
list(JOIN made "\n" lines)
file(WRITE "${note}" "${lines}")
