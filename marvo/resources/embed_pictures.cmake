# Writes OUTPUT from TEMPLATE with the bytes of TRIANGLE_PNG and PARALLEL_PNG as C++ array
# initialisers, for the islands dialog's pictures (cmake -P).
function(byte_list file variable)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # A line break every 16 bytes keeps the generated source readable by editors and diff.
  string(REPEAT "0x..," 16 line)
  string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
  set(${variable} "\n${bytes}\n" PARENT_SCOPE)
endfunction()

byte_list("${TRIANGLE_PNG}" TRIANGLE_BYTES)
byte_list("${PARALLEL_PNG}" PARALLEL_BYTES)
# Written every time, so that the source is newer than the pictures it comes from.
file(READ "${TEMPLATE}" template)
string(CONFIGURE "${template}" source @ONLY)
file(WRITE "${OUTPUT}" "${source}")
