# Sounds are rendered from text sources at build time: every assets/sounds/<folder>/<symbol>.<ext> becomes
# ${CMAKE_BINARY_DIR}/assets/sounds/<symbol>.ogg through tools/sound/render, which hands it to
# tools/sound/render-<ext>. One command per sound, so Ninja renders them in parallel and only what changed.

set(QM_SOUND_TOOLS ${CMAKE_SOURCE_DIR}/tools/sound)
set(QM_SOUND_OUT ${CMAKE_BINARY_DIR}/assets/sounds)

# The synthesiser of effect and voice recipes. Standard library only.
file(GLOB QM_SYNTH_SOURCES CONFIGURE_DEPENDS ${QM_SOUND_TOOLS}/synth/*.cpp)
add_executable(qm-synth ${QM_SYNTH_SOURCES})
set_target_properties(qm-synth PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
if(DEFINED QM_WARNINGS)
  target_compile_options(qm-synth PRIVATE ${QM_WARNINGS})
endif()
if(NOT CMAKE_BUILD_TYPE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  # An unoptimised synthesiser renders ten times slower; it is a build tool, not a thing to debug daily.
  target_compile_options(qm-synth PRIVATE -O2)
endif()

# What each kind of source needs besides itself and the dispatcher: the renderer script and the scripts it calls.
file(GLOB QM_SOUND_RENDERERS CONFIGURE_DEPENDS ${QM_SOUND_TOOLS}/render-*)
file(GLOB_RECURSE QM_MUSIC_SCRIPTS CONFIGURE_DEPENDS ${QM_SOUND_TOOLS}/music/*)

file(GLOB_RECURSE QM_SOUND_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.*)
set(QM_SOUND_FILES)
set(QM_SOUND_SYMBOLS)
foreach(src ${QM_SOUND_SOURCES})
  get_filename_component(symbol ${src} NAME_WE)
  get_filename_component(ext ${src} LAST_EXT)
  string(SUBSTRING ${ext} 1 -1 ext)
  set(renderer ${QM_SOUND_TOOLS}/render-${ext})
  if(NOT renderer IN_LIST QM_SOUND_RENDERERS)
    continue()  # notes and other files beside the sources
  endif()
  if(symbol IN_LIST QM_SOUND_SYMBOLS)
    message(FATAL_ERROR "Two sound sources make the symbol ${symbol}: ${src} and another")
  endif()
  list(APPEND QM_SOUND_SYMBOLS ${symbol})

  set(deps ${src} ${QM_SOUND_TOOLS}/render ${renderer})
  if(ext STREQUAL "synth")
    list(APPEND deps qm-synth ${QM_SOUND_TOOLS}/synth-tool)
  elseif(ext STREQUAL "abc")
    list(APPEND deps ${QM_MUSIC_SCRIPTS})
  endif()
  set(out ${QM_SOUND_OUT}/${symbol}.ogg)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E env QM_SYNTH=$<TARGET_FILE:qm-synth> ${QM_SOUND_TOOLS}/render ${src} ${out}
    DEPENDS ${deps}
    COMMENT "Rendering sound ${symbol}"
    VERBATIM)
  list(APPEND QM_SOUND_FILES ${out})
endforeach()

add_custom_target(sounds ALL DEPENDS ${QM_SOUND_FILES})
