# Shared settings for every target of the project: warnings, sanitizers, precompiled
# headers and test registration. Targets opt in through the functions below; nothing is
# set globally.

add_library(korvex_warnings INTERFACE)
target_compile_options(korvex_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)

add_library(korvex_sanitize INTERFACE)
if(KORVEX_SANITIZE)
    target_compile_options(korvex_sanitize INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(korvex_sanitize INTERFACE -fsanitize=address,undefined)
endif()

set(KORVEX_PCH_CORE ${PROJECT_SOURCE_DIR}/cmake/pch_core.h)
set(KORVEX_PCH_WIDGETS ${PROJECT_SOURCE_DIR}/cmake/pch_widgets.h)

# korvex_setup_target(target [WIDGETS]): warnings, sanitizers, include root, precompiled Qt headers.
function(korvex_setup_target target)
    cmake_parse_arguments(ARG "WIDGETS" "" "" ${ARGN})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE korvex_warnings)
    target_link_libraries(${target} PUBLIC korvex_sanitize)
    if(ARG_WIDGETS)
        target_precompile_headers(${target} PRIVATE ${KORVEX_PCH_WIDGETS})
    else()
        target_precompile_headers(${target} PRIVATE ${KORVEX_PCH_CORE})
    endif()
endfunction()

set(KORVEX_LSAN_SUPP ${PROJECT_SOURCE_DIR}/scripts/lsan.supp)

# korvex_add_gtest(target sources... [WIDGETS] LIBS libs...): a GoogleTest executable,
# registered with CTest, run offscreen and under the sanitizers' options.
function(korvex_add_gtest target)
    cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    if(ARG_WIDGETS)
        korvex_setup_target(${target} WIDGETS)
    else()
        korvex_setup_target(${target})
    endif()
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock korvex_test_main)
    target_compile_definitions(${target} PRIVATE TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;LSAN_OPTIONS=suppressions=${KORVEX_LSAN_SUPP}:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
            TIMEOUT 300)
endfunction()
