# Translations and pictures of lexiqo_ui, compiled into the library as Qt resources so that the
# program needs no file lookup for them. Each resources/translations/*_de.ts becomes one catalogue
# under :/i18n; the German interface installs them all.
file(GLOB _lexiqo_ts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/translations/*_de.ts)
if(_lexiqo_ts)
    qt_add_translations(lexiqo_ui TS_FILES ${_lexiqo_ts} RESOURCE_PREFIX /i18n)
endif()
qt_add_resources(lexiqo_ui lexiqo_ui_images
    PREFIX /images
    BASE ${CMAKE_SOURCE_DIR}/resources/images
    FILES ${CMAKE_SOURCE_DIR}/resources/images/banner.png)
