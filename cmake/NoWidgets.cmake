# The logic library must build without Qt's widgets and GUI. Two checks keep it so:
#   lexiqo_forbid_widgets(TARGET ...) stops the configuration when a target's link closure (its
#     LINK_LIBRARIES and INTERFACE_LINK_LIBRARIES, followed through every target they name) holds
#     Qt's Widgets, Gui or PrintSupport or one of our window libraries;
#   lexiqo_core_link_check, built with everything else, links every object file of lexiqo_core
#     without those libraries, so that a call into them fails the build even where no program
#     uses that object file yet.

set(LEXIQO_WINDOW_LIBRARIES
    Qt6::Widgets Qt6::Gui Qt6::PrintSupport Qt::Widgets Qt::Gui Qt::PrintSupport
    lexiqo_platform_widgets lexiqo_platform_grid lexiqo_ui lexiqo_testsupport)

# The targets that `target` links, directly or through others, in the order first met.
function(lexiqo_link_closure target out)
    set(seen)
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue item)
        # Entries added from another directory carry markers; $<LINK_ONLY:x> still links x.
        if(item MATCHES "^::@")
            continue()
        endif()
        if(item MATCHES "^\\$<LINK_ONLY:([^>]+)>$")
            set(item "${CMAKE_MATCH_1}")
        endif()
        if(item IN_LIST seen OR NOT TARGET "${item}")
            continue()
        endif()
        list(APPEND seen "${item}")
        get_target_property(real "${item}" ALIASED_TARGET)
        if(real)
            list(APPEND queue "${real}")
        endif()
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(libs "${item}" ${property})
            if(libs)
                list(APPEND queue ${libs})
            endif()
        endforeach()
    endwhile()
    set(${out} "${seen}" PARENT_SCOPE)
endfunction()

function(lexiqo_forbid_widgets)
    foreach(target ${ARGN})
        lexiqo_link_closure(${target} closure)
        foreach(lib ${LEXIQO_WINDOW_LIBRARIES})
            if(lib IN_LIST closure)
                message(FATAL_ERROR "${target} must build without windows, but it links ${lib} "
                                    "(its link closure: ${closure})")
            endif()
        endforeach()
    endforeach()
endfunction()
