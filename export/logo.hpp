#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// The maker's logo as a Windows BMP file: 133 x 40 pixels, 24 bits per pixel, bottom-up rows.
// The HTML export writes these bytes beside the page.
std::string_view LogoBitmap();

// The logo as an RTF fragment: the paragraph set-up and a picture group holding a Windows
// metafile (SetWindowOrg, SetWindowExt, one StretchDIB of the logo bitmap, end of file) in
// lower-case hexadecimal. 416 lines; built once from LogoBitmap().
const std::vector<std::string>& LogoRtfLines();

// The same lines joined by CR LF, with no line break after the last (33,192 characters).
const std::string& Logo_RTF();

}  // namespace orvanta
