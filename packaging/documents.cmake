# SPDX-License-Identifier: GPL-3.0-or-later

# What the package documents beside the programs: the manual pages, built from
# their scdoc source, the copyright file, the changelog, and the bash completion
# of kavmelo-cli. Manual pages and changelog are compressed as Debian wants
# them: gzip at its best ratio, without name or time stamp.
find_program(SCDOC scdoc REQUIRED)
find_program(GZIP gzip REQUIRED)
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)

# The changelog records the release: its latest entry must be this version,
# and its date dates the manual pages and the AppStream release.
set(changelog ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
foreach(field Version Timestamp)
    execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${changelog} -S ${field}
        OUTPUT_VARIABLE changelog_${field} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT changelog_Version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/debian/changelog ends at ${changelog_Version}, the project is ${PROJECT_VERSION}: "
        "add an entry for this version")
endif()
set(KAVMELO_RELEASE_EPOCH ${changelog_Timestamp})
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${KAVMELO_RELEASE_EPOCH})
string(TIMESTAMP KAVMELO_RELEASE_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")

# gzip -9n of FILE into FILE.gz, keeping FILE.
function(kavmelo_gzip file)
    add_custom_command(OUTPUT ${file}.gz
        COMMAND ${GZIP} -9n --keep --force ${file}
        DEPENDS ${file}
        VERBATIM)
endfunction()

set(man ${CMAKE_CURRENT_BINARY_DIR}/man)
foreach(page kavmelo.1 kavmelo-cli.1)
    configure_file(man/${page}.scd ${man}/${page}.scd @ONLY)
    add_custom_command(OUTPUT ${man}/${page}
        COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KAVMELO_RELEASE_EPOCH}
            sh -c "\"$0\" < \"$1\" > \"$2\"" ${SCDOC} ${man}/${page}.scd ${man}/${page}
        DEPENDS ${man}/${page}.scd
        VERBATIM)
    kavmelo_gzip(${man}/${page})
    list(APPEND documents ${man}/${page}.gz)
    install(FILES ${man}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(doc ${CMAKE_CURRENT_BINARY_DIR}/doc)
configure_file(debian/copyright.in ${doc}/copyright @ONLY)
configure_file(${changelog} ${doc}/changelog COPYONLY)
kavmelo_gzip(${doc}/changelog)
list(APPEND documents ${doc}/changelog.gz)
install(FILES ${doc}/copyright ${doc}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(FILES bash-completion/kavmelo-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

add_custom_target(kavmelo_documents ALL DEPENDS ${documents})
