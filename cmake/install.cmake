include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/VTStyle)
set(header_folder ${CMAKE_INSTALL_INCLUDEDIR}/vtstyle)

install(TARGETS vtforms)
install(TARGETS vthttp LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS vtstyl32 vtstyle_headers vthost vthost_contract vtapplication_headers vtestimates vtapplication with_host
    EXPORT VTStyle INCLUDES DESTINATION ${header_folder})
install(EXPORT VTStyle NAMESPACE VTStyle:: FILE VTStyleConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(VTStyleConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VTStyleConfigVersion.cmake DESTINATION ${package_folder})

install(DIRECTORY src/ host/include/ application/include/ DESTINATION ${header_folder} FILES_MATCHING PATTERN *.h)
install(DIRECTORY ${PROJECT_BINARY_DIR}/share/vtstyle/templates DESTINATION share/vtstyle)
