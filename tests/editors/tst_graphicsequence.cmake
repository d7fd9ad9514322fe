# The tab's 3D tiles draw through OpenGL (Mesa under Xvfb): the test runs on
# a real X display, never offscreen, so that they are built and drawn as on
# the panel. CTest runs inside xvfb-run (scripts/test.sh).
set(platform xcb)
# Mesa is built without frame pointers: only the slow unwinder reaches the
# library frames that lsan.supp names.
set(lsan_options ":fast_unwind_on_malloc=0")
