# Every install notes the directories it makes, so that the uninstall target
# (uninstall.cmake) can take them back once they are empty: CMake's manifest
# lists the files alone. This is the first install rule of the project, run
# before any file is written; note_install_directories.cmake says how.
install(CODE "set(QUORLENDIX_BUILD_DIR \"${PROJECT_BINARY_DIR}\")
include(\"${CMAKE_CURRENT_LIST_DIR}/note_install_directories.cmake\")")
