# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack once the package's files are staged: the programs lose the
# .comment section, where the compiler and the start files record their
# versions; it serves no purpose at run time and Debian strips it.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/bin/*")
if(NOT programs)
    message(FATAL_ERROR "no programs staged under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_KAVMELO_OBJCOPY} --remove-section=.comment ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
