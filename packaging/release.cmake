# The date of the release, QUORLENDIX_RELEASE_DATE (YYYY-MM-DD), for the
# store entry and the manual page: the date of the changelog's top entry,
# whose version the test changelog_version holds to the project's.
set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
# The entry ends in its signature: " -- name <mail>  Tue, 22 Dec 2026 08:00:00 +0000".
file(STRINGS ${changelog} signature REGEX "^ -- " LIMIT_COUNT 1)
if(NOT signature MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: the top entry's signature line has no date: ${signature}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
if(month EQUAL -1)
  message(FATAL_ERROR "packaging/changelog: no month named ${CMAKE_MATCH_2}")
endif()
math(EXPR month "${month} + 1")
foreach(number IN ITEMS day month)
  if(${number} LESS 10)
    set(${number} 0${${number}})
  endif()
endforeach()
set(QUORLENDIX_RELEASE_DATE ${year}-${month}-${day})
