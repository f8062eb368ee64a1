# sinkhole_layer_include(TARGET LAYER): TARGET sees the headers of src/LAYER as "LAYER/...", and so does
# everything that links it. Each layer gets an include folder of its own holding only a link to its
# source folder, so a library can include its own layer and the layers it links, and nothing above.
function(sinkhole_layer_include target layer)
    set(root ${CMAKE_BINARY_DIR}/include/${layer})
    if(NOT EXISTS ${root}/${layer})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)
    endif()
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# sinkhole_module(NAME DEPS...): a static library from every .cpp below the calling folder, in the
# layer named by the first folder below src/.
# A file `X.web.cpp` is the browser's version of `X.cpp`: the browser build takes it instead, the
# desktop build leaves it out.
function(sinkhole_module name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    sinkhole_platform_sources(sources)
    if(NOT sources)
        # A folder whose code has not arrived yet still makes its target, so that others can link it.
        set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
        file(WRITE ${placeholder} "// no sources yet\n")
        set(sources ${placeholder})
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC sinkhole_options ${ARGN})
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" layer "${folder}")
    sinkhole_layer_include(${name} ${layer})
endfunction()

function(sinkhole_platform_sources var)
    set(kept)
    foreach(source ${${var}})
        if(source MATCHES "\\.web\\.cpp$")
            if(SINKHOLE_WEB)
                list(APPEND kept ${source})
            endif()
        else()
            string(REGEX REPLACE "\\.cpp$" ".web.cpp" web ${source})
            if(NOT SINKHOLE_WEB OR NOT EXISTS ${web})
                list(APPEND kept ${source})
            endif()
        endif()
    endforeach()
    set(${var} ${kept} PARENT_SCOPE)
endfunction()

# sinkhole_tests(NAME DEPS...): one GoogleTest program from every .cpp below the calling folder,
# registered with CTest test by test.
function(sinkhole_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE SINKHOLE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    if(SINKHOLE_SANITIZE)
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/sanitizer/KeepLibrariesLoaded.cpp
                                       ${CMAKE_SOURCE_DIR}/tests/support/sanitizer/SanitizerOptions.cpp)
        target_compile_definitions(${name} PRIVATE SINKHOLE_LSAN_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/cmake/lsan.supp")
        target_link_options(${name} PRIVATE -Wl,--export-dynamic-symbol=dlclose)
    endif()
    # Test names start with the program name, so `ctest -R ui_tests` picks one area.
    # The discovery passes a list value on as separate words, and a word after the first becomes a
    # property name, so each property here carries one value; the sanitizer builds take their options
    # from tests/support/sanitizer/SanitizerOptions.cpp instead.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}."
                         PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen"
                                    ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
endfunction()

# sinkhole_bench(NAME DEPS...): a Google Benchmark program from the given source.
function(sinkhole_bench name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE sinkhole_options ${ARGN} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Adds every listed subfolder that has a CMakeLists.txt, in order.
macro(sinkhole_subdirs)
    foreach(dir ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endmacro()

# Adds every direct subfolder that has a CMakeLists.txt, so each area can own its own folder.
macro(sinkhole_all_subdirs)
    file(GLOB _children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT _children)
    foreach(_child ${_children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
            add_subdirectory(${_child})
        endif()
    endforeach()
endmacro()

# sinkhole_embed(TARGET FILE FUNCTION): builds the bytes of FILE into TARGET, handed out by
# `std::string_view FUNCTION()`, so a shipped data asset is also the program's own default.
function(sinkhole_embed target file function)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${function}.cpp)
    add_custom_command(OUTPUT ${out}
                       COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${out} -DFUNCTION=${function}
                               -P ${CMAKE_SOURCE_DIR}/cmake/Embed.cmake
                       DEPENDS ${file} ${CMAKE_SOURCE_DIR}/cmake/Embed.cmake
                       COMMENT "Building ${file} into the program" VERBATIM)
    target_sources(${target} PRIVATE ${out})
endfunction()
