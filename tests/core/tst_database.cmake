# The built-in database of the tests: stands in for the stores' own copies.
include(${PROJECT_SOURCE_DIR}/cmake/PavrikSqliteResources.cmake)
pavrik_add_sqlite_resources(${target} /User/resources/user
  ${dir}/tst_database_data/TestDb.sql)
