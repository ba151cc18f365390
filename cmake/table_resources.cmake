# The two resource-loaded tables ship as MS-NRBF streams, written by the game's own serializer.
set(TABLE_RESOURCES_DIR "${PROJECT_BINARY_DIR}/assets/data")
set(table_resource_files "${TABLE_RESOURCES_DIR}/ModifyExcelData.bytes" "${TABLE_RESOURCES_DIR}/StyleData.bytes")

add_executable(write_table_resources src/tools/write_table_resources.cpp)
target_link_libraries(write_table_resources PRIVATE foundation)

add_custom_command(
    OUTPUT ${table_resource_files}
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${TABLE_RESOURCES_DIR}"
    COMMAND write_table_resources ${table_resource_files}
    DEPENDS write_table_resources
    COMMENT "Writing the table resources"
    VERBATIM)
add_custom_target(table_resources ALL DEPENDS ${table_resource_files})
install(FILES ${table_resource_files} DESTINATION share/isle-of-sixteen/data)
