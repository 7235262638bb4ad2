# The target `assets` fills build/assets from Resources. See docs/art.md.

set(resources ${PROJECT_SOURCE_DIR}/Resources)
set(assets ${PROJECT_BINARY_DIR}/assets)
set(sheets splash avatar backgrounds buttons cards effect icons maubinh others score particles size texts
           tienlen samloc phom xito chat)
set(resource_sets resources-iphone resources-iphonehd resources-ipadhd)
set(resource_scales 1 2 4)

# Fontconfig keeps its caches until the process ends, which the leak checker would report.
set(pack ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:sheet-packer>)

# The key is passed on the command line so that a change of any other setting repacks nothing.
function(read_texture_key result)
    set(settings ${resources}/settings.toml)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${settings})
    file(READ ${settings} text)
    string(REGEX MATCH "\ntexture_key *= *\\[([^]]*)\\]" ignored "${text}")
    string(REPLACE "_" "" numbers "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "[0-9][0-9a-fA-Fx]*" parts "${numbers}")
    list(LENGTH parts count)
    if(NOT count EQUAL 4)
        message(FATAL_ERROR "${settings}: resources.texture_key must be a list of four numbers")
    endif()
    set(${result} ${parts} PARENT_SCOPE)
endfunction()

function(add_sheet sheet key)
    file(GLOB sources CONFIGURE_DEPENDS ${resources}/art/${sheet}/*.svg)
    list(PREPEND sources ${resources}/art/defs.svg)
    foreach(folder scale IN ZIP_LISTS resource_sets resource_scales)
        set(outputs ${assets}/${folder}/${sheet}.plist ${assets}/${folder}/${sheet}.tex)
        add_custom_command(OUTPUT ${outputs}
            COMMAND ${pack} --key ${key} --name ${sheet} --scale ${scale} --into ${assets}/${folder} ${sources}
            DEPENDS sheet-packer ${sources}
            COMMENT "Packing ${folder}/${sheet}" VERBATIM)
        target_sources(assets PRIVATE ${outputs})
    endforeach()
    add_custom_target(preview-${sheet}
        COMMAND ${CMAKE_COMMAND} -E make_directory preview
        COMMAND ${pack} --scale 3 --preview preview/${sheet}.png ${sources}
        COMMENT "Drawing preview/${sheet}.png" VERBATIM)
endfunction()

# All sheets share one frame cache, so a name must be unique among them all.
function(add_frame_name_check)
    file(GLOB sources CONFIGURE_DEPENDS ${resources}/art/*/*.svg)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(GET folder FILENAME sheet)
        if(NOT sheet IN_LIST sheets)
            message(FATAL_ERROR "${source}: there is no sheet \"${sheet}\"")
        endif()
    endforeach()
    add_custom_command(OUTPUT frame-names.checked
        COMMAND ${pack} ${resources}/art/defs.svg ${sources}
        COMMAND ${CMAKE_COMMAND} -E touch frame-names.checked
        DEPENDS sheet-packer ${resources}/art/defs.svg ${sources}
        COMMENT "Checking the frame names" VERBATIM)
    target_sources(assets PRIVATE ${PROJECT_BINARY_DIR}/frame-names.checked)
endfunction()

function(add_sounds)
    set(script ${resources}/sounds/synthesise.sh)
    add_custom_command(OUTPUT sounds.made
        COMMAND bash ${script} ${assets}/sounds
        COMMAND ${CMAKE_COMMAND} -E touch sounds.made
        DEPENDS ${script}
        COMMENT "Synthesising the sounds" VERBATIM)
    target_sources(assets PRIVATE ${PROJECT_BINARY_DIR}/sounds.made)
endfunction()

function(link_font name file)
    find_file(font ${file} PATHS /usr/share/fonts/truetype PATH_SUFFIXES noto roboto/unhinted/RobotoTTF
              NO_CACHE)
    if(NOT font)
        message(FATAL_ERROR "The font ${file} is not installed: see packages.txt")
    endif()
    file(CREATE_LINK ${font} ${assets}/fonts/${name} SYMBOLIC)
endfunction()

add_custom_target(assets ALL)

read_texture_key(texture_key)
foreach(sheet IN LISTS sheets)
    add_sheet(${sheet} "${texture_key}")
endforeach()
add_frame_name_check()
add_sounds()

file(MAKE_DIRECTORY ${assets}/fonts)
file(CREATE_LINK ${resources}/layouts ${assets}/layouts SYMBOLIC)
file(CREATE_LINK ${resources}/settings.toml ${assets}/settings.toml SYMBOLIC)
link_font(regular.ttf Roboto-Medium.ttf)
link_font(bold.ttf Roboto-Bold.ttf)
link_font(black.ttf Roboto-Black.ttf)
link_font(arial.ttf Roboto-Bold.ttf)
link_font(title.ttf NotoSerif-Bold.ttf)
