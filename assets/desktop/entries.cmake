# Fills in and installs a desktop entry. This runs at install time, when the prefix is known.
function(install_entry name destination)
    set(folder "${CMAKE_INSTALL_PREFIX}/dorvikon")

    # XFCE, MATE and LXDE ignore Path at login, so Exec goes to the folder itself.
    # There it is escaped as a quoted argument first, and then like every other value.
    string(REGEX REPLACE [[(["`$\])]] [[\\\1]] argument "${folder}")
    string(REPLACE "%" "%%" argument "${argument}")
    string(REPLACE "\\" "\\\\" argument "${argument}")
    string(REPLACE "\\" "\\\\" folder "${folder}")

    set(entry "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}.in")
    message(STATUS "Installing: $ENV{DESTDIR}${destination}/${name}")
    configure_file("${entry}" "$ENV{DESTDIR}${destination}/${name}" @ONLY NO_SOURCE_PERMISSIONS)
endfunction()
