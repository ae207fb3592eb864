# Third-party libraries. Only the engine sees their headers, apart from GLM and fmt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(BACK_ENDS REQUIRED IMPORTED_TARGET alsa bullet freetype2 glesv2 imgui openal sdl2 sqlite3 stb)

add_library(recast INTERFACE)
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_HEADERS})
target_link_libraries(recast INTERFACE DetourCrowd DetourTileCache Detour Recast)
