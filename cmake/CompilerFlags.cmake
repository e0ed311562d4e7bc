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
    if(ORBISK_FUZZ)
      # Coverage for libFuzzer in every target; the fuzz programs add its main.
      set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link ${sanitizers} -fno-omit-frame-pointer -g1)
      target_link_options(${target} PRIVATE ${sanitizers})
    elseif(ORBISK_SANITIZE)
      # AddressSanitizer and UndefinedBehaviorSanitizer, float-to-integer
      # overflow included; the first finding ends the program.
      set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
      target_compile_options(${target} PRIVATE ${sanitizers} -fno-omit-frame-pointer -g1)
      target_link_options(${target} PRIVATE ${sanitizers})
    endif()
  elseif(MSVC)
    target_compile_options(${target} PRIVATE /W4 /fp:precise)
    if(ORBISK_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE /WX)
    endif()
  endif()
endfunction()
