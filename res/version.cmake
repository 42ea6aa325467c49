# The version information, stored in the program file itself (see version_blob.h).
#
# velox_version_format: the header that describes the stored block, for writer and readers.
# velox_version: the block. It is an OBJECT library so that an executable linking it always
# gets the object, although no code refers to it; a static library would let the linker drop it.
add_library(velox_version_format INTERFACE)
target_include_directories(velox_version_format INTERFACE ${CMAKE_CURRENT_LIST_DIR})

add_library(velox_version OBJECT ${CMAKE_CURRENT_LIST_DIR}/version_info.cpp)
target_compile_features(velox_version PRIVATE cxx_std_20)
target_link_libraries(velox_version PRIVATE velox_version_format velox_warnings)
set_target_properties(velox_version PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
