# `cmake --install` and `make package`: the two programs in bin/, the content in
# share/sakanova/, and the menu entry, icons and AppStream file where desktops look for them.
install(TARGETS sakanova-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET sakanova)
  install(TARGETS sakanova RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${SAKANOVA_INSTALL_CONTENT_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/sakanova.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/sakanova.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/sakanova-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME sakanova.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A Debian package of the same tree. Its Depends come from dpkg-shlibdeps, which reads the
# libraries the binaries actually link (SDL2, SDL2_mixer, epoxy, SQLite, OpenSSL, Recast...).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sakanova)
set(CPACK_PACKAGE_VENDOR "Sakanova")
set(CPACK_PACKAGE_CONTACT "Sakanova developers <sakanova@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle seaside sushi restaurant game")
set(CPACK_PACKAGE_DESCRIPTION "Walk the floor, catch fish, cook them into dishes that ride the conveyor belt, \
serve the customers and spend what they leave on chairs, stations, staff and upgrades.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY sakanova)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Korean words are drawn with NanumGothic, found at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-nanum")
include(CPack)
