# The Debian package (CPack DEB): everything `cmake --install` puts under the
# prefix, in /usr. After the build, `cpack -G DEB` in the build folder writes
# orvik-messer_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
# Packaging (and `make install`) takes what the build made and builds nothing
# itself, like `cmake --install`: build first. The package test then packs
# the tested build once instead of checking every target of the tree again.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_NAME orvik-messer)
set(CPACK_PACKAGE_VENDOR "The Orvik-Messer developers")
set(CPACK_PACKAGE_CONTACT "The Orvik-Messer developers <entwickler@orvikmesser.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "space travel and calendar calculator with a German window")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orvikmesser.de/")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Orvik-Messer is a small calculator for readers and players of a space-opera
setting. Its German window has four pages, three calculators and a journey
planner: travel times, distances and faster-than-light factors with speeds in
kilometres, light years, parsecs and astronomical units; Earth dates to
J'ebeem dates and back; Earth dates to Kridan dates and hours; and from a
departure in any of the three calendars, a factor and a distance, the travel
time and the arrival by Earth, J'ebeem and Kridan reckoning.

The command-line program orvik runs the same calculators for scripts.")
# The shared libraries the programs link (Qt 6, the C++ run-time) come from
# dpkg-shlibdeps. Qt loads the SVG support for the window icon as a plug-in,
# which dpkg-shlibdeps cannot see. The window is laid out for Tahoma, whose
# free copy comes with fonts-wine: a dependency. Its memos use a fixed-pitch
# font, and without Tahoma the window takes DejaVu Sans: recommended. Qt's own
# texts (the buttons of the file and print dialogs, the fields' context menus)
# are German with qt6-translations-l10n and English without it: recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-wine")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n")

include(CPack)
