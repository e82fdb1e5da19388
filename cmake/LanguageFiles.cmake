# The language files live in assets/locale/language of the installation, beside the
# executable; the build copies them there so a run from the build folder finds them too.
function(talvero_language_files target)
  set(src ${PROJECT_SOURCE_DIR}/assets/locale/language)
  file(GLOB files CONFIGURE_DEPENDS ${src}/*.xml)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>/assets/locale/language
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${files} $<TARGET_FILE_DIR:${target}>/assets/locale/language
    VERBATIM)
endfunction()
