# add_floor(name FOLDERS folder...) makes a library of the sources in those folders of src/.
#
# Each floor offers its folders through an include directory of its own, so a target can include
# only from the floors that it links.
function(add_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" FOLDERS)
    set(includes "${PROJECT_BINARY_DIR}/include/${name}")
    file(MAKE_DIRECTORY "${includes}")
    add_library(${name} STATIC)
    foreach(folder IN LISTS floor_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
        target_sources(${name} PRIVATE ${sources})
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${includes}/${folder}" SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC "${includes}")
endfunction()
