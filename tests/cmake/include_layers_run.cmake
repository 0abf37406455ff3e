# One run of the include check over ROOT with the folders base, core, shell, app.
include(${SEVANTO_SOURCE_DIR}/cmake/LibraryLayers.cmake)
sevanto_check_include_layers(${ROOT} base core shell app)
