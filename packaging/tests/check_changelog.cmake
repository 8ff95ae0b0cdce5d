# Fails unless the top entry of the changelog is the version given.
#
#   cmake -DCHANGELOG=<changelog> -DVERSION=<version> -P check_changelog.cmake
cmake_policy(VERSION 3.25)
file(STRINGS ${CHANGELOG} top LIMIT_COUNT 1)
string(REPLACE "." "\\." version_pattern ${VERSION})
if(NOT top MATCHES "^quorlendix \\(${version_pattern}\\) ")
  message(FATAL_ERROR "the changelog's top entry is \"${top}\", not version ${VERSION} of CMakeLists.txt")
endif()
message(STATUS "the changelog's top entry is version ${VERSION}")
