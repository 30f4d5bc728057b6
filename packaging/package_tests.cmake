# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop files pass their validators, and the Debian package holds what it
# should and runs. Label `packaging`: `ctest -L packaging`.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
find_program(LINTIAN lintian REQUIRED)
find_program(HARDENING_CHECK hardening-check REQUIRED)
find_program(MAN man REQUIRED)

# desktop-file-validate exits with 0 on warnings and hints; they fail the test.
add_test(NAME desktop-entry-valid
    COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_CURRENT_SOURCE_DIR}/${KAVMELO_APP_ID}.desktop)
set_tests_properties(desktop-entry-valid PROPERTIES FAIL_REGULAR_EXPRESSION "(error|warning|hint):")

add_test(NAME metainfo-valid
    COMMAND ${APPSTREAMCLI} validate --no-net ${CMAKE_CURRENT_BINARY_DIR}/${KAVMELO_APP_ID}.metainfo.xml)

set(check ${CMAKE_CURRENT_SOURCE_DIR}/check_package.sh)
set(dir ${CMAKE_CURRENT_BINARY_DIR}/package-check)
add_test(NAME package-builds COMMAND ${check} build ${CMAKE_BINARY_DIR}/CPackConfig.cmake ${dir})
add_test(NAME package-reproducible COMMAND ${check} reproducible ${CMAKE_BINARY_DIR}/CPackConfig.cmake ${dir})
add_test(NAME package-fields COMMAND ${check} fields ${dir} ${PROJECT_VERSION})
add_test(NAME package-contents COMMAND ${check} contents ${dir} ${CMAKE_CURRENT_SOURCE_DIR}/package_contents.txt)
add_test(NAME package-starts-offscreen COMMAND ${check} starts ${dir})
add_test(NAME package-tree-appstream-valid COMMAND ${APPSTREAMCLI} validate-tree --no-net ${dir}/root)
add_test(NAME package-documents COMMAND ${check} documents ${dir} ${PROJECT_VERSION})
add_test(NAME package-lintian COMMAND ${check} lintian ${dir})
add_test(NAME package-manpages COMMAND ${check} manpages ${dir})
add_test(NAME package-hardening COMMAND ${check} hardening ${dir})
set(package_checks package-reproducible package-fields package-contents package-starts-offscreen package-tree-appstream-valid
    package-documents package-lintian package-manpages package-hardening)

# The completion as bash runs it, asking a stand-in kavmelo-cli for the books.
add_test(NAME bash-completion-cli
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_completion.sh ${CMAKE_CURRENT_SOURCE_DIR}/bash-completion/kavmelo-cli
        ${CMAKE_CURRENT_SOURCE_DIR}/completion-fixture)

# The stand-in's books are rows of the real list, so that the completion
# test follows the real program's layout.
add_test(NAME bash-completion-stand-in-is-real
    COMMAND bash -c "[[ -z $(grep -vxF -f <(\"$0\" books) <(\"$1\"/kavmelo-cli books)) ]]"
        $<TARGET_FILE:kavmelo-cli> ${CMAKE_CURRENT_SOURCE_DIR}/completion-fixture)

set_tests_properties(package-builds PROPERTIES FIXTURES_SETUP kavmelo_package)
set_tests_properties(${package_checks} PROPERTIES FIXTURES_REQUIRED kavmelo_package)
set_tests_properties(desktop-entry-valid metainfo-valid package-builds ${package_checks} bash-completion-cli
    bash-completion-stand-in-is-real
    PROPERTIES LABELS packaging TIMEOUT 120)
