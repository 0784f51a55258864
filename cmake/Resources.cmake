# Every build folder shares one build/resources, so that the pictures are baked once.
set(RESOURCE_DIR ${PROJECT_SOURCE_DIR}/build/resources)

# The system's Python comes first: it is the one that has Debian's imaging packages.
find_program(BAKER_PYTHON python3 HINTS /usr/bin REQUIRED)

add_custom_target(resources ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RESOURCE_DIR}
    COMMAND cp -Ru ${PROJECT_SOURCE_DIR}/resources/. ${RESOURCE_DIR}
    COMMAND ${BAKER_PYTHON} ${PROJECT_SOURCE_DIR}/tools/bake/bake.py --out ${RESOURCE_DIR}
    COMMENT "Baking pictures and copying resources"
    VERBATIM)

if(NOT PROJECT_BINARY_DIR STREQUAL "${PROJECT_SOURCE_DIR}/build")
    file(CREATE_LINK ${RESOURCE_DIR} ${PROJECT_BINARY_DIR}/resources SYMBOLIC)
endif()
