# The browser build (Emscripten): the libraries come from SINKHOLE_WEB_DEPS, built from Debian's
# source packages by web/deps.sh, under the same target names the desktop build finds them by.
set(SINKHOLE_WEB_DEPS "" CACHE PATH "Folder with include/ and lib/ of the libraries built for the browser")
if(NOT SINKHOLE_WEB_DEPS)
    message(FATAL_ERROR "SINKHOLE_WEB_DEPS is not set: run `make web`")
endif()
set(deps ${SINKHOLE_WEB_DEPS})
set(web_flags -sUSE_PTHREADS=0 -fexceptions)
# The coroutine names come from web/compat/coroutine over libc++ 13's experimental ones.
set(web_compile_flags -Wno-deprecated-experimental-coroutine)

function(sinkhole_web_target name)
    cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;DEFINES;OPTIONS" ${ARGN})
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    foreach(pair INCLUDES:INTERFACE_INCLUDE_DIRECTORIES LIBS:INTERFACE_LINK_LIBRARIES
                 DEFINES:INTERFACE_COMPILE_DEFINITIONS OPTIONS:INTERFACE_COMPILE_OPTIONS)
        string(REPLACE ":" ";" pair ${pair})
        list(GET pair 0 arg)
        list(GET pair 1 property)
        if(ARG_${arg})
            set_target_properties(${name} PROPERTIES ${property} "${ARG_${arg}}")
        endif()
    endforeach()
endfunction()

# Header-only libraries: Debian's headers, copied into the deps folder so the system's C headers stay out.
sinkhole_web_target(fmt::fmt INCLUDES ${deps}/include/headers DEFINES FMT_HEADER_ONLY)
sinkhole_web_target(nlohmann_json::nlohmann_json INCLUDES ${deps}/include/headers)
sinkhole_web_target(glm::glm INCLUDES ${deps}/include/headers)
sinkhole_web_target(Threads::Threads)
sinkhole_web_target(SDL2::SDL2 INCLUDES "${deps}/include;${deps}/include/SDL2" LIBS ${deps}/lib/libSDL2.a)
sinkhole_web_target(PkgConfig::SDL2 LIBS SDL2::SDL2)
sinkhole_web_target(PkgConfig::AUDIO_SDL INCLUDES ${deps}/include/SDL2 LIBS "${deps}/lib/libSDL2_mixer.a;SDL2::SDL2")
sinkhole_web_target(PkgConfig::BULLET INCLUDES ${deps}/include/bullet
                    LIBS "${deps}/lib/libBulletDynamics.a;${deps}/lib/libBulletCollision.a;${deps}/lib/libLinearMath.a")
sinkhole_web_target(SQLite::SQLite3 INCLUDES ${deps}/include LIBS ${deps}/lib/libsqlite3.a)
sinkhole_web_target(OpenGL::OpenGL)
set(RECAST_INCLUDE_DIR ${deps}/include/recastnavigation)
set(RECAST_LIBRARY ${deps}/lib/libRecast.a)
set(DETOUR_LIBRARY ${deps}/lib/libDetour.a)
set(DETOUR_CROWD_LIBRARY ${deps}/lib/libDetourCrowd.a)

target_compile_options(sinkhole_options INTERFACE ${web_flags} ${web_compile_flags})
target_link_options(sinkhole_options INTERFACE ${web_flags})
target_include_directories(sinkhole_options SYSTEM INTERFACE ${CMAKE_SOURCE_DIR}/web/compat ${deps}/include/headers)
