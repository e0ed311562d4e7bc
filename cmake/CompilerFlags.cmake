# Compiler flags for the project's own targets, set per target so that
# imported libraries and generated code keep theirs.
function(orbisk_target_flags target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # Results must be identical to the last bit on every machine: no fused
    # multiply-add, no machine-specific code generation.
    target_compile_options(${target} PRIVATE -Wall -Wextra -ffp-contract=off)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # GCC 12 reports false overlaps in inlined std::string concatenation.
      target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(ORBISK_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  elseif(MSVC)
    target_compile_options(${target} PRIVATE /W4 /fp:precise)
    if(ORBISK_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE /WX)
    endif()
  endif()
endfunction()
