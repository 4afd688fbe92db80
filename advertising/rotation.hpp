#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "advertising/activation.hpp"

// The steps of the two rotations, one per tick of their timers: online every 15 s, offline
// every 10 s. Nothing is shown before the first step.
namespace orvanta {

inline constexpr int kStartInterval = 100;      // Timer_Ini_Publ, milliseconds
inline constexpr int kOnlineInterval = 15000;   // HTML_Publ_On_Line_Timer
inline constexpr int kOfflineInterval = 10000;  // HTML_Publ_Off_Line_Timer

struct RotationStep {
  enum class Kind {
    Nothing,   // the panel keeps what it shows
    Show,      // show the page at `page` (a local path of the lists) when it exists
    Activate,  // stop the offline timer and start a new activation
  };
  Kind kind = Kind::Nothing;
  std::string page;
};

// One step of the online rotation: past the last page the position returns to 1 and nothing is
// shown; otherwise the page at the position is shown when it was stored, and the position moves
// on either way. So n pages take n + 1 steps.
RotationStep OnlineRotationStep(AdvertisingState& state);

// One step of the offline rotation: the page on line Pos_Publ_Off_Line of the offline index,
// then the next; past the last page, a new activation (the phase becomes Activating).
RotationStep OfflineRotationStep(AdvertisingState& state);

// What tells one content of a page file from another without reading it: its size and when it
// was last written (a page is stored by writing its file anew).
struct PageVersion {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written;
  bool operator==(const PageVersion&) const = default;
};
// Nothing when the file cannot be looked at.
std::optional<PageVersion> VersionOf(const std::filesystem::path& file);

// The pages the panel refused to show, each with the version it refused: the rotation passes
// over such a page, without reading it again, until its file changes.
class RefusedPages {
 public:
  void Refuse(const std::string& page, const PageVersion& version);
  bool Refused(const std::string& page, const PageVersion& version) const;

 private:
  std::map<std::string, PageVersion> versions_;
};

// A rotation step reads at most this many pages that the panel refuses, each up to the page
// file's size limit; the panel then keeps its default page and the next step goes on from there.
inline constexpr int kMostRefusalsPerStep = 4;

}  // namespace orvanta
