# Writes the registry file of an installation: the value "Path" under SOFTWARE\VESKOR\Marvo names
# MARVO_INSTALL_FOLDER. Inside quotes the file escapes '\' and '"'.
string(REPLACE "\\" "\\\\" path "${MARVO_INSTALL_FOLDER}")
string(REPLACE "\"" "\\\"" path "${path}")
file(WRITE "$ENV{DESTDIR}${MARVO_INSTALL_FOLDER}/registry.txt"
     "[SOFTWARE\\VESKOR\\Marvo]\n\"Path\"=\"${path}\"\n")
message(STATUS "Registry: Path = ${MARVO_INSTALL_FOLDER}")
