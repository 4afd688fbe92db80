#pragma once

#include <string_view>

// Files of data/embedded/ compiled into the core (one function per file).
namespace orvanta::embedded {

// The maker's logo: a 133 x 40, 24 bits per pixel Windows BMP file.
std::string_view logo_orvanta_bmp();

}  // namespace orvanta::embedded
