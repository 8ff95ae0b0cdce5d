# Writes the window icon's pixels as C++ from its picture, app/window/icon.xpm
# (the one source that scripts/make-icons draws the desktop icons from too):
# one 32-bit word per pixel, alpha in the top byte and see-through where the
# picture has no colour, so that the window takes them as they stand rather
# than parsing the picture each time the game starts.
#
#   cmake -DXPM=<icon.xpm> -DOUT=<header> -P icon_pixels.cmake
#
# Only what the picture uses is read: one character a pixel, and each colour
# given as #RRGGBB or None.
file(STRINGS "${XPM}" lines REGEX "^\"")
list(POP_FRONT lines values)
string(REGEX MATCH "^\"([0-9]+) ([0-9]+) ([0-9]+) 1\"" values "${values}")
if(NOT values)
  message(FATAL_ERROR "${XPM}: not a picture of one character a pixel")
endif()
set(width ${CMAKE_MATCH_1})
set(height ${CMAKE_MATCH_2})
set(colours ${CMAKE_MATCH_3})

foreach(i RANGE 1 ${colours})
  list(POP_FRONT lines entry)
  if(entry MATCHES "^\"(.) c #([0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f])\"")
    set("word_${CMAKE_MATCH_1}" "0xFF${CMAKE_MATCH_2}")
  elseif(entry MATCHES "^\"(.) c None\"")
    set("word_${CMAKE_MATCH_1}" "0x00000000")
  else()
    message(FATAL_ERROR "${XPM}: a colour other than #RRGGBB or None: ${entry}")
  endif()
endforeach()

list(LENGTH lines rows)
if(NOT rows EQUAL height)
  message(FATAL_ERROR "${XPM}: ${rows} rows of pixels for a height of ${height}")
endif()
set(body "")
foreach(row IN LISTS lines)
  string(REGEX REPLACE "^\"([^\"]*)\".*" "\\1" row "${row}")
  string(LENGTH "${row}" length)
  if(NOT length EQUAL width)
    message(FATAL_ERROR "${XPM}: a row of ${length} pixels for a width of ${width}")
  endif()
  set(words "")
  math(EXPR last "${width} - 1")
  foreach(x RANGE ${last})
    string(SUBSTRING "${row}" ${x} 1 pixel)
    if(NOT DEFINED "word_${pixel}")
      message(FATAL_ERROR "${XPM}: a pixel of no colour given: '${pixel}'")
    endif()
    string(APPEND words "${word_${pixel}},")
  endforeach()
  string(APPEND body "    ${words}\n")
endforeach()

file(WRITE "${OUT}" "#pragma once
// Written by app/window/icon_pixels.cmake from app/window/icon.xpm.
#include <cstdint>
constexpr int kIconWidth = ${width};
constexpr int kIconHeight = ${height};
constexpr std::uint32_t kIconPixels[] = {
${body}};
")
