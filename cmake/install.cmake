# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where, and the Debian package CPack makes of it.

# The package's Maintainer (and the changelog's signature): whoever builds a package to hand on names
# themselves here; the default says that the package is a local build of nobody's.
set(CALCORA_MAINTAINER "Local build <local-build@build.invalid>" CACHE STRING
  "The Debian package's maintainer, as Name <address>")

install(TARGETS calcora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS calcora_print LIBRARY DESTINATION ${CALCORA_PRINT_MODULE_INSTALL_DIR})
# A stripped program and module also lose their .comment section (the compiler's name), as Debian's
# own strip does it.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file ${CMAKE_INSTALL_BINDIR}/calcora ${CALCORA_PRINT_MODULE_INSTALL_DIR}/calcora-print.so)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
install(FILES data/org.calcora.Calcora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(data/org.calcora.Calcora.metainfo.xml.in org.calcora.Calcora.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/org.calcora.Calcora.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the SVG itself, and PNGs rendered from it at the usual sizes.
set(CALCORA_ICON ${CMAKE_CURRENT_SOURCE_DIR}/data/org.calcora.Calcora.svg)
install(FILES ${CALCORA_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(CALCORA_ICON_PNGS)
foreach(size 16 22 24 32 48 64 128 256)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/org.calcora.Calcora.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${CALCORA_ICON}
    DEPENDS ${CALCORA_ICON} VERBATIM)
  list(APPEND CALCORA_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page and the package's changelog, compressed as Debian wants them (no time stamp).
set(CALCORA_MAN ${CMAKE_CURRENT_BINARY_DIR}/calcora.1.gz)
add_custom_command(OUTPUT ${CALCORA_MAN}
  COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/data/calcora.1 > ${CALCORA_MAN}
  DEPENDS data/calcora.1 VERBATIM)
install(FILES ${CALCORA_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

configure_file(packaging/changelog.in changelog @ONLY)
set(CALCORA_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${CALCORA_CHANGELOG}
  COMMAND gzip -9n -c ${CMAKE_CURRENT_BINARY_DIR}/changelog > ${CALCORA_CHANGELOG}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog VERBATIM)
install(FILES packaging/copyright ${CALCORA_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})

add_custom_target(calcora_data ALL DEPENDS ${CALCORA_ICON_PNGS} ${CALCORA_MAN} ${CALCORA_CHANGELOG})

# cpack -G DEB: the installed tree under /usr; the libraries from the binary (dpkg-shlibdeps), the
# font the forms are drawn in, Qt SVG's image format plugin, which draws the icon (Qt loads it, so
# dpkg-shlibdeps does not see it), and libcups, which the program loads on its first print (neither):
# 1.7 is the version of the newest of its functions it uses (httpConnect2, shell/output/printservice.cpp).
set(CPACK_PACKAGE_NAME calcora)
set(CPACK_PACKAGE_VENDOR "The Calcora developers")
set(CPACK_PACKAGE_CONTACT "${CALCORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference and calculator for school mathematics and science")
set(CPACK_PACKAGE_DESCRIPTION
  "Calcora holds small tools for mathematics and science lessons in one window:\n"
  "a numeric converter (sine, cosine, tangent, arctangent, hexadecimal, absolute\n"
  "and rounded value), conversion tables for length, weight, area and cubic\n"
  "measure, liquid volume and time, a temperature, pressure, power and energy\n"
  "converter, formula calculators for area, perimeter, volume, money, circle\n"
  "angles, physics and right triangles, and a periodic table of 109 elements.\n"
  "Results can be copied, saved as text and printed.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libqt6svg6, libcups2 (>= 1.7.0)")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
