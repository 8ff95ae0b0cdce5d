# The tiers of the tests, each a ctest label: `ctest -L <tier>` runs one
# tier and `make test-<tier>` builds and runs it. Every test is in a tier,
# and a new test joins one by its name in a quorlendix_tier() call beside
# its add_test (the docs' check fails on a test in none).
#
#   logic      the game logic and the monkey (GoogleTest)
#   window     the window on the offscreen platform (Qt Test)
#   e2e        the installed game in an X server or a Wayland session
#   faults     desktops the game cannot play in, and screens that change
#   memcheck   the real window under valgrind
#   bus        the accessibility bus read by a client of its own
#   by-ear     both games played by ear with the screen reader
#   packaging  the install, the release and the Debian package
#   docs       the paths and the test commands the documents name
set(QUORLENDIX_TIERS logic window e2e faults memcheck bus by-ear packaging docs)

# A test that cannot run here (a tool missing, a means the machine lacks)
# says why and exits with this status, which ctest reports as skipped.
set(QUORLENDIX_SKIP_STATUS 77)

# quorlendix_tier(<tier> <test>...): puts the tests in the tier; a test
# that two tiers need (an install both share) is put in each.
function(quorlendix_tier tier)
  if(NOT tier IN_LIST QUORLENDIX_TIERS)
    message(FATAL_ERROR "quorlendix_tier: no tier named ${tier} (${QUORLENDIX_TIERS})")
  endif()
  set_property(TEST ${ARGN} APPEND PROPERTY LABELS ${tier})
  set_tests_properties(${ARGN} PROPERTIES SKIP_RETURN_CODE ${QUORLENDIX_SKIP_STATUS})
endfunction()
