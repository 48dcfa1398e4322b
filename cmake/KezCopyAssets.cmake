# cmake -DFROM=<runnable tree> -DTO=<runnable tree> -P KezCopyAssets.cmake
# Copies the generated folders of one runnable tree into another; the executable and the data folder
# (settings, profiles, logs) stay each tree's own.
foreach(folder kez-graphics kez-skins kez-audio kez-music kez-gamemods)
  if(NOT IS_DIRECTORY "${FROM}/${folder}")
    message(FATAL_ERROR "${FROM}/${folder} is missing: build the tree that generates the assets first")
  endif()
  file(COPY "${FROM}/${folder}" DESTINATION "${TO}")
endforeach()
