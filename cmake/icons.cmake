# SPDX-License-Identifier: GPL-3.0-or-later

# The application icon, drawn once as packaging/org.kavmelo.Kavmelo.svg, is
# rendered to PNG files at the sizes that need them: for the windows, which
# carry it compiled in, and for the icon theme of desktops that draw no SVG.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Renders the icon at each size given after OUT into
# <current binary dir>/icons/<size>x<size>/org.kavmelo.Kavmelo.png and sets
# OUT to the list of these files.
function(kavmelo_render_icons out)
    set(svg ${PROJECT_SOURCE_DIR}/packaging/org.kavmelo.Kavmelo.svg)
    set(pngs)
    foreach(size ${ARGN})
        set(dir ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size})
        set(png ${dir}/org.kavmelo.Kavmelo.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
            COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${svg}
            DEPENDS ${svg}
            VERBATIM)
        list(APPEND pngs ${png})
    endforeach()
    set(${out} ${pngs} PARENT_SCOPE)
endfunction()
