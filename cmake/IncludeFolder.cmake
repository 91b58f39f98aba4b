# Each library declares an include folder of its own that holds only its own headers, under the
# names by which others include them ("runtime/form.h", "viewer/designs/designs.h"). A library
# then reaches another's headers only by linking it, so the build states which way the arrows
# run: an include that goes against them does not compile.
#
#   quelmo_include_folder(TARGET PATH...)   PATH: a header or folder, relative to the source root
function(quelmo_include_folder target)
    set(folder ${PROJECT_BINARY_DIR}/include/${target})
    foreach(path IN LISTS ARGN)
        get_filename_component(parent ${folder}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${folder}/${path} SYMBOLIC)
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${folder})
    else()
        target_include_directories(${target} PUBLIC ${folder})
    endif()
endfunction()
