add_test(NAME guard.layers COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/guards/check_layers.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(guard.layers PROPERTIES LABELS "guard")
