# ASan + UBSan for the test build (CI builds this way). float-cast-overflow is not part of
# "undefined": it catches a number from a file converted to an integer it does not fit.
if(TIDEWICK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
