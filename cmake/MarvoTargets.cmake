# Every folder of the tree is one static library made of the .cpp files it holds, so adding a
# source file never means editing a CMakeLists.txt.
function(marvo_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder whose code has not landed yet: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# One test executable per tests/ folder, from every .cpp in it, registered test by test.
function(marvo_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    MARVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}" MARVO_BINARY_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# An executable that loads plug-ins: a plug-in takes the host's functions from it, so it holds
# every object of the platform libraries and exports their symbols.
function(marvo_plugin_host target)
  set(platform platform_ge platform_db platform_dxf platform_ui platform_sys platform_ed platform_host platform_script)
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  target_link_libraries(${target} PRIVATE ${platform})
  list(TRANSFORM platform REPLACE "(.+)" "$<TARGET_FILE:\\1>")
  list(JOIN platform " " files)
  target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive ${files} -Wl,--no-whole-archive")
endfunction()

# A test that also loads the built plug-ins of both languages, as the host loads them; their
# files are MARVO_PLUGIN_EN and MARVO_PLUGIN_PL.
function(marvo_plugin_test name)
  marvo_test(${name} ${ARGN})
  marvo_plugin_host(${name})
  add_dependencies(${name} marvo-en marvo-pl)
  target_compile_definitions(${name} PRIVATE
    MARVO_PLUGIN_EN="$<TARGET_FILE:marvo-en>" MARVO_PLUGIN_PL="$<TARGET_FILE:marvo-pl>")
endfunction()
