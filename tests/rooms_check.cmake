# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds each room probe: a probe named *_may_* must build, one named *_may_not_* must not.
#   cmake -DBUILD_DIR=... -DPROBES="a;b;..." -P rooms_check.cmake
set(failed "")
foreach(probe IN LISTS PROBES)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${probe}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(probe MATCHES "_may_not_")
        if(result EQUAL 0)
            list(APPEND failed "${probe} built: the room reaches a header it must not")
        elseif(NOT output MATCHES "No such file or directory|file not found")
            list(APPEND failed "${probe} failed for another reason than a header out of reach:\n${output}")
        else()
            message(STATUS "ok: ${probe} does not build")
        endif()
    elseif(NOT result EQUAL 0)
        list(APPEND failed "${probe} did not build:\n${output}")
    else()
        message(STATUS "ok: ${probe} builds")
    endif()
endforeach()
if(failed)
    string(REPLACE ";" "\n" failed "${failed}")
    message(FATAL_ERROR "${failed}")
endif()
