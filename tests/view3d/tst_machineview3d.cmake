# Under a display the tile draws through Mesa, which is built without frame
# pointers: only the slow unwinder reaches the library frames that lsan.supp
# names.
set(lsan_options ":fast_unwind_on_malloc=0")
