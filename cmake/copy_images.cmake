# cmake -DFROM=<plug-in folder> -DTO=<plug-in folder> -P copy_images.cmake: copies every image (textures,
# icons, title images, preset thumbnails) from one plug-in folder into another, each to the same place.
# Refuses a folder with no images, such as a native build that has not been built yet.
file(GLOB_RECURSE images RELATIVE "${FROM}" "${FROM}/*.jpg" "${FROM}/*.png" "${FROM}/*.tif")
if(NOT images)
  message(FATAL_ERROR "no images in ${FROM}: build the native tree there first (scripts/build.sh)")
endif()
foreach(image IN LISTS images)
  get_filename_component(folder "${TO}/${image}" DIRECTORY)
  file(COPY "${FROM}/${image}" DESTINATION "${folder}")
endforeach()
