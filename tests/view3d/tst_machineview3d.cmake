include(${CMAKE_CURRENT_LIST_DIR}/qt3d.cmake)
