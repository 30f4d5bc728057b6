# SPDX-License-Identifier: GPL-3.0-or-later
# Builds each planted include of tests/CMakeLists.txt in BUILD_DIR, one after
# another: a header of a higher layer, or Qt's in the core, must be a file the
# compiler cannot find, and a header of the layer itself or of one below must
# build.
# Usage: cmake -DBUILD_DIR=… -DREFUSED="target;…" -DACCEPTED="target;…" -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
foreach(target IN LISTS REFUSED ACCEPTED)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(target IN_LIST ACCEPTED)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${target} should build:\n${output}")
        endif()
    elseif(status EQUAL 0 OR NOT output MATCHES "No such file or directory")
        message(FATAL_ERROR "${target} should find no such header:\n${output}")
    endif()
    message(STATUS "${target}: as it should")
endforeach()
