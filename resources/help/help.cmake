# The help pages, copied into the program folder's help/<language> folders, where the help window
# reads them.
file(GLOB_RECURSE _lexiqo_help CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/resources/help
    ${CMAKE_SOURCE_DIR}/resources/help/*.html ${CMAKE_SOURCE_DIR}/resources/help/*.css)
foreach(_page ${_lexiqo_help})
    configure_file(${CMAKE_SOURCE_DIR}/resources/help/${_page} ${LEXIQO_DATA_DIR}/help/${_page} COPYONLY)
endforeach()
