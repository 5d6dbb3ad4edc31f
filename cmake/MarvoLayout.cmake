# Where Marvo's parts go below an installation prefix. The program finds the others from its own
# folder, so the build tree puts them at the same places relative to it: build/hosts/marvo/marvo
# stands where <prefix>/bin/marvo does, beside build/hosts/lib/marvo and build/hosts/share/marvo.
set(MARVO_PROGRAM_HOME bin)
set(MARVO_PLUGIN_HOME lib/marvo)    # libmarvo-en.so, libmarvo-pl.so
set(MARVO_DATA_HOME share/marvo)    # the installation folder: templates, linetypes, fonts, registry.txt
set(MARVO_BUILD_ROOT ${PROJECT_BINARY_DIR}/hosts)
