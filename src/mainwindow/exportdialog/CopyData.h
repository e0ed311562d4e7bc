#pragma once
// "Export Data" of a spectrum panel menu: asks for the choices in the export
// dialog, puts the export text of the row's spectrum on the clipboard (the
// same text that orbisk-cli export prints) and confirms with a message.

#include "platform/Services.h"

#include <array>
#include <cstdint>

class clComplexImage;

// guiColor: the window's colour scheme (entries 0 and 1 colour the dialog).
// A cancelled dialog exports nothing and shows nothing. An error after the
// dialog shows "Error: " and its description, and that nothing was copied;
// the clipboard then keeps what it held.
void CopyData(const Services& services, const clComplexImage& engine, const std::array<int32_t, 5>& guiColor);
