# The program icon: a 32 x 32, 16-colour picture kept as XPM text and compiled in.
add_library(velox_icon STATIC ${CMAKE_CURRENT_LIST_DIR}/app_icon.cpp)
target_sources(velox_icon PRIVATE ${CMAKE_CURRENT_LIST_DIR}/app_icon.xpm)
target_include_directories(velox_icon PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(velox_icon PUBLIC Qt6::Gui PRIVATE velox_warnings)
