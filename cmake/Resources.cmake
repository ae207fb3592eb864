# Lays resources/ and the fonts next to the programs.
function(ship_resource source name)
    set(copy ${PROJECT_BINARY_DIR}/resources/${name})
    add_custom_command(OUTPUT ${copy} DEPENDS ${source} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy})
    set(SHIPPED ${SHIPPED} ${copy} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources ${PROJECT_SOURCE_DIR}/resources/*)
foreach(name ${names})
    ship_resource(${PROJECT_SOURCE_DIR}/resources/${name} ${name})
endforeach()

foreach(font Roboto-Medium Roboto-Black MaterialIcons-Regular)
    find_file(FONT_${font} ${font}.ttf REQUIRED PATHS /usr/share/fonts/truetype
              PATH_SUFFIXES roboto/unhinted/RobotoTTF material-design-icons-iconfont)
    ship_resource(${FONT_${font}} fonts/${font}.ttf)
endforeach()

add_custom_target(shipped_resources DEPENDS ${SHIPPED})
