# The row-marker picture of the grids, read from the program folder at run time.
configure_file(${CMAKE_SOURCE_DIR}/resources/marke.gif ${LEXIQO_DATA_DIR}/marke.gif COPYONLY)
