# Installs the build into a scratch prefix and checks what a school's admin gets:
#   cmake -DBUILD_DIR=build -DPREFIX=/tmp/p -DPROGRAMS="tervalo_1;marivel_1" -P check_install.cmake
# every program in bin/, a valid launcher for each in share/applications/, the icon in the
# hicolor theme, and no launcher without its program.
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR PREFIX PROGRAMS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_install.cmake needs -D${var}=...")
    endif()
endforeach()

set(failures "")
macro(fail text)
    list(APPEND failures "${text}")
endmacro()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

find_program(VALIDATE desktop-file-validate)
if(NOT VALIDATE)
    message(FATAL_ERROR "desktop-file-validate is not installed (scripts/install-deps.sh --tests installs it)")
endif()

foreach(name ${PROGRAMS})
    set(program ${PREFIX}/bin/${name})
    execute_process(COMMAND test -f ${program} -a -x ${program} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        fail("${program} is missing or not executable")
    endif()

    set(launcher ${PREFIX}/share/applications/${name}.desktop)
    if(NOT EXISTS ${launcher})
        fail("${launcher} is missing")
        continue()
    endif()
    execute_process(COMMAND ${VALIDATE} ${launcher} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR out MATCHES "error|warning")
        fail("desktop-file-validate ${launcher}:\n${out}")
    endif()

    file(READ ${launcher} content)
    set(content "\n${content}\n")
    foreach(expected "Type=Application" "Exec=${name}" "Icon=history-tests" "Terminal=false"
                     "Categories=Education;History;")
        string(FIND "${content}" "\n${expected}\n" at)
        if(at EQUAL -1)
            fail("${launcher} has no line ${expected}")
        endif()
    endforeach()
    # The menu entry is for Russian-speaking pupils and teachers: it names the history course.
    if(NOT content MATCHES "\nName=[^\n]*(История|история)[^\n]*\n")
        fail("${launcher} has no Name that says which history test it is")
    endif()
endforeach()

# No launcher for a program that is not there.
file(GLOB launchers RELATIVE ${PREFIX}/share/applications ${PREFIX}/share/applications/*.desktop)
foreach(launcher ${launchers})
    string(REGEX REPLACE "\\.desktop$" "" name ${launcher})
    if(NOT name IN_LIST PROGRAMS)
        fail("share/applications/${launcher} launches no installed program")
    endif()
endforeach()

set(icon ${PREFIX}/share/icons/hicolor/256x256/apps/history-tests.png)
if(NOT EXISTS ${icon})
    fail("${icon} is missing")
else()
    # A PNG file: the signature, then the IHDR chunk with width and height, 4 bytes each.
    file(READ ${icon} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 16 size)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        fail("${icon} is not a PNG image")
    elseif(NOT size STREQUAL "0000010000000100")
        fail("${icon} is not 256 x 256 pixels (IHDR size ${size})")
    endif()
endif()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "The installation is not what an admin needs:\n  ${text}")
endif()
list(LENGTH PROGRAMS count)
message(STATUS "Installed ${count} programs with their launchers and the icon into ${PREFIX}")
