# lexiqo_library(NAME DIR [DEPS ...]): a static library of the sources directly in DIR.
# Sources are globbed so that each folder's owner adds files without touching shared build files.
function(lexiqo_library name dir)
    file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    add_library(${name} STATIC ${_src})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# lexiqo_test(NAME DIR [LIBS ...]): one Qt Test executable of the test classes in DIR, run by CTest
# under the offscreen platform. It gets the window tests' main and host (lexiqo_testsupport) unless
# LIBS names lexiqo_testsupport_core, the main of the tests without windows.
function(lexiqo_test name dir)
    file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    add_executable(${name} ${_src})
    set(_support lexiqo_testsupport)
    if(lexiqo_testsupport_core IN_LIST ARGN)
        set(_support)
    endif()
    target_link_libraries(${name} PRIVATE ${_support} ${ARGN})
    target_include_directories(${name} PRIVATE ${dir})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp;ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        TIMEOUT 600)
endfunction()
