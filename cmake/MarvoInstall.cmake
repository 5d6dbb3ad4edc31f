# `cmake --install`: the program, both plug-in builds and the installation folder at their places
# below the prefix (cmake/MarvoLayout.cmake). The registry file that names the installation folder
# is written here, once; the program only reads it.
install(TARGETS marvo marvo-studio RUNTIME DESTINATION ${MARVO_PROGRAM_HOME})
install(TARGETS marvo-en marvo-pl LIBRARY DESTINATION ${MARVO_PLUGIN_HOME})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/install/ DESTINATION ${MARVO_DATA_HOME})
install(CODE "set(MARVO_INSTALL_FOLDER \"\${CMAKE_INSTALL_PREFIX}/${MARVO_DATA_HOME}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/WriteInstallRegistry.cmake)
