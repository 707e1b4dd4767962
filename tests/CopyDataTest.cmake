# How the build places the shipped files in a program folder (cmake/CopyData.cmake): a
# file is placed where it is missing or where the folder holds an unchanged copy of an
# earlier shipped version, and never over one the program has written (saved preferences,
# a rebuilt database, a routes file it made itself before the build shipped one).
#   cmake -DCOPY_DATA=<cmake/CopyData.cmake> -DWORK=<scratch folder> -P CopyDataTest.cmake
file(REMOVE_RECURSE ${WORK})
set(_shipped ${WORK}/data)
set(_folder ${WORK}/program)
file(MAKE_DIRECTORY ${_folder})

function(ship name content)
  file(WRITE ${_shipped}/${name} "${content}")
endfunction()
function(place)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${_shipped} -DDEST=${_folder} -P ${COPY_DATA}
                  RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "placing the shipped files failed")
  endif()
endfunction()
function(expect name content why)
  file(READ ${_folder}/${name} _have)
  if(NOT _have STREQUAL content)
    message(FATAL_ERROR "${name}: ${why}: expected \"${content}\", found \"${_have}\"")
  endif()
endfunction()

# A program's own file that is there before the build first ships one of that name.
file(WRITE ${_folder}/fltpln.dat "own routes")

ship(crft.dat "trainer 1")
ship(loc.dat "home 1")
ship(data.dat "database 1")
ship(fltpln.dat "no routes")
place()
expect(crft.dat "trainer 1" "a new folder gets the shipped file")
expect(fltpln.dat "own routes" "a file the program made before any was shipped stays")

# The pilot stores preferences and removes the database; then a new version ships.
file(WRITE ${_folder}/crft.dat "pilot's aircraft")
file(REMOVE ${_folder}/data.dat)
ship(crft.dat "trainer 2")
ship(loc.dat "home 2")
ship(data.dat "database 2")
place()
expect(crft.dat "pilot's aircraft" "a file the program rewrote stays")
expect(loc.dat "home 2" "an unchanged shipped copy takes the new version")
expect(data.dat "database 2" "a missing file is placed again")
expect(fltpln.dat "own routes" "a file the program made stays at every build")
