# The web edition's style sheet as the site and the browser tests carry it:
# the numbers it shares with the program's dialog templates, taken from the
# C++ that defines them, before res/web/quorin.css, which reads them as
# custom properties (so does ui/web/dom/layout.js, from the sheet).
function(quorin_web_style result)
  set(header ${PROJECT_SOURCE_DIR}/ui/dialog/DialogTemplate.h)
  file(STRINGS ${header} columns REGEX "kNarrowColumns = [0-9]+")
  if(NOT columns MATCHES "kNarrowColumns = ([0-9]+)")
    message(FATAL_ERROR "${header} defines no kNarrowColumns")
  endif()
  set(sheet ${PROJECT_SOURCE_DIR}/res/web/quorin.css)
  file(READ ${sheet} style)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header} ${sheet})
  set(${result} ":root {\n  --q-narrow-columns: ${CMAKE_MATCH_1};\n}\n${style}" PARENT_SCOPE)
endfunction()
