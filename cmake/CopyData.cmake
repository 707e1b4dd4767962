# Copies the shipped data files into the program's folder, but never over a file the
# program has since written there (a rebuilt database, saved preferences): only files
# missing from the folder, or unchanged copies of an older shipped version, are placed.
file(GLOB _files RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(_f IN LISTS _files)
  if(IS_DIRECTORY ${SOURCE}/${_f})
    continue()
  endif()
  set(_dest ${DEST}/${_f})
  set(_stamp ${DEST}/.shipped/${_f}.md5)
  file(MD5 ${SOURCE}/${_f} _new)
  if(EXISTS ${_dest})
    file(MD5 ${_dest} _have)
    set(_was "")
    if(EXISTS ${_stamp})
      file(READ ${_stamp} _was)
    endif()
    if(_have STREQUAL _new OR NOT _have STREQUAL _was)
      continue()
    endif()
  endif()
  # Copied whatever the times: file(COPY) skips a file whose time matches the one in
  # place, which would leave an old copy under the new version's stamp.
  file(COPY_FILE ${SOURCE}/${_f} ${_dest})
  file(WRITE ${_stamp} ${_new})
endforeach()
