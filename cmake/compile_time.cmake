# Compile time on small machines. A cold CI run builds the tree twice (ordinary and sanitized)
# plus the package's Release build on two cores, and much of each file's time goes into parsing
# the same Qt and GoogleTest headers again. So every target that compiles several files with them
# parses them once, into a precompiled header. It is applied here, to every target of the tree,
# so that a new target gets it without anyone remembering; it changes nothing the program or a
# test does.
#
# Not used: unity builds (several files compiled as one). Our files keep their helpers and
# constants file-local under short names (kNanosecondsPerSecond in two files of scene/), which a
# unity build turns into redefinitions, and every new file could add another.
#
# Off by default: measured on the 2-core machine, a cold ordinary build took about as many CPU
# seconds with it as without (1,088 s without; with it the files compiled in a third to half the
# time, but each of the 16 headers, 120-260 MB with full debug information, cost as much as
# several files). A header shared by several targets, or fewer headers in it, may change that.
# It also hides a missing #include in a source file, and it changed GCC 12's diagnostics: with it,
# tests/i18n/translations_test.cpp failed on libstdc++'s false -Warray-bounds in std::string's
# operator+, which the same file compiles without.
option(VELOX_PRECOMPILE_HEADERS "Precompile the standard, Qt and GoogleTest headers per target" OFF)

# Targets with fewer files gain nothing: the precompiled header costs about what it saves.
set(VELOX_PRECOMPILE_MIN_SOURCES 3)

set(VELOX_PCH_STD
    <algorithm> <array> <chrono> <cmath> <cstdint> <cstring> <functional> <memory> <optional>
    <string> <string_view> <utility> <vector>)
set(VELOX_PCH_QT_CORE <QCoreApplication> <QFile> <QList> <QLocale> <QObject> <QString>
    <QStringList> <QTimer>)
set(VELOX_PCH_QT_GUI <QGuiApplication> <QImage> <QKeyEvent> <QPainter> <QScreen> <QWindow>)
set(VELOX_PCH_QT_WIDGETS <QAction> <QApplication> <QDialog> <QDockWidget> <QLabel> <QLineEdit>
    <QMainWindow> <QMenu> <QMenuBar> <QScrollArea> <QStatusBar> <QWidget>)
set(VELOX_PCH_QT_TEST <QTest>)
set(VELOX_PCH_GTEST <gtest/gtest.h>)

# Every library whose headers TARGET compiles with: those it links itself, and what their usage
# requirements pass on (not $<LINK_ONLY:...>, a static library's private dependencies, which give
# no include folders). Imported targets found in a subfolder (GoogleTest, in tests/) are not
# visible from here: they are listed by name without following what they link.
function(velox_linked_libraries target out)
    set(seen ${target})
    get_target_property(queue ${target} LINK_LIBRARIES)
    if(NOT queue)
        set(queue)
    endif()
    while(queue)
        list(POP_FRONT queue current)
        if(current MATCHES "^\\$<" OR current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        if(NOT TARGET ${current})
            continue()
        endif()
        get_target_property(aliased ${current} ALIASED_TARGET)
        if(aliased)
            list(APPEND queue ${aliased})
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND queue ${interface})
        endif()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The C++ files a target compiles itself (generated moc files come on top).
function(velox_cxx_source_count target out)
    get_target_property(sources ${target} SOURCES)
    set(count 0)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.(cpp|cc|cxx)$")
            math(EXPR count "${count} + 1")
        endif()
    endforeach()
    set(${out} ${count} PARENT_SCOPE)
endfunction()

# ccache caches files compiled with a precompiled header only when told that the header's macros
# and time stamps may be taken on trust (-fpch-preprocess lets it see which header was used);
# without this every such file would miss the cache and a warm build would compile everything.
set(VELOX_PCH_CCACHE_SLOPPINESS pch_defines,time_macros,include_file_mtime,include_file_ctime)
function(velox_cache_precompiled target)
    get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
    if(launcher MATCHES "ccache")
        set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
            "env;CCACHE_SLOPPINESS=${VELOX_PCH_CCACHE_SLOPPINESS};${launcher}")
        target_compile_options(${target} PRIVATE -fpch-preprocess)
    endif()
endfunction()

# Gives TARGET a precompiled header of the Qt and GoogleTest headers it compiles with, and of the
# standard headers, if it compiles enough such files to gain from it.
function(velox_precompile_headers target)
    get_target_property(type ${target} TYPE)
    get_target_property(imported ${target} IMPORTED)
    if(imported OR NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        return()
    endif()
    velox_cxx_source_count(${target} count)
    if(count LESS VELOX_PRECOMPILE_MIN_SOURCES)
        return()
    endif()
    velox_linked_libraries(${target} linked)
    # The toolkit-free libraries' files are short and include little: there a precompiled header
    # of the standard headers cost more than it saved.
    if(NOT (Qt6::Core IN_LIST linked OR GTest::gtest IN_LIST linked
            OR GTest::gtest_main IN_LIST linked))
        return()
    endif()
    set(headers ${VELOX_PCH_STD})
    foreach(module IN ITEMS Core Gui Widgets Test)
        if(Qt6::${module} IN_LIST linked)
            string(TOUPPER ${module} upper)
            list(APPEND headers ${VELOX_PCH_QT_${upper}})
        endif()
    endforeach()
    if(GTest::gtest IN_LIST linked OR GTest::gtest_main IN_LIST linked)
        list(APPEND headers ${VELOX_PCH_GTEST})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
    velox_cache_precompiled(${target})
endfunction()

# Precompiled headers for every target defined in DIRECTORY and the folders below it.
function(velox_precompile_headers_below directory)
    if(NOT VELOX_PRECOMPILE_HEADERS)
        return()
    endif()
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        velox_precompile_headers(${target})
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        velox_precompile_headers_below(${subdirectory})
    endforeach()
endfunction()
