# The fake controller library this test binds.
include(${dir}/fakecontroller/fakecontroller.cmake)
