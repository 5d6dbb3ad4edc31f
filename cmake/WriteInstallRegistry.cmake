# Writes the registry file of an installation: the value "Path" under SOFTWARE\VESKOR\Marvo names
# MARVO_INSTALL_FOLDER. Inside quotes the file escapes '\' and '"'. Every user reads it, whatever
# the installer's umask.
string(REPLACE "\\" "\\\\" path "${MARVO_INSTALL_FOLDER}")
string(REPLACE "\"" "\\\"" path "${path}")
set(file "$ENV{DESTDIR}${MARVO_INSTALL_FOLDER}/registry.txt")
file(WRITE "${file}" "[SOFTWARE\\VESKOR\\Marvo]\n\"Path\"=\"${path}\"\n")
file(CHMOD "${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
message(STATUS "Registry: Path = ${MARVO_INSTALL_FOLDER}")
