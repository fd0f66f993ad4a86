# Pictures of lexiqo_ui, compiled into the library as Qt resources so that the program needs no
# file lookup for them. (The German catalogues are compiled into lexiqo_core, which installs them.)
qt_add_resources(lexiqo_ui lexiqo_ui_images
    PREFIX /images
    BASE ${CMAKE_SOURCE_DIR}/resources/images
    FILES ${CMAKE_SOURCE_DIR}/resources/images/banner.png)
