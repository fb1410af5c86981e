# Both packages take their dates from the last commit (PackageDate.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageDate.cmake)
set(CPACK_QUORVELT_SOURCE_DIR ${PROJECT_SOURCE_DIR})

# The Windows package: a zip of the program and its licence, made with
# `cpack` in the build tree: quorvelt-<version>-win32.zip from the 32-bit
# build (CPack's system name for it), win64 from the 64-bit one.
if(WIN32)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_NAME quorvelt)
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
    # The program and the licence at the top of the archive, stripped of
    # their debugging information.
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    set(CPACK_STRIP_FILES ON)
    include(CPack)
    return()
endif()

# The Debian package, built with `cpack -G DEB` in the build tree. It holds
# what `cmake --install` installs, plus the copyright, changelog and manual
# page that a Debian package carries; those belong to the "debian" component,
# which a plain install leaves out.
set(QUORVELT_MAINTAINER "The Quorvelt developers <developers@quorvelt.example>")

find_program(QUORVELT_GZIP gzip REQUIRED)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog)
set(manual ${CMAKE_CURRENT_BINARY_DIR}/packaging/quorvelt.1)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${changelog} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/quorvelt.1 ${manual} @ONLY)
foreach(file IN ITEMS ${changelog} ${manual})
    add_custom_command(OUTPUT ${file}.gz
        COMMAND ${QUORVELT_GZIP} -9nkf ${file}
        DEPENDS ${file}
        VERBATIM)
endforeach()
add_custom_target(debian_files ALL DEPENDS ${changelog}.gz ${manual}.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog}.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${manual}.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvelt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUORVELT_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "look up host names and IPv4 addresses")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quorvelt asks the system's name resolver which host name belongs to an IPv4\n"
    "address, and which IPv4 address belongs to a host name, in one small window\n"
    "with an address field and a name field.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME quorvelt)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUORVELT_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUORVELT_WEB_ADDRESS})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The stand-in fonts the window's description is bound to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-urw-base35, fonts-cardo")
# The toolkit's texts in the desktop's language (the edit fields' menu), and
# its Wayland platform for Wayland desktops; without them the program runs
# in English on X11 or XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
