# Checks of what the package installs: the menu entries pass
# desktop-file-validate, drax-start makes and enters the folder, and
# drax-konsol keeps a console program's terminal open until a key.
get_property(drax_desktop_files GLOBAL PROPERTY DRAX_DESKTOP_FILES)
add_test(NAME package.desktop_entries
         COMMAND sh ${PROJECT_SOURCE_DIR}/tests/package/desktop_test.sh ${drax_desktop_files})
add_test(NAME package.drax_start
         COMMAND sh ${PROJECT_SOURCE_DIR}/tests/package/drax_start_test.sh
                 ${PROJECT_SOURCE_DIR}/packaging/drax-start)
add_test(NAME package.drax_konsol
         COMMAND sh ${PROJECT_SOURCE_DIR}/tests/package/drax_konsol_test.sh
                 ${PROJECT_SOURCE_DIR}/packaging/drax-konsol)
