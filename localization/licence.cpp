// The licence agreement shown by the About window: one text for every interface language.

#include "build_config.hpp"
#include "calculation/cp1252.hpp"
#include "localization/catalogue_data.hpp"

namespace orvanta::catalogue {
namespace {

constexpr std::string_view kLines[] = {
    "END-USER LICENCE AGREEMENT",
    "Orvanta - LCM and GCD",
    "",
    "Please read this agreement before you use the program. By installing, copying or using "
    "the program you accept its terms. If you do not accept them, do not install or use it.",
    "",
    "1. Licence",
    "The developer grants you, free of charge, a personal and non-exclusive licence to install "
    "and use the program on any number of computers, at home, at school or at work, for "
    "learning and teaching.",
    "",
    "2. Free software - Not for Resale",
    "The program is distributed free of charge. You may give unchanged copies of it to others, "
    "as long as each copy is complete and includes this agreement. You may not sell, rent or "
    "lease the program, nor charge for it or include it in any product or service that is "
    "sold, except for a fee that covers only the cost of the media on which it is copied.",
    "",
    "3. Restrictions",
    "You may not alter, adapt or translate the program, its help pages or its pictures, remove "
    "or change any notice of the developer, or distribute changed copies.",
    "",
    "4. Ownership",
    "The program, its texts and its pictures are and remain the property of the developer and "
    "are protected by copyright law. All rights not expressly granted here are reserved to the "
    "developer.",
    "",
    "5. Advertising",
    "While the computer is connected to the Internet, the program shows advertising pages "
    "fetched from the developer's web site. The pages asked for depend on the language and "
    "country chosen in the language options; no other information about you is sent.",
    "",
    "6. No warranty",
    "The program is provided \"as is\", without warranty of any kind, express or implied. The "
    "developer does not warrant that the program is free of errors or that it will meet your "
    "needs. Check important results by other means.",
    "",
    "7. Limitation of liability",
    "To the extent permitted by law, the developer is not liable for any loss or damage, direct "
    "or indirect, that arises from the use of the program or from the inability to use it.",
    "",
    "8. Termination",
    "This licence ends automatically if you break any of its terms. You must then remove all "
    "copies of the program in your possession.",
    "",
    "9. Contact",
};

}  // namespace

std::string LicenceText() {
  std::string text;
  for (std::string_view line : kLines) {
    text += cp1252::FromUtf8(line);
    text += "\r\n";
  }
  text += cp1252::FromUtf8(std::string("Questions about this agreement can be sent through ") +
                           build_config::kSiteAddress + " to " + build_config::kDeveloper + ".");
  return text;
}

}  // namespace orvanta::catalogue
