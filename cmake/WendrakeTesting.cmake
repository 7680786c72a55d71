# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

# What the tests' CMakeLists share: the tools the checks need, and the two kinds of test.
#
# The tests that need no more than the build are always registered. Each check on the real
# program needs tools that only tests use (Xvfb, a window manager, Orca, ...), found here by
# CMake's find_program and find_file under the name of the Debian package that brings them.
# With WENDRAKE_REQUIRE_TEST_TOOLS, as in the presets that CI uses, each is REQUIRED, so a
# missing one fails configure. Without it, a check whose tools are missing is left out, and
# configure names every check left out, with what it lacks, in one line at the end.
#
# A test that skips fails: its skip is a check that did not run. A Qt Test function's skip
# ("SKIP   :"), a pytest case's ("SKIPPED", with -rs), a script's status 77 (not a pass, as
# any status but 0) all fail the test, in every preset.
option(WENDRAKE_REQUIRE_TEST_TOOLS "Fail configure when a tool that a test needs is missing" OFF)
if(WENDRAKE_REQUIRE_TEST_TOOLS)
    set(WENDRAKE_TOOL_REQUIRED REQUIRED)
else()
    set(WENDRAKE_TOOL_REQUIRED)
endif()

set(WENDRAKE_TESTS_DIR ${PROJECT_SOURCE_DIR}/tests)
set(HARNESS ${WENDRAKE_TESTS_DIR}/harness/with-session)
set(PROCESS ${WENDRAKE_TESTS_DIR}/process)
# The Python package of drivers of the program and its desktop, which pytest finds through
# tests/pytest.ini; orca_speech runs as a program too.
set(DRIVERS ${WENDRAKE_TESTS_DIR}/drivers/wendrake_drivers)
# CTest matches a regular expression against the whole output: a line's start is a newline.
set(SKIPPED "(^|\n)SKIP   :" "(^|\n)SKIPPED ")
# The checks in Python run on Debian's own Python, whatever python3 comes first on PATH, and
# write no bytecode into the source tree (-B), which they leave as it was.
# The pytest checks on the real program, which read it through the accessibility tree; -rxX
# names each case marked as failing for a known fault, and each that passes all the same.
set(PROGRAM_PYTEST /usr/bin/python3 -B -m pytest -p no:cacheprovider --verbose -rxX)
# The test machinery's own pytest checks.
set(PYTEST /usr/bin/python3 -B -m pytest -rs -p no:cacheprovider)

# Notes whether the tool <tool> was found (found: a path that exists, or a true value).
function(wendrake_note_tool tool found)
    if(found AND (NOT IS_ABSOLUTE "${found}" OR EXISTS "${found}"))
        set_property(GLOBAL PROPERTY WENDRAKE_TOOL_${tool} TRUE)
    else()
        set_property(GLOBAL PROPERTY WENDRAKE_TOOL_${tool} FALSE)
    endif()
endfunction()

# A program on PATH, in /usr/libexec or, for xfconfd, in xfconf's folder, as
# WENDRAKE_<TOOL>_EXECUTABLE, which a user may set (to a path that does not exist, to leave
# out the checks that need it).
function(wendrake_find_program tool)
    string(MAKE_C_IDENTIFIER "${tool}" id)
    string(TOUPPER "WENDRAKE_${id}_EXECUTABLE" variable)
    find_program(${variable} ${tool}
        PATHS /usr/libexec /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/xfce4/xfconf
        ${WENDRAKE_TOOL_REQUIRED})
    if(WENDRAKE_REQUIRE_TEST_TOOLS AND NOT EXISTS "${${variable}}")
        message(FATAL_ERROR "${variable} is ${${variable}}, which does not exist")
    endif()
    wendrake_note_tool(${tool} "${${variable}}")
endfunction()

# A module of Debian's Python, as the package <tool> that brings it.
function(wendrake_find_python_module tool module)
    execute_process(COMMAND /usr/bin/python3 -c "import ${module}" RESULT_VARIABLE failed
        OUTPUT_QUIET ERROR_QUIET)
    if(failed AND WENDRAKE_REQUIRE_TEST_TOOLS)
        message(FATAL_ERROR "Could not import ${module} in /usr/bin/python3 (${tool})")
    endif()
    if(failed)
        wendrake_note_tool(${tool} FALSE)
    else()
        wendrake_note_tool(${tool} TRUE)
    endif()
endfunction()
wendrake_find_python_module(python3-xlib Xlib)
wendrake_find_python_module(python3-pytest pytest)
wendrake_find_python_module(python3-pyatspi pyatspi)

# A file a check needs, a Qt plugin or a protocol, as the package <tool> that holds it:
# find_file(<variable> <arguments>...), REQUIRED as the programs are.
macro(wendrake_find_file tool variable)
    find_file(${variable} ${ARGN} ${WENDRAKE_TOOL_REQUIRED})
    if(WENDRAKE_REQUIRE_TEST_TOOLS AND NOT EXISTS "${${variable}}")
        message(FATAL_ERROR "${variable} is ${${variable}}, which does not exist")
    endif()
    wendrake_note_tool(${tool} "${${variable}}")
endmacro()

# Sets <check>_READY when every named tool is found: a package noted before (a Python
# module, a file), else a program. A check not ready is left out, and named at the end.
function(wendrake_check_needs check)
    set(missing)
    foreach(tool IN LISTS ARGN)
        get_property(known GLOBAL PROPERTY WENDRAKE_TOOL_${tool} SET)
        if(NOT known)
            wendrake_find_program(${tool})
        endif()
        get_property(found GLOBAL PROPERTY WENDRAKE_TOOL_${tool})
        if(NOT found AND NOT tool IN_LIST missing)
            list(APPEND missing ${tool})
        endif()
    endforeach()
    if(missing)
        list(JOIN missing ", " missing)
        set_property(GLOBAL APPEND PROPERTY WENDRAKE_LEFT_OUT "${check} (${missing})")
        set(${check}_READY FALSE PARENT_SCOPE)
    else()
        set(${check}_READY TRUE PARENT_SCOPE)
    endif()
endfunction()

# Says, in one line, which checks were left out for want of their tools.
function(wendrake_report_left_out)
    get_property(left_out GLOBAL PROPERTY WENDRAKE_LEFT_OUT)
    if(left_out)
        list(JOIN left_out ", " left_out)
        message(STATUS "Checks left out, their tools missing: ${left_out}")
    endif()
endfunction()

# A Qt Test suite; it runs headless on the offscreen platform.
function(wendrake_add_test name)
    cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    qt_add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
    target_include_directories(${name} PRIVATE ${WENDRAKE_TESTS_DIR}/support)
    target_compile_definitions(${name} PRIVATE
        WENDRAKE_TEXTS_FILE="${WENDRAKE_TESTS_DIR}/support/texts.json")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_OFFSCREEN_NO_GLX=1;${ARG_ENVIRONMENT}"
        FAIL_REGULAR_EXPRESSION "${SKIPPED}" TIMEOUT 120 LABELS ${ARG_LABEL})
endfunction()

# One wendrake_add_test for each named test, each built from the source file of its name.
function(wendrake_add_tests)
    cmake_parse_arguments(ARG "" "LABEL" "LIBRARIES;NAMES" ${ARGN})
    foreach(name IN LISTS ARG_NAMES)
        wendrake_add_test(${name}
            SOURCES ${name}.cpp LIBRARIES ${ARG_LIBRARIES} LABEL ${ARG_LABEL})
    endforeach()
endfunction()

# A check on the real program. Each runs in a session of its own (a session bus, Xvfb on a
# display it picks itself, and what else it asks for), so they run in parallel. A TIMEOUT
# only ends a hang: each is five times or more what the check takes on a quiet machine, so
# that one busy with other work still finishes.
function(wendrake_add_process_check name)
    cmake_parse_arguments(ARG "" "TIMEOUT;LABEL" "SESSION;COMMAND;ENVIRONMENT" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL process)
    endif()
    add_test(NAME ${name} COMMAND ${HARNESS} ${ARG_SESSION} -- ${ARG_COMMAND})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS ${ARG_LABEL}
        FAIL_REGULAR_EXPRESSION "${SKIPPED}")
    if(ARG_ENVIRONMENT)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
endfunction()

# The tools every check on a private X server needs, and those that read the program
# through the accessibility tree with pytest.
set(X11_TOOLS Xvfb dbus-daemon xprop xdotool python3-xlib)
set(X11_PYTEST_TOOLS ${X11_TOOLS} at-spi-bus-launcher gdbus python3-pytest python3-pyatspi)
