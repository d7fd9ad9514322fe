# The fake controller library that this test's settings name.
include(${dir}/../machine/fakecontroller/fakecontroller.cmake)
