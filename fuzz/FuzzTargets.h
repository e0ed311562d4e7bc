#pragma once
// The entry points of the fuzz targets, shared by the libFuzzer programs
// (make fuzz) and the corpus replay of the test suite, so that an input that
// once made a target fail is run through exactly the same code by every
// `make test`. Each takes any bytes; a fault shows as a crash or a sanitizer
// report, never as a return value.

#include <cstddef>
#include <cstdint>

namespace fuzz {

// The application object the readers need (pictures, fonts), made once.
void ensureApplication();

// One line of a script or mask file: line splitting, preparation, mask records.
void scriptLine(const uint8_t* data, size_t size);
// A whole script through the interpreter, with a window that only records.
void scriptReader(const uint8_t* data, size_t size);
// A mask file added to a row.
void maskFile(const uint8_t* data, size_t size);
// A picture file, and its squeeze onto a panel.
void pictureFile(const uint8_t* data, size_t size);

} // namespace fuzz
