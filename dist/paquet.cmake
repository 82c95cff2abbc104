# The Debian package (`make deb`): a system install, apart from the flat one of `make install`.
# Its install rules belong to the component "systeme" and are left out of a plain
# `cmake --install`, so the flat install stays as it is; CPack installs that component alone:
#   /usr/bin/zep_tkvl                        the program
#   /usr/lib/<multiarch>/zep_tkvl/           its modules (core/platform/Installation.h); a
#                                            folder of ldconfig's would have CPack add scripts
#                                            that call it
#   /usr/share/applications/zep_tkvl.desktop the desktop entry, /usr/share/icons/hicolor its icon
#   /usr/share/metainfo/<id>.metainfo.xml    the AppStream description, with screenshots
#   /usr/share/doc/zep-tkvl/                 copyright and changelog; the manual page
# The package has no maintainer script: removing it leaves every operator's data folder
# (~/ZEP_TKVL) and settings alone.

include(GNUInstallDirs)
# `make deb` builds the program alone before CPack installs it: CPack's install step builds
# nothing more (a plain `cmake --install` never does).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(TKVL_PAQUET zep-tkvl) # a Debian package name takes no underscore
set(TKVL_ID org.zep_tkvl.zep_tkvl) # AppStream's reverse-DNS id of zep-tkvl.org
set(TKVL_SITE "https://zep-tkvl.org" CACHE STRING "The project's web site")
# Where the screenshots of the metainfo file are published: the README's images of that version.
set(TKVL_IMAGES "${TKVL_SITE}/source/v${PROJECT_VERSION}/docs"
    CACHE STRING "Where docs/*.png of the tagged version are published")
set(paquet ${CMAKE_CURRENT_BINARY_DIR}/paquet)

install(TARGETS zep_tkvl RUNTIME DESTINATION ${TKVL_PROGRAMME_SYSTEME}
        COMPONENT systeme EXCLUDE_FROM_ALL)
# The modules are those the program is built with (src/app/CMakeLists.txt).
get_target_property(dependances zep_tkvl MANUALLY_ADDED_DEPENDENCIES)
foreach(cible IN LISTS dependances)
    get_target_property(genre ${cible} TYPE)
    if(genre STREQUAL "MODULE_LIBRARY")
        # A module calls the C library only through weak symbols (__cxa_finalize), so the linker
        # would leave it out of its needs, which Debian's policy asks of every shared library
        # (lintian: library-not-linked-against-libc): it is named whatever the linker thinks.
        # After the objects and libraries: named before them, it would count for nothing; and by
        # the file's name (libc.so is a linker script that the driver's own -lc, read later
        # under --as-needed, would override).
        target_link_libraries(${cible} PRIVATE
                              -Wl,--push-state,--no-as-needed,-l:libc.so.6,--pop-state)
        install(TARGETS ${cible} LIBRARY DESTINATION ${TKVL_LIB_SYSTEME}
                COMPONENT systeme EXCLUDE_FROM_ALL)
    endif()
endforeach()

# The desktop entry of the flat install, started by name from the PATH instead of from a folder.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/dist/zep_tkvl.desktop.in entree)
string(REPLACE "Exec=\"@EXEC@\"" "Exec=zep_tkvl" entree "${entree}")
string(REPLACE "Path=@PATH@\n" "" entree "${entree}")
file(WRITE ${paquet}/zep_tkvl.desktop "${entree}")
install(FILES ${paquet}/zep_tkvl.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT systeme EXCLUDE_FROM_ALL)
install(FILES dist/zep_tkvl.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps
        COMPONENT systeme EXCLUDE_FROM_ALL)
configure_file(dist/zep_tkvl.metainfo.xml.in ${paquet}/${TKVL_ID}.metainfo.xml @ONLY)
install(FILES ${paquet}/${TKVL_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT systeme EXCLUDE_FROM_ALL)

# Debian's policy: the changelog and the manual page compressed at the highest level, with no
# name nor date in the gzip header, so the package is the same from one build to the next.
foreach(fichier changelog zep_tkvl.1)
    execute_process(COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/dist/${fichier}
                    OUTPUT_FILE ${paquet}/${fichier}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${paquet}/zep_tkvl.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT systeme EXCLUDE_FROM_ALL)
install(FILES dist/copyright ${paquet}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${TKVL_PAQUET}
        COMPONENT systeme EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};systeme;/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/deb)
set(CPACK_PACKAGE_NAME ${TKVL_PAQUET})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "ZEP_TKVL developers <dev@zep-tkvl.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logbook of the San Ortelio churches award")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A desktop logbook for the amateur-radio award of the churches dedicated to\n"
    "San Ortelio, each known by a reference of RZ and four digits. It keeps the\n"
    "fixed-column log of each station, lists it, tracks the award, reads and\n"
    "writes ADIF, follows the rig and the DX cluster, and speaks French, Italian\n"
    "and Spanish.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TKVL_SITE})
# The dependencies are those dpkg-shlibdeps reads from the program and its modules.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# QtKeychain reaches the secret service through libsecret, which it loads only when first asked:
# dpkg-shlibdeps cannot read that need. Without it the program keeps no password (the keyring's
# calls answer that there is no keyring) and works on.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsecret-1-0")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# The build keeps its debugging information; the package's program and modules are stripped.
set(CPACK_STRIP_FILES ON)
# lintian (make test-deb: any error or warning fails) reports neither; what it reports at its
# informational level (-I) and stays:
#   hardening-no-bindnow, hardening-no-fortify-functions: the package takes the build as CI and
#     `make run` have it, with CMake's flags, not those of dpkg-buildflags;
#   binary-has-unneeded-section .comment: CPack strips as `install -s` does, not as dh_strip;
#   spelling-error-in-binary: French, Italian and Spanish words of the interface's texts;
#   desktop-entry-lacks-keywords-entry: the entry is the one of the flat install, which has none.
include(CPack)
