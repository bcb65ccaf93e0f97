# The Debian package: `scripts/package` configures a Release build under
# /usr and runs CPack's DEB generator. Library dependencies come from
# dpkg-shlibdeps; only what is loaded at run time is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvane-metronome)
set(CPACK_PACKAGE_VENDOR "Corvane Software")
set(CPACK_PACKAGE_CONTACT "Corvane Software <support@corvane.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "metronome for practising musicians")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://corvane.example/metronome")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins (X11, Wayland) and SDL its sound back ends at
# run time, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-dejavu-core, xdg-utils")
# JACK's library is opened at run time, when a JACK server runs.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libjack-jackd2-0 | libjack0")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The extended description: each line is indented by CPack.
set(CPACK_PACKAGE_DESCRIPTION
"Corvane Metronome plays an exact, glitch-free click in any meter: accents,
plain beats and rests grouped into beats, subdivisions, and a bell on complex
bars. The tempo runs from 1 to 999 BPM by slider, keyboard, wheel, tap or
gamepad, and a beat flasher window shows every beat when it is heard.
.
It keeps presets and a practice diary, exports click tracks to WAV and MP3,
and comes with corvane-cli, which renders and exports the same rhythms
without a window.")
include(CPack)
