# broadside_module(name DIRS dir... DEPS lib...)
# A static library of every .cpp in the given folders; an interface library while they hold none.
function(broadside_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d IN LISTS M_DIRS)
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# Static libraries that call one another link to each other.
function(broadside_link_cycle)
  foreach(a IN LISTS ARGN)
    get_target_property(kind ${a} TYPE)
    if(kind STREQUAL "STATIC_LIBRARY")
      foreach(b IN LISTS ARGN)
        if(NOT a STREQUAL b)
          get_target_property(bkind ${b} TYPE)
          if(bkind STREQUAL "STATIC_LIBRARY")
            target_link_libraries(${a} PUBLIC ${b})
          endif()
        endif()
      endforeach()
      # Calls that go round the cycle more than once need the group repeated on the link line.
      set_property(TARGET ${a} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
    endif()
  endforeach()
endfunction()

# broadside_test(name SOURCES... [PROPERTIES prop value...]) : a GoogleTest executable registered
# with CTest, its tests given the properties.
function(broadside_test name)
  cmake_parse_arguments(T "" "" "PROPERTIES" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE broadside_all GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    BROADSIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    BROADSIDE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
    BROADSIDE_GAME_DIR="${BROADSIDE_GAME_DIR}")
  add_dependencies(${name} game)
  set(props)
  if(T_PROPERTIES)
    set(props PROPERTIES ${T_PROPERTIES})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR} ${props})
endfunction()
