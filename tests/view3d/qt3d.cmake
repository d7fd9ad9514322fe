# The 3D tests that build entities themselves link Qt 3D.
find_package(Qt5 5.15 REQUIRED COMPONENTS 3DCore 3DRender 3DExtras)
target_link_libraries(${target} PRIVATE Qt5::3DCore Qt5::3DRender Qt5::3DExtras)
