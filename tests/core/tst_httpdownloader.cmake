# The test packs its own gzip bomb.
target_link_libraries(${target} PRIVATE ZLIB::ZLIB)
