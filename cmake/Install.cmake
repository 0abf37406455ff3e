# The installation layout a Linux user expects, and the same layout staged in
# the build tree so that a build runs like an installed copy:
#   <prefix>/bin/sevanto
#   <prefix>/share/sevanto/                  the application's resources:
#     quorvel/whisper-cli                    the speech program (scripts/setup builds it)
#     benchmark-5s.wav                       the calibration clip
#   <prefix>/share/applications/com.sevanto.desktop.desktop
#   <prefix>/share/icons/hicolor/<size>/apps/com.sevanto.desktop.{png,svg}
# Sevanto finds its resources at <its own folder>/../share, so the build tree
# (<build>/src/sevanto beside <build>/share) and every prefix work alike.
include(GNUInstallDirs)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(SEVANTO_ICON_SVG ${CMAKE_SOURCE_DIR}/resources/icons/sevanto.svg)
set(SEVANTO_STAGED_SHARE ${CMAKE_BINARY_DIR}/share)
set(SEVANTO_ICON_SIZES 32 128 256)

set(SEVANTO_STAGED_FILES)
foreach(size IN LISTS SEVANTO_ICON_SIZES)
  set(png ${SEVANTO_STAGED_SHARE}/icons/hicolor/${size}x${size}/apps/com.sevanto.desktop.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SEVANTO_STAGED_SHARE}/icons/hicolor/${size}x${size}/apps
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${SEVANTO_ICON_SVG}
    DEPENDS ${SEVANTO_ICON_SVG}
    COMMENT "Drawing the ${size} px icon"
    VERBATIM)
  list(APPEND SEVANTO_STAGED_FILES ${png})
endforeach()
set(SEVANTO_STAGED_SVG ${SEVANTO_STAGED_SHARE}/icons/hicolor/scalable/apps/com.sevanto.desktop.svg)
add_custom_command(OUTPUT ${SEVANTO_STAGED_SVG}
  COMMAND ${CMAKE_COMMAND} -E copy ${SEVANTO_ICON_SVG} ${SEVANTO_STAGED_SVG}
  DEPENDS ${SEVANTO_ICON_SVG}
  VERBATIM)
list(APPEND SEVANTO_STAGED_FILES ${SEVANTO_STAGED_SVG})

# The desktop entry. GTK names the window class after the program, capitalised.
set(SEVANTO_PRODUCT_NAME "Sevanto")
set(SEVANTO_DESCRIPTION "Local-first desktop dictation")
set(SEVANTO_EXEC "sevanto")
set(SEVANTO_WM_CLASS "Sevanto")
configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/com.sevanto.desktop.desktop.in
  ${SEVANTO_STAGED_SHARE}/applications/com.sevanto.desktop.desktop @ONLY)

# The speech program Sevanto runs by default: whisper.cpp's whisper-cli, which
# scripts/setup builds once into .tools/whisper-cli (scripts/lib/whisper-cli),
# with whisper.cpp's licence beside it; and the calibration clip.
set(SEVANTO_WHISPER_CLI_PROGRAM ${CMAKE_SOURCE_DIR}/.tools/whisper-cli/bin/whisper-cli CACHE FILEPATH
  "The whisper-cli program shipped in share/sevanto/quorvel")
if(NOT EXISTS ${SEVANTO_WHISPER_CLI_PROGRAM})
  message(FATAL_ERROR "No whisper-cli at ${SEVANTO_WHISPER_CLI_PROGRAM}: run scripts/setup, which builds it "
    "(or set SEVANTO_WHISPER_CLI_PROGRAM).")
endif()
get_filename_component(SEVANTO_WHISPER_CLI_DIR ${SEVANTO_WHISPER_CLI_PROGRAM} DIRECTORY)
set(SEVANTO_STAGED_RESOURCES ${SEVANTO_STAGED_SHARE}/sevanto)
foreach(pair IN ITEMS
    "${SEVANTO_WHISPER_CLI_PROGRAM}|quorvel/whisper-cli"
    "${SEVANTO_WHISPER_CLI_DIR}/../LICENSE|quorvel/whisper.cpp-LICENSE"
    "${CMAKE_SOURCE_DIR}/resources/benchmark-5s.wav|benchmark-5s.wav")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  add_custom_command(OUTPUT ${SEVANTO_STAGED_RESOURCES}/${target}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${SEVANTO_STAGED_RESOURCES}/${target}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND SEVANTO_STAGED_FILES ${SEVANTO_STAGED_RESOURCES}/${target})
endforeach()

# The version a release archive holds, which the updater compares with the
# release manifest's before it installs the archive.
file(CONFIGURE OUTPUT ${SEVANTO_STAGED_RESOURCES}/version CONTENT "${PROJECT_VERSION}\n")

add_custom_target(sevanto_resources ALL DEPENDS ${SEVANTO_STAGED_FILES})
file(MAKE_DIRECTORY ${SEVANTO_STAGED_SHARE}/sevanto)

install(TARGETS sevanto RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${SEVANTO_STAGED_SHARE}/sevanto ${SEVANTO_STAGED_SHARE}/applications ${SEVANTO_STAGED_SHARE}/icons
  DESTINATION ${CMAKE_INSTALL_DATADIR}
  PATTERN whisper-cli PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The release archive the updater installs: bin/ and share/ at its top, for
# its versioned folder. `cmake --build <build> --target release_archive`.
# A copy the updater manages is this archive unpacked by scripts/install
# under <prefix>/lib/sevanto (src/updater/install_layout.h):
#   <root>/current -> versions/<version>   <prefix>/bin/sevanto links to current/bin/sevanto
#   <root>/versions/<version>/{bin,share}
#   <root>/staging/                       downloads and unpacking in progress
# Any other installation (a package, `cmake --install` into a prefix, a
# prefix the user cannot write) is left to whatever installed it.
set(SEVANTO_ARCHIVE_NAME sevanto-${PROJECT_VERSION}-linux-x86_64.tar.gz)
set(SEVANTO_ARCHIVE_STAGE ${CMAKE_BINARY_DIR}/release-stage)
add_custom_target(release_archive
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${SEVANTO_ARCHIVE_STAGE}
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${SEVANTO_ARCHIVE_STAGE} --strip
  COMMAND ${CMAKE_COMMAND} -E chdir ${SEVANTO_ARCHIVE_STAGE}
    ${CMAKE_COMMAND} -E tar czf ${CMAKE_BINARY_DIR}/${SEVANTO_ARCHIVE_NAME} bin share
  DEPENDS sevanto sevanto_resources
  COMMENT "Packing ${SEVANTO_ARCHIVE_NAME}"
  VERBATIM)
