# zlib with its minizip writer, built statically for this target from the Debian release's zlib
# source package (Debian's patches applied), which scripts/get-audio-sources.sh fetches into the
# same folder as the audio libraries' sources. The sources never enter the repository. Only the
# parts that write a zip are compiled (plain C, no configure step). Result: the target zip_writer.
# Included after cmake/audio-libraries.cmake, which runs the fetch script and sets
# DISCTOOL_AUDIO_SOURCES.
file(STRINGS ${DISCTOOL_AUDIO_SOURCES}/versions.txt _zip_lines REGEX "^zlib ")
if(NOT _zip_lines)
  message(FATAL_ERROR "zlib's sources are missing in ${DISCTOOL_AUDIO_SOURCES}: run "
                      "scripts/get-audio-sources.sh as root, or pass -DDISCTOOL_AUDIO_SOURCES=<folder of fetched sources>")
endif()
string(REPLACE " " ";" _zip_fields "${_zip_lines}")
list(GET _zip_fields 1 ZLIB_PACKAGE_VERSION)
list(GET _zip_fields 2 _zip_folder)
set(_zlib ${DISCTOOL_AUDIO_SOURCES}/${_zip_folder})
set(_minizip ${_zlib}/contrib/minizip)

add_library(zip_writer STATIC
  ${_zlib}/adler32.c ${_zlib}/crc32.c ${_zlib}/deflate.c ${_zlib}/trees.c ${_zlib}/zutil.c
  ${_minizip}/zip.c ${_minizip}/ioapi.c)
target_include_directories(zip_writer SYSTEM PUBLIC ${_zlib} ${_minizip})
# NOCRYPT/NOUNCRYPT: no encryption; the program gives minizip its own I/O functions, so ioapi's
# stdio ones are never used.
target_compile_definitions(zip_writer PUBLIC NOCRYPT NOUNCRYPT)
target_compile_options(zip_writer PRIVATE -O2 -w)

# The licence notices travel with the program (the release zip takes every *LICENSE* file
# beside it).
set(_zip_notices "${_zlib}/LICENSE|zlib-LICENSE.txt" "${_minizip}/MiniZip64_info.txt|minizip-LICENSE.txt")
set(_zip_shipped)
foreach(_pair ${_zip_notices})
  string(REPLACE "|" ";" _pair "${_pair}")
  list(GET _pair 0 _from)
  list(GET _pair 1 _to)
  list(APPEND _zip_shipped ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${_to})
  add_custom_command(OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${_to}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    COMMAND ${CMAKE_COMMAND} -E copy ${_from} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${_to}
    DEPENDS ${_from}
    COMMENT "${_to}")
endforeach()
add_custom_target(zip_licences ALL DEPENDS ${_zip_shipped})
