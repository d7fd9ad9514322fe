# Built-in ProfileDb: built from the reviewable SQL text beside this file with
# the sqlite3 tool and embedded into libPavrik as ":/User/resources/user/ProfileDb".
include(${PROJECT_SOURCE_DIR}/cmake/PavrikSqliteResources.cmake)
pavrik_add_sqlite_resources(libPavrik /User/resources/user ${CMAKE_CURRENT_LIST_DIR}/ProfileDb.sql)
