# SPDX-License-Identifier: GPL-3.0-or-later
# Each layer of src/ finds the headers of another through an include root of
# that layer's own: a folder in the build tree that holds one link, named as
# the layer, to the layer's folder. A target sees only the roots of itself and
# of what it links, so an include of a higher layer ("forms/verse_form.h" in
# data/) names no file and does not build. Includes keep naming the layer:
# "data/verse_counts.h".
function(kavmelo_include_root target layer)
    set(root ${PROJECT_BINARY_DIR}/include-roots/${layer})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# A library of the logic, standard C++ only, linked to the layers below it.
function(kavmelo_logic_layer layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;BELOW")
    add_library(kavmelo_${layer} STATIC ${arg_SOURCES})
    kavmelo_include_root(kavmelo_${layer} ${layer})
    list(TRANSFORM arg_BELOW PREPEND kavmelo_)
    target_link_libraries(kavmelo_${layer} PUBLIC ${arg_BELOW} PRIVATE kavmelo_warnings)
    # Nothing of the logic is a Qt object.
    set_target_properties(kavmelo_${layer} PROPERTIES AUTOMOC OFF)
endfunction()
