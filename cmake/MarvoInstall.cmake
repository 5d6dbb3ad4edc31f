# `cmake --install`: the program, both plug-in builds and the installation folder go to
# <prefix>/lib/marvo, where the program finds them, and the registry file there names the folder.
set(MARVO_INSTALL_HOME lib/marvo)
install(TARGETS marvo marvo-en marvo-pl
        RUNTIME DESTINATION ${MARVO_INSTALL_HOME}
        LIBRARY DESTINATION ${MARVO_INSTALL_HOME})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/install/ DESTINATION ${MARVO_INSTALL_HOME}/install)
install(CODE "set(MARVO_INSTALL_FOLDER \"\${CMAKE_INSTALL_PREFIX}/${MARVO_INSTALL_HOME}/install\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/WriteInstallRegistry.cmake)
